// New games, levels and the move check.
#include "CoreHarness.h"

#include <QtTest>

using namespace pomble::testing;

Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(std::string)

namespace pomble {

class TestGameFlow : public QObject {
    Q_OBJECT
private slots:
    void levelDeals_data();
    void levelDeals();
    void boardSize_data();
    void boardSize();
    void moveCheck_data();
    void moveCheck();
    void restartRecordsQualifyingScore_data();
    void restartRecordsQualifyingScore();
};

void TestGameFlow::levelDeals_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("colours");
    QTest::newRow("normal") << 1 << 7;
    QTest::newRow("medium") << 2 << 5;
    QTest::newRow("children") << 3 << 3;
}

void TestGameFlow::levelDeals()
{
    QFETCH(int, button);
    QFETCH(int, colours);

    Rig rig;
    Game &g = rig.game;
    for (int i = 0; i < 240; ++i)
        rig.rnd.script.push_back(i * 5 + i / 7);
    g.BtnLevelClick(button, true);

    QCOMPARE(g.position().LevelIndex, button - 1);
    QCOMPARE(g.position().ColourCount, colours);
    QCOMPARE(g.ui().LevelButtonDown, button);
    QCOMPARE(rig.rnd.asked, std::vector<int>(18 * 12, colours));
    std::vector<bool> seen(8, false);
    for (int r = 1; r <= 12; ++r) {
        for (int c = 1; c <= 20; ++c) {
            const int k = g.kindAt(c, r);
            if (c > 18) {
                QCOMPARE(k, 0);
            } else {
                QVERIFY2(k >= 1 && k <= colours, qPrintable(boardText(g).c_str()));
                seen[k] = true;
            }
        }
    }
    for (int k = 1; k <= colours; ++k)
        QVERIFY(seen[k]);

    // Without a sender the level changes and the board stays.
    const std::string board = boardText(g);
    const int other = button % 3 + 1;
    g.BtnLevelClick(other, false);
    QCOMPARE(g.ui().LevelButtonDown, other);
    QCOMPARE(g.position().LevelIndex, other - 1);
    QCOMPARE(boardText(g), board);
}

void TestGameFlow::boardSize_data()
{
    QTest::addColumn<int>("ekol");
    QTest::addColumn<int>("erow");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("designed 18 x 12") << 18 << 12 << 18 << 12;
    QTest::newRow("5 rows sit at the bottom") << 18 << 5 << 18 << 5;
    QTest::newRow("full 20 columns") << 20 << 12 << 20 << 12;
    QTest::newRow("smallest") << 3 << 3 << 3 << 3;
    QTest::newRow("out of range held to the spin ranges") << 99 << 0 << 20 << 3;
}

void TestGameFlow::boardSize()
{
    QFETCH(int, ekol);
    QFETCH(int, erow);
    QFETCH(int, columns);
    QFETCH(int, rows);

    Rig rig;
    Game &g = rig.game;
    g.setNewGameSize(ekol, erow);
    g.BtnRestartClick();
    QCOMPARE(g.position().ColumnCount, columns);
    QCOMPARE(g.position().RowCount, rows);
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 20; ++c)
            QCOMPARE(g.kindAt(c, r) > 0, c <= columns && r >= 13 - rows);
}

void TestGameFlow::moveCheck_data()
{
    QTest::addColumn<std::vector<std::string>>("bottom");
    QTest::addColumn<bool>("result");
    QTest::addColumn<std::string>("label");

    using V = std::vector<std::string>;
    QTest::newRow("two pairs") << V{"1122"} << true << std::string("2");
    QTest::newRow("group of three is one move") << V{"3", "311"} << true << std::string("2");
    QTest::newRow("one colour, two groups") << V{"11211"} << true << std::string("2");
    QTest::newRow("upright pair at the right edge")
        << V{"...................4", "...................4"} << true << std::string("1");
    QTest::newRow("X mark pairs with its colour") << V{"a1"} << true << std::string("1");
    QTest::newRow("bomb pair") << V{"BX"} << true << std::string("1");
    QTest::newRow("singles only keep the label") << V{"121", "212"} << false << std::string("keep");
    QTest::newRow("bomb block is no move") << V{"B1"} << false << std::string("keep");
    QTest::newRow("line cells are no move") << V{"1", "--"} << false << std::string("keep");
    QTest::newRow("empty board") << V{} << false << std::string("keep");
}

void TestGameFlow::moveCheck()
{
    QFETCH(std::vector<std::string>, bottom);
    QFETCH(bool, result);
    QFETCH(std::string, label);

    Rig rig;
    Game &g = rig.game;
    setBottom(g, bottom);
    const std::string before = boardText(g);
    GameFixture::position(g).LRuchVal = "keep";
    QCOMPARE(g.CzyJestRuch(), result);
    QCOMPARE(g.position().LRuchVal, label);
    QCOMPARE(boardText(g), before);
}

void TestGameFlow::restartRecordsQualifyingScore_data()
{
    QTest::addColumn<bool>("qualifies");
    QTest::newRow("qualifying") << true;
    QTest::newRow("not qualifying") << false;
}

void TestGameFlow::restartRecordsQualifyingScore()
{
    QFETCH(bool, qualifies);

    Rig rig;
    Game &g = rig.game;
    RecordingHost &h = rig.host;
    h.qualifies = qualifies;
    setBottom(g, {"1"});
    GameFixture::drawing(g).FlyingBalls[7].Kind = 3; // a vanished ball's copy still drifting
    GameFixture::position(g).Punkty = 120;
    GameFixture::position(g).BtnNextEnabled = true;
    GameFixture::position(g).RowLabelTag[9] = 0;
    h.calls.clear();
    // One colour per row: every row is one group.
    for (int i = 0; i < 18 * 12; ++i)
        rig.rnd.script.push_back(i / 18);

    g.Restart();

    std::vector<std::string> expected;
    if (qualifies)
        expected = {"sound SoundClap",  "disable",    "Zapisz_Wynik",     "Kursor_Na_Wynik", "enable",
                    "selectScoreRow 9", "PokazListe", "selectScoreRow 9", "PokazWsp"};
    else
        expected = {"selectScoreRow 9", "selectScoreRow 9", "PokazWsp"};
    QCOMPARE(h.calls, expected);
    QCOMPARE(h.savedScores, qualifies ? std::vector<int>{120} : std::vector<int>{});
    QCOMPARE(g.position().LastScore, qualifies ? 120 : 0);

    QCOMPARE(g.ui().Kom.Text, std::string("New Game"));
    QCOMPARE(g.ui().Kom.Life, 50);
    QCOMPARE(g.ui().Kom.FontSize, 10);
    QCOMPARE(g.ui().Kom.CenterX, 389);
    QCOMPARE(g.ui().Kom.CenterY, 260);
    QCOMPARE(g.score(), 0);
    QCOMPARE(g.position().UndoTop, 0);
    QCOMPARE(g.position().UndoMark, 0);
    QVERIFY(!g.position().BtnBackEnabled);
    QVERIFY(!g.position().BtnNextEnabled);
    QVERIFY(g.position().ListBoxRuch.empty());
    QVERIFY(g.position().MemoRuch.empty());
    for (int k = 7; k <= 11; ++k)
        QCOMPARE(g.position().RowLabelTag[k], k);
    for (int i = 1; i <= CellCount; ++i) {
        QCOMPARE(g.drawing().FlyingBalls[i].Kind, 0);
        QCOMPARE(g.position().Cells[i].Selected, std::uint8_t(0));
        QCOMPARE(g.position().Cells[i].Scale, 0);
    }

    QCOMPARE(g.kindAt(1, 1), 1);
    QCOMPARE(g.kindAt(18, 12), 2);
    QCOMPARE(g.position().LRuchVal, std::string("12"));
}

} // namespace pomble

QTEST_APPLESS_MAIN(pomble::TestGameFlow)
#include "tst_gameflow.moc"

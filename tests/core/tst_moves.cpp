// Pressing the board: group search, scoring, bombs, line cells, the points preview.
#include "CoreHarness.h"

#include <QtTest>

using namespace pomble::testing;

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace pomble {

namespace {

int countMarked(const Game &g, std::uint8_t TBall::*mark)
{
    int n = 0;
    for (int i = 1; i <= CellCount; ++i)
        n += g.position().Cells[i].*mark ? 1 : 0;
    return n;
}

} // namespace

class TestMoves : public QObject {
    Q_OBJECT
private slots:
    void scoring_data();
    void scoring();
    void groupSearch_data();
    void groupSearch();
    void bombInTopLeftCorner();
    void bombWithNothingAroundStays();
    void bombBlockSkipsLineCell();
    void refusedBombPressLeavesNoMark();
    void pressedGroupVanishesWhateverComesBeforeTheVanish_data();
    void pressedGroupVanishesWhateverComesBeforeTheVanish();
    void lineCellPress();
    void previewShowsPointsOnly();
    void releaseOffTheGridIgnored();
};

void TestMoves::scoring_data()
{
    QTest::addColumn<std::vector<std::string>>("bottom");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("removed");

    QTest::newRow("2 plain") << std::vector<std::string>{"112"} << 1 << 12 << 4 << 2;
    QTest::newRow("10 plain") << std::vector<std::string>{"11111111112"} << 5 << 12 << 100 << 10;
    QTest::newRow("10 with 2 X") << std::vector<std::string>{"1a1a111111"} << 1 << 12 << 400 << 10;
    QTest::newRow("5 with 2 X") << std::vector<std::string>{"aa1113"} << 3 << 12 << 100 << 5;
    QTest::newRow("bomb block of 9") << std::vector<std::string>{"123", "4B5", "671"} << 2 << 11 << 30 << 9;
    QTest::newRow("bomb with X mark") << std::vector<std::string>{"X1"} << 1 << 12 << 30 << 2;
    QTest::newRow("X marks past 32 bits stop at the top")
        << std::vector<std::string>{"aaaaaaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaaaaaa"} << 1 << 12 << 2147483647
        << 40;
}

void TestMoves::scoring()
{
    QFETCH(std::vector<std::string>, bottom);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, points);
    QFETCH(int, removed);

    Rig rig;
    Game &g = rig.game;
    setBottom(g, bottom);
    GameFixture::position(g).Punkty = 7;
    rig.press(column, row);

    QCOMPARE(countMarked(g, &TBall::Selected), removed);
    QCOMPARE(g.ui().Kom.Text, std::to_string(points));
    QCOMPARE(g.ui().Kom.Life, 15);
    QCOMPARE(g.ui().Kom.FontSize, 15);
    QCOMPARE(g.ui().Kom.CenterX, (column - 1) * g.drawing().CellSize + g.drawing().CellSize / 2 + 8);
    QCOMPARE(g.ui().Kom.CenterY, (row - 1) * g.drawing().CellSize + g.drawing().CellSize / 2 + 8);
    QCOMPARE(g.score(), static_cast<int>(std::min<long long>(7LL + points, 2147483647LL)));
    QCOMPARE(g.position().ListBoxRuch, std::vector<std::string>{"ja: "});
    QCOMPARE(g.position().UndoTop, 1);
    QCOMPARE(g.position().UndoHistory[0].Score, 7);
    QCOMPARE(int(g.position().UndoHistory[0].BoardCodes[Game::KtorySpeed(column, row) - 1]),
             g.kindAt(column, row));
    QVERIFY(g.position().BtnBackEnabled);
    QCOMPARE(rig.host.vanishTimerStarts, 1);
    QVERIFY(rig.host.called("Kursor_Na_Wynik"));
    // The cells keep their codes until the vanish starts.
    QVERIFY(g.kindAt(column, row) > 0);

    rig.runAnimation();
    QCOMPARE(countMarked(g, &TBall::Selected), 0);
    QCOMPARE(g.drawing().AnimPhase, 0);
}

void TestMoves::groupSearch_data()
{
    QTest::addColumn<std::vector<std::string>>("bottom");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("groupCount");
    QTest::addColumn<int>("selected");

    QTest::newRow("lone ball") << std::vector<std::string>{"12"} << 1 << 12 << 1 << 0;
    QTest::newRow("diagonal only") << std::vector<std::string>{"12", "21"} << 1 << 11 << 1 << 0;
    QTest::newRow("pair") << std::vector<std::string>{"11"} << 2 << 12 << 3 << 2;
    QTest::newRow("row of 3 from its end") << std::vector<std::string>{"111"} << 1 << 12 << 5 << 3;
    QTest::newRow("row of 3 from its middle") << std::vector<std::string>{"111"} << 2 << 12 << 4 << 3;
    QTest::newRow("X mark matches its colour") << std::vector<std::string>{"a1"} << 2 << 12 << 3 << 2;
    QTest::newRow("other colour ends the group")
        << std::vector<std::string>{"1", "1", "2", "1"} << 1 << 9 << 3 << 2;
    QTest::newRow("U shape around another colour")
        << std::vector<std::string>{"121", "111"} << 1 << 11 << 9 << 5;
}

void TestMoves::groupSearch()
{
    QFETCH(std::vector<std::string>, bottom);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, groupCount);
    QFETCH(int, selected);

    Rig rig;
    Game &g = rig.game;
    setBottom(g, bottom);
    const std::string before = boardText(g);
    rig.press(column, row);

    QCOMPARE(g.ui().GroupCount, groupCount);
    QCOMPARE(countMarked(g, &TBall::Selected), selected);
    if (selected == 0) {
        QCOMPARE(g.position().UndoTop, 0);
        QVERIFY(g.position().ListBoxRuch.empty());
        QCOMPARE(rig.host.vanishTimerStarts, 0);
        QCOMPARE(g.score(), 0);
        QVERIFY(g.ui().Kom.Text.empty());
        QCOMPARE(boardText(g), before);
    }
}

void TestMoves::bombInTopLeftCorner()
{
    Rig rig;
    Game &g = rig.game;
    setBoard(g, {"B13", "24.", "..5"});
    rig.press(1, 1);
    QCOMPARE(countMarked(g, &TBall::Selected), 4);
    QVERIFY(g.cell(1, 1).Selected && g.cell(2, 1).Selected);
    QVERIFY(g.cell(1, 2).Selected && g.cell(2, 2).Selected);
    QVERIFY(!g.cell(3, 1).Selected && !g.cell(3, 3).Selected);
    QCOMPARE(g.ui().Kom.Text, std::string("30"));

    rig.runAnimation();
    QCOMPARE(boardText(g), expectBottom({"3", "5"}));
}

void TestMoves::bombWithNothingAroundStays()
{
    Rig rig;
    Game &g = rig.game;
    setBottom(g, {"B.1"});
    rig.press(1, 12);
    QCOMPARE(g.ui().GroupCount, 1);
    QCOMPARE(countMarked(g, &TBall::Selected), 0);
    QCOMPARE(g.position().UndoTop, 0);
    QCOMPARE(rig.host.vanishTimerStarts, 0);

    // The preview knows no bomb block: a lone bomb previews nothing.
    rig.press(1, 12, MouseButton::Right);
    QCOMPARE(countMarked(g, &TBall::Hinted), 0);
    QVERIFY(g.ui().Kom.Text.empty());
}

void TestMoves::bombBlockSkipsLineCell()
{
    Rig rig;
    Game &g = rig.game;
    setBottom(g, {"-B1"});
    rig.press(2, 12);
    QVERIFY(!g.cell(1, 12).Selected);
    QVERIFY(g.cell(2, 12).Selected && g.cell(3, 12).Selected);
    QCOMPARE(g.ui().Kom.Text, std::string("30"));
    rig.runAnimation();
    QCOMPARE(boardText(g), expectBottom({"-"}));
}

void TestMoves::refusedBombPressLeavesNoMark()
{
    Rig rig;
    Game &g = rig.game;
    // The bomb lies just past the 18 columns in play: its block is column 18 alone and holds
    // one ball that is not the bomb.
    QCOMPARE(g.position().ColumnCount, 18);
    setBottom(g, {"222..............1B"});
    rig.press(19, 12);
    QCOMPARE(countMarked(g, &TBall::Selected), 0);
    QCOMPARE(g.position().UndoTop, 0);
    QCOMPARE(rig.host.vanishTimerStarts, 0);

    rig.move(1, 12);
    QCOMPARE(g.score(), 9);
    QCOMPARE(boardText(g), expectBottom({"1B"}));
}

void TestMoves::pressedGroupVanishesWhateverComesBeforeTheVanish_data()
{
    // What runs between an accepted press and the vanish timer, with the pointer still on
    // the pressed ball.
    QTest::addColumn<QString>("between");
    QTest::newRow("hint timer tick") << "hint";
    QTest::newRow("right press on the group") << "right";
    QTest::newRow("second left press on the group") << "left";
}

void TestMoves::pressedGroupVanishesWhateverComesBeforeTheVanish()
{
    QFETCH(QString, between);
    Rig rig;
    Game &g = rig.game;
    setBottom(g, {"2112"});
    g.DXDrawMouseMove(rig.px(2), rig.py(12));
    rig.press(2, 12);
    if (between == "hint")
        g.TimerPodpowiedzTimer();
    else
        rig.press(2, 12, between == "right" ? MouseButton::Right : MouseButton::Left);
    rig.runAnimation();

    QCOMPARE(g.drawing().AnimPhase, 0);
    QCOMPARE(boardText(g), expectBottom({"22"}));
    QCOMPARE(g.score(), 4);
    QCOMPARE(g.position().UndoTop, 1);
    QCOMPARE(g.position().LRuchVal, std::string("1"));
    QCOMPARE(countMarked(g, &TBall::Hinted), 0);
    QCOMPARE(countMarked(g, &TBall::Selected), 0);
}

void TestMoves::lineCellPress()
{
    Rig rig;
    Game &g = rig.game;
    GameFixture::ui(g).Kom.Text = "kept";
    setBoard(g, {"", "", "", "", "..2", "-----", ".2"});
    rig.press(3, 6);
    // 5 + 7 fall steps, then the closing pause of each section: 14 pauses of 50 ms.
    QCOMPARE(rig.settle(), 35);

    // Only the direct line neighbours go; the balls fall and the columns close below the line.
    QCOMPARE(boardText(g), expectBoard({"", "", "", "", "", "-...-", "", "", "", "", "", "22"}));
    QCOMPARE(g.position().LRuchVal, std::string("1"));
    QCOMPARE(g.position().ListBoxRuch, std::vector<std::string>{"ja: "});
    QCOMPARE(g.position().MemoRuch, std::string("ja: ,"));
    QCOMPARE(g.position().UndoTop, 1);
    QCOMPARE(g.position().UndoMark, 1);
    QVERIFY(g.position().BtnBackEnabled);
    QVERIFY(!g.position().BtnNextEnabled);
    QCOMPARE(g.position().UndoHistory[0].BoardCodes[Game::KtorySpeed(3, 6) - 1], std::uint8_t(KindLine));
    QCOMPARE(g.score(), 0);
    QCOMPARE(g.ui().Kom.Text, std::string("kept"));
    QCOMPARE(rig.host.vanishTimerStarts, 0);
    QCOMPARE(g.drawing().AnimPhase, 0);
}

void TestMoves::previewShowsPointsOnly()
{
    Rig rig;
    Game &g = rig.game;
    setBottom(g, {"1112"});
    GameFixture::position(g).Punkty = 5;
    rig.press(2, 12, MouseButton::Right);
    QCOMPARE(g.ui().Kom.Text, std::string("9"));
    QCOMPARE(g.ui().Kom.CenterX, g.drawing().CellSize + g.drawing().CellSize / 2 + 8);
    QCOMPARE(g.ui().Kom.CenterY, 11 * g.drawing().CellSize + g.drawing().CellSize / 2 + 8);
    QCOMPARE(countMarked(g, &TBall::Hinted), 3);
    QCOMPARE(countMarked(g, &TBall::Selected), 0);
    QCOMPARE(g.score(), 5);
    QCOMPARE(g.position().UndoTop, 0);

    // The hint timer previews the ball under the pointer.
    g.DXDrawMouseMove(rig.px(4), rig.py(12));
    QCOMPARE(countMarked(g, &TBall::Hinted), 0);
    QCOMPARE(g.ui().HoverCol, 4);
    g.DXDrawMouseMove(rig.px(1), rig.py(12));
    g.TimerPodpowiedzTimer();
    QCOMPARE(countMarked(g, &TBall::Hinted), 3);
    QCOMPARE(g.ui().Kom.CenterX, g.drawing().CellSize / 2 + 8);

    // No previews while an animation runs.
    g.clearHinted();
    GameFixture::drawing(g).AnimPhase = 2;
    g.TimerPodpowiedzTimer();
    QCOMPARE(countMarked(g, &TBall::Hinted), 0);
}

void TestMoves::releaseOffTheGridIgnored()
{
    Rig rig;
    Game &g = rig.game;
    setBoard(g, {"11"});
    const std::string before = boardText(g);
    g.DXDrawMouseUp(MouseButton::Left, -60, rig.py(1));
    g.DXDrawMouseUp(MouseButton::Left, rig.px(1), -60);
    g.DXDrawMouseUp(MouseButton::Left, rig.px(21), rig.py(1));
    g.DXDrawMouseUp(MouseButton::Left, rig.px(1), rig.py(13));
    QCOMPARE(boardText(g), before);
    QCOMPARE(countMarked(g, &TBall::Selected), 0);
    QCOMPARE(g.position().UndoTop, 0);
}

} // namespace pomble

QTEST_APPLESS_MAIN(pomble::TestMoves)
#include "tst_moves.moc"

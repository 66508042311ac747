// The points preview of a resting pointer: when it shows, and when it goes again.
#include "CoreHarness.h"

#include <QtTest>

#include <algorithm>

using namespace pomble::testing;

namespace pomble {

namespace {

int countHinted(const Game &g)
{
    int n = 0;
    for (int i = 1; i <= CellCount; ++i)
        n += g.Cells[i].Hinted ? 1 : 0;
    return n;
}

// The pointer comes to rest on (column, row) and the hint timer fires.
void restOn(Rig &rig, int column, int row)
{
    rig.game.DXDrawMouseMove(rig.px(column), rig.py(row));
    rig.game.TimerPodpowiedzTimer();
}

} // namespace

class TestHint : public QObject {
    Q_OBJECT
private slots:
    void restingPointerPreviewsOnce();
    void hintFollowsThePointer_data();
    void hintFollowsThePointer();
    void boardChangeDropsHint_data();
    void boardChangeDropsHint();
};

void TestHint::restingPointerPreviewsOnce()
{
    Rig rig;
    Game &g = rig.game;
    setBottom(g, {"1112"});
    restOn(rig, 1, 12);
    QCOMPARE(countHinted(g), 3);
    QCOMPARE(g.Kom.Text, std::string("9"));

    // The shake ends by itself and the board comes to rest under the resting pointer.
    for (int i = 0; i < HintFrames; ++i)
        g.DXTimerTimer();
    QCOMPARE(countHinted(g), 0);
    g.DXTimerTimer();
    QVERIFY(g.frameIsIdle());

    // Further ticks while the pointer stays show nothing.
    g.Kom = TKom{};
    g.TimerPodpowiedzTimer();
    g.TimerPodpowiedzTimer();
    QCOMPARE(countHinted(g), 0);
    QVERIFY(g.Kom.Text.empty());
    QVERIFY(g.frameIsIdle());

    // A new rest shows it again.
    restOn(rig, 2, 12);
    QCOMPARE(countHinted(g), 3);
    QCOMPARE(g.Kom.Text, std::string("9"));
}

void TestHint::hintFollowsThePointer_data()
{
    // Where the pointer goes after the preview of the group of three on the left.
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("hinted");
    QTest::addColumn<bool>("timerStopped");
    QTest::newRow("another ball of the group") << "3,12" << 3 << false;
    QTest::newRow("a ball of another group") << "4,12" << 0 << false;
    QTest::newRow("an empty cell") << "5,12" << 0 << true;
    QTest::newRow("off the grid") << "21,12" << 0 << true;
    QTest::newRow("off the board surface") << "leave" << 0 << true;
}

void TestHint::hintFollowsThePointer()
{
    QFETCH(QString, to);
    QFETCH(int, hinted);
    QFETCH(bool, timerStopped);
    Rig rig;
    Game &g = rig.game;
    setBottom(g, {"1112"});
    restOn(rig, 1, 12);
    QCOMPARE(countHinted(g), 3);
    rig.host.calls.clear();

    if (to == "leave") {
        g.DXDrawMouseLeave();
    } else {
        const QStringList cell = to.split(',');
        g.DXDrawMouseMove(rig.px(cell[0].toInt()), rig.py(cell[1].toInt()));
    }
    QCOMPARE(countHinted(g), hinted);
    QCOMPARE(rig.host.called("stopHintTimer"), timerStopped);
    if (timerStopped) {
        // A tick already on its way finds nothing to preview.
        QCOMPARE(g.HoverCol, -1);
        g.TimerPodpowiedzTimer();
        QCOMPARE(countHinted(g), 0);
    }
}

void TestHint::boardChangeDropsHint_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("undo") << "undo";
    QTest::newRow("redo") << "redo";
    QTest::newRow("another player's game loaded") << "load";
    QTest::newRow("new game") << "restart";
    QTest::newRow("editor edit") << "edit";
}

void TestHint::boardChangeDropsHint()
{
    QFETCH(QString, change);
    Rig rig;
    Game &g = rig.game;
    // Two moves, one taken back, so there is something to undo and to redo.
    setBottom(g, {"1", "12233"});
    rig.move(2, 12);
    rig.move(3, 12);
    g.BCofnijClick();
    QCOMPARE(boardText(g), expectBottom({"1", "133"}));
    rig.press(1, 12, MouseButton::Right);
    QCOMPARE(countHinted(g), 2);

    if (change == "undo") {
        g.BCofnijClick();
    } else if (change == "redo") {
        g.BtnNextClick();
    } else if (change == "load") {
        // The other player's board is empty where the preview was.
        TUndoEntry entry;
        entry.BoardCodes[Game::KtorySpeed(20, 12) - 1] = 4;
        g.applySavedGame(1, 0, 1, 18, 12, {entry});
    } else if (change == "restart") {
        g.BtnRestartClick();
    } else {
        g.editCell(5, 12, 2, false);
    }
    QCOMPARE(countHinted(g), 0);

    // Nothing shakes, and no empty cell is drawn.
    rig.painter.calls.clear();
    rig.rnd.asked.clear();
    g.DXTimerTimer();
    QCOMPARE(std::count(rig.rnd.asked.begin(), rig.rnd.asked.end(), 3), 0);
    for (const PaintCall &c : rig.painter.of("sprite"))
        QVERIFY2(c.item != 0, describe(c).c_str());
}

} // namespace pomble

QTEST_APPLESS_MAIN(pomble::TestHint)
#include "tst_hint.moc"

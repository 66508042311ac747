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
        n += g.position().Cells[i].Hinted ? 1 : 0;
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
    void restingPointerRepeatsPreview();
    void shakingGroupRedrawsItsAreaAlone();
    void hintFollowsThePointer_data();
    void hintFollowsThePointer();
    void boardChangeDropsHint_data();
    void boardChangeDropsHint();
};

void TestHint::restingPointerRepeatsPreview()
{
    Rig rig;
    Game &g = rig.game;
    setBottom(g, {"1112"});
    restOn(rig, 1, 12);
    QCOMPARE(countHinted(g), 3);
    QCOMPARE(g.ui().Kom.Text, std::string("9"));

    // The group shakes until something clears it.
    for (int i = 0; i < 500; ++i)
        g.DXTimerTimer();
    QCOMPARE(countHinted(g), 3);
    QVERIFY(!g.frameIsIdle());

    // Every further tick while the pointer stays shows the preview again.
    for (int tick = 0; tick < 2; ++tick) {
        GameFixture::ui(g).Kom = TKom{};
        g.TimerPodpowiedzTimer();
        QCOMPARE(countHinted(g), 3);
        QCOMPARE(g.ui().Kom.Text, std::string("9"));
    }

    // A pointer moving within the group keeps it and starts the hint timer's count again.
    rig.host.calls.clear();
    g.DXDrawMouseMove(rig.px(2), rig.py(12));
    QCOMPARE(countHinted(g), 3);
    QVERIFY(rig.host.called("restartHintTimer"));
}

void TestHint::shakingGroupRedrawsItsAreaAlone()
{
    Rig rig;
    Game &g = rig.game;
    RecordingPainter &p = rig.painter;
    // The group of three bottom left; a ball far from it in the top row.
    setBottom(g, {"....................", "1112.......3"});
    GameFixture::cell(g, 12, 1).Kind = 5;
    g.DXTimerTimer();
    restOn(rig, 1, 12);

    // Every frame of the preview, with its points and after them, moves the group and draws
    // only around it and its text, and each flip shows that area alone.
    for (int frame = 0; frame < 40; ++frame) {
        p.calls.clear();
        rig.rnd.asked.clear();
        g.DXTimerTimer();
        QCOMPARE(int(rig.rnd.asked.size()), 2 * 3);
        const std::vector<PaintCall> clips = p.of("clip");
        QCOMPARE(int(clips.size()), 1);
        QCOMPARE(p.calls.front().op, std::string("clip"));
        QCOMPARE(p.calls.back().op, std::string("flip"));
        const PaintCall &clip = clips.front();
        // The shaking balls lie inside the area.
        for (int c = 1; c <= 3; ++c) {
            const int gx = (c - 1) * g.drawing().CellSize + 1;
            const int gy = 11 * g.drawing().CellSize + 1;
            QVERIFY(clip.x <= gx && clip.y <= gy);
            QVERIFY(clip.right >= gx + g.drawing().CellSize + 4 &&
                    clip.bottom >= gy + g.drawing().CellSize + 4);
        }
        // The balls far away are left as they were drawn.
        for (const PaintCall &c : p.of("sprite")) {
            QVERIFY2(c.item != 5 && c.item != 3, describe(c).c_str());
            QVERIFY(c.y > 10 * g.drawing().CellSize);
        }
    }

    // Once the pointer leaves, one more frame of the area puts the balls back, and the board
    // rests.
    g.DXDrawMouseLeave();
    p.calls.clear();
    g.DXTimerTimer();
    QCOMPARE(int(p.of("clip").size()), 1);
    QCOMPARE(int(p.of("sprite").size()) >= 3, true);
    for (const PaintCall &c : p.of("sprite"))
        QCOMPARE(c.y, 11 * g.drawing().CellSize + 1);
    p.calls.clear();
    g.DXTimerTimer();
    QVERIFY(p.calls.empty());

    // Anything else in motion draws the whole board again.
    restOn(rig, 1, 12);
    g.DXTimerTimer();
    GameFixture::drawing(g).FlyingBalls[1].Kind = 2;
    GameFixture::drawing(g).FlyingBalls[1].Scale = 10000;
    p.calls.clear();
    g.DXTimerTimer();
    QVERIFY(p.of("clip").empty());
    QVERIFY(!p.of("background").empty());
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
        QCOMPARE(g.ui().HoverCol, -1);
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

// One frame of the board: what is drawn where, the vanish, the start of the collapse,
// the floating message and the frames that have nothing to draw.
#include "CoreHarness.h"

#include <QtTest>

using namespace pomble::testing;

namespace pomble {

namespace {

PaintCall sprite(int item, int x, int y)
{
    PaintCall c{"sprite"};
    c.item = item;
    c.x = x;
    c.y = y;
    return c;
}

PaintCall stretched(int item, int l, int t, int r, int b)
{
    PaintCall c{"stretched"};
    c.item = item;
    c.x = l;
    c.y = t;
    c.right = r;
    c.bottom = b;
    return c;
}

PaintCall text(const std::string &s, int x, int y, int size, bool pixels, std::uint32_t rgb)
{
    PaintCall c{"text"};
    c.text = s;
    c.x = x;
    c.y = y;
    c.fontSize = size;
    c.pixels = pixels;
    c.rgb = rgb;
    return c;
}

PaintCall line(int x, int y)
{
    PaintCall c{"line"};
    c.x = x;
    c.y = y;
    return c;
}

void compareCalls(const std::vector<PaintCall> &actual, const std::vector<PaintCall> &expected)
{
    std::string a, e;
    for (const auto &c : actual)
        a += describe(c) + "\n";
    for (const auto &c : expected)
        e += describe(c) + "\n";
    QCOMPARE(a, e);
}

constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0;

} // namespace

class TestFrame : public QObject {
    Q_OBJECT
private slots:
    void ballsAtTheirGridPositions();
    void vanishThenCollapseOnSecondFrame();
    void floatingMessage_data();
    void floatingMessage();
    void idleFrameDrawsNothing();
    void closedSurfaceDoesNothing();
};

void TestFrame::ballsAtTheirGridPositions()
{
    Rig rig;
    Game &g = rig.game;
    QCOMPARE(g.drawing().CellSize, 43);
    setBottom(g, {"a3-"});
    g.DXTimerTimer();
    compareCalls(rig.painter.calls, {
                                        {"background"},
                                        sprite(1, 1, 474),
                                        text("X", 1, 470, 21, true, White),
                                        text("X", 2, 471, 21, true, Black),
                                        sprite(3, 44, 474),
                                        line(87, 474),
                                        {"flip"},
                                    });
    QCOMPARE(g.cell(2, 12).X, 44);
    QCOMPARE(g.cell(2, 12).Y, 474);
}

void TestFrame::vanishThenCollapseOnSecondFrame()
{
    Rig rig;
    Game &g = rig.game;
    setBottom(g, {"23", "11"});
    GameFixture::cell(g, 1, 12).DX = 2;
    GameFixture::cell(g, 1, 12).DY = -1;
    GameFixture::cell(g, 2, 12).DX = 3;
    GameFixture::cell(g, 2, 12).DY = -2;
    g.DXTimerTimer(); // puts the balls on the grid
    rig.press(1, 12);
    QCOMPARE(rig.host.vanishTimerStarts, 1);

    // Before the vanish starts the selection shows its marks.
    rig.painter.calls.clear();
    GameFixture::ui(g).Kom = TKom{};
    g.DXTimerTimer();
    compareCalls(rig.painter.of("text"), {
                                             text("X", 1 + 3, 474 + 3, 12, false, Black),
                                             text("X", 44 + 3, 474 + 3, 12, false, Black),
                                         });

    rig.host.calls.clear();
    g.TimerZnikajTimer();
    QCOMPARE(g.drawing().AnimPhase, 1);
    QVERIFY(rig.host.called("sound SoundZnik"));
    QCOMPARE(g.drawing().FlyingBalls[1].Kind, 1);
    QCOMPARE(g.drawing().FlyingBalls[1].Scale, 10000);
    QCOMPARE(g.drawing().FlyingBalls[2].X, 44);
    QCOMPARE(g.cell(1, 12).Scale, 38);

    rig.painter.calls.clear();
    g.DXTimerTimer();
    compareCalls(rig.painter.calls, {
                                        {"background"},
                                        stretched(1, 3, 473, 46, 516),
                                        stretched(1, 47, 472, 90, 515),
                                        sprite(2, 1, 431),
                                        sprite(3, 44, 431),
                                        stretched(1, 6, 479, 39, 512),
                                        stretched(1, 49, 479, 82, 512),
                                        {"flip"},
                                    });
    QCOMPARE(g.drawing().AnimPhase, 1);
    QCOMPARE(g.kindAt(1, 12), 0);
    QVERIFY(!g.cell(1, 12).Selected);
    QCOMPARE(g.drawing().FlyingBalls[1].Scale, 9980);
    QVERIFY(!g.collapseRunning());

    // The first frame without a vanishing ball starts the collapse: two fall steps and the
    // closing pause, 50 ms each.
    g.DXTimerTimer();
    QCOMPARE(g.drawing().AnimPhase, 2);
    QCOMPARE(rig.settle(), 8);
    QCOMPARE(g.drawing().AnimPhase, 0);
    QCOMPARE(boardText(g), expectBottom({"23"}));
    QCOMPARE(g.ui().Kom.Text, std::string("GAME OVER"));
}

void TestFrame::floatingMessage_data()
{
    QTest::addColumn<int>("fps");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("9 fps drops it") << 9 << false;
    QTest::newRow("10 fps shows it") << 10 << true;
}

void TestFrame::floatingMessage()
{
    QFETCH(int, fps);
    QFETCH(bool, drawn);

    Rig rig;
    Game &g = rig.game;
    rig.host.fps = fps;
    GameFixture::ui(g).Kom.Text = "New Game";
    GameFixture::ui(g).Kom.Life = 50;
    GameFixture::ui(g).Kom.FontSize = 10;
    GameFixture::ui(g).Kom.CenterX = 389;
    GameFixture::ui(g).Kom.CenterY = 260;
    g.DXTimerTimer();

    if (!drawn) {
        QCOMPARE(g.ui().Kom.Life, 0);
        QVERIFY(rig.painter.of("text").empty());
        return;
    }
    QCOMPARE(g.ui().Kom.Life, 49);
    QCOMPARE(g.ui().Kom.FontSize, 11);
    // 8 characters at 11 points measure 52 x 11 in the recording painter.
    compareCalls(rig.painter.of("text"), {
                                             text("New Game", 389 - 26 + 1, 260 - 5 + 1, 11, false, Black),
                                             text("New Game", 389 - 26, 260 - 5, 11, false, White),
                                         });
    g.DXTimerTimer();
    QCOMPARE(g.ui().Kom.FontSize, 12);
}

void TestFrame::idleFrameDrawsNothing()
{
    Rig rig;
    Game &g = rig.game;
    RecordingPainter &p = rig.painter;
    setBottom(g, {"12"});
    g.DXTimerTimer();
    QVERIFY(!p.calls.empty());

    p.calls.clear();
    g.DXTimerTimer();
    QVERIFY(p.calls.empty());

    // A changed board is drawn again, once.
    GameFixture::cell(g, 3, 12).Kind = 4;
    g.DXTimerTimer();
    QCOMPARE(int(p.of("sprite").size()), 3);
    p.calls.clear();
    g.DXTimerTimer();
    QVERIFY(p.calls.empty());

    g.invalidateFrame();
    g.DXTimerTimer();
    QCOMPARE(int(p.of("flip").size()), 1);

    // A shaking preview is drawn every frame, and the frame after it puts the balls back.
    GameFixture::cell(g, 1, 12).Hinted = 1;
    p.calls.clear();
    g.DXTimerTimer();
    g.DXTimerTimer();
    QCOMPARE(int(p.of("flip").size()), 2);
    QCOMPARE(int(rig.rnd.asked.size()), 4);
    g.clearHinted();
    p.calls.clear();
    g.DXTimerTimer();
    QVERIFY(!p.of("sprite").empty());
    QCOMPARE(p.of("sprite")[0].x, 1);
    p.calls.clear();
    g.DXTimerTimer();
    QVERIFY(p.calls.empty());
    QCOMPARE(int(rig.rnd.asked.size()), 4);

    // The frame-rate text keeps every frame drawn.
    g.setFrameRateShown(true);
    g.DXTimerTimer();
    g.DXTimerTimer();
    QCOMPARE(int(p.of("flip").size()), 2);
    QVERIFY(!p.of("text").empty());
    QCOMPARE(p.of("text").back().text, std::string("FPS: 50"));
    QCOMPARE(p.of("text").back().x, 0);
    g.setFrameRateShown(false);
    g.DXTimerTimer();
    p.calls.clear();
    g.DXTimerTimer();
    QVERIFY(p.calls.empty());

    // A new cell size moves every ball.
    GameFixture::position(g).ColumnCount = 20;
    g.ZrobPlansze(false);
    g.DXTimerTimer();
    QCOMPARE(int(p.of("sprite").size()), 3);
    QCOMPARE(p.of("sprite")[1].x, g.drawing().CellSize + 1);
}

void TestFrame::closedSurfaceDoesNothing()
{
    Rig rig;
    Game &g = rig.game;
    setBottom(g, {"1"});
    GameFixture::drawing(g).AnimPhase = 1;
    rig.painter.drawable = false;
    g.DXTimerTimer();
    QVERIFY(rig.painter.calls.empty());
    QCOMPARE(g.drawing().AnimPhase, 1);
    rig.painter.drawable = true;
    g.DXTimerTimer();
    rig.settle();
    QCOMPARE(g.drawing().AnimPhase, 0);
}

} // namespace pomble

QTEST_APPLESS_MAIN(pomble::TestFrame)
#include "tst_frame.moc"

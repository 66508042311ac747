// The keyboard cursor: where it appears, how far it goes, how it is drawn and when it hides.
#include "CoreHarness.h"

#include <QtTest>

using namespace pomble::testing;

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace pomble {

class TestCursor : public QObject {
    Q_OBJECT
private slots:
    void cursorPath_data();
    void cursorPath();
    void ringDrawnAndHiddenByTheMouse();
    void pressAtCursorIsAClickThere();
};

void TestCursor::cursorPath_data()
{
    // keys: L R U D, the first of them only shows the cursor.
    QTest::addColumn<std::vector<std::string>>("bottom");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");

    QTest::newRow("appears on the lowest, leftmost ball")
        << std::vector<std::string>{"1", "..2.3"} << 12 << "U" << 3 << 12;
    QTest::newRow("no ball: bottom-left cell") << std::vector<std::string>{} << 12 << "R" << 1 << 12;
    QTest::newRow("crosses empty cells") << std::vector<std::string>{"1....1"} << 12 << "RRRRRUU" << 5 << 10;
    QTest::newRow("stops at the last column in play")
        << std::vector<std::string>{"1"} << 12 << QString(25, 'R') << 18 << 12;
    QTest::newRow("stops at the top row in play")
        << std::vector<std::string>{"1"} << 5 << QString(10, 'U') << 1 << 8;
    QTest::newRow("stops at the left and bottom edges")
        << std::vector<std::string>{"1"} << 12 << "LLDDRLL" << 1 << 12;
}

void TestCursor::cursorPath()
{
    QFETCH(std::vector<std::string>, bottom);
    QFETCH(int, rowCount);
    QFETCH(QString, keys);
    QFETCH(int, column);
    QFETCH(int, row);
    Rig rig;
    Game &g = rig.game;
    setBottom(g, bottom);
    GameFixture::position(g).RowCount = rowCount;
    QVERIFY(!g.ui().CursorVisible);
    for (QChar k : keys)
        g.moveCursor(k == 'L' ? -1 : k == 'R' ? 1 : 0, k == 'U' ? -1 : k == 'D' ? 1 : 0);
    QVERIFY(g.ui().CursorVisible);
    QCOMPARE(g.ui().CursorCol, column);
    QCOMPARE(g.ui().CursorRow, row);
}

void TestCursor::ringDrawnAndHiddenByTheMouse()
{
    Rig rig;
    Game &g = rig.game;
    RecordingPainter &p = rig.painter;
    setBottom(g, {"12"});
    g.DXTimerTimer();
    g.DXTimerTimer();
    QVERIFY(g.frameIsIdle());
    QVERIFY(p.of("ring").empty());

    g.moveCursor(1, 0);
    QVERIFY(!g.frameIsIdle());
    p.calls.clear();
    g.DXTimerTimer();
    QCOMPARE(int(p.of("ring").size()), 1);
    QCOMPARE(p.of("ring")[0].x, 1);
    QCOMPARE(p.of("ring")[0].y, 11 * g.drawing().CellSize + 1);
    // Over the ball, which is drawn whole at its place first.
    int sprite = -1, ring = -1;
    for (int i = 0; i < int(p.calls.size()); ++i) {
        if (p.calls[i] == PaintCall{"sprite", 1, 1, 11 * g.drawing().CellSize + 1})
            sprite = i;
        if (p.calls[i].op == "ring")
            ring = i;
    }
    QVERIFY(sprite >= 0 && ring > sprite);
    QVERIFY(g.frameIsIdle());

    g.moveCursor(1, 0);
    p.calls.clear();
    g.DXTimerTimer();
    QCOMPARE(p.of("ring").at(0).x, g.drawing().CellSize + 1);

    // The mouse over the board takes over; a move event that does not move keeps the ring.
    g.DXDrawMouseMove(rig.px(5), rig.py(5));
    QVERIFY(!g.ui().CursorVisible);
    g.moveCursor(0, 0);
    QVERIFY(g.ui().CursorVisible);
    g.DXDrawMouseMove(rig.px(5), rig.py(5));
    QVERIFY(g.ui().CursorVisible);
    p.calls.clear();
    g.DXDrawMouseMove(rig.px(6), rig.py(5));
    g.DXTimerTimer();
    QVERIFY(p.of("ring").empty());

    // A new board, perhaps smaller, keeps a cursor on show, on its lowest ball, leftmost;
    // one the mouse took away stays away.
    g.moveCursor(0, 0);
    g.moveCursor(1, -1);
    g.setNewGameSize(3, g.newGameRows());
    g.BtnRestartClick();
    QVERIFY(g.ui().CursorVisible);
    QCOMPARE(g.ui().CursorCol, 1);
    QCOMPARE(g.ui().CursorRow, 12);
    g.DXDrawMouseMove(rig.px(2), rig.py(5));
    g.BtnRestartClick();
    QVERIFY(!g.ui().CursorVisible);
}

void TestCursor::pressAtCursorIsAClickThere()
{
    Rig keys, mouse;
    for (Rig *r : {&keys, &mouse})
        setBottom(r->game, {"22", "1123"});
    keys.game.pressAtCursor(MouseButton::Left); // no cursor yet: nothing
    QCOMPARE(keys.game.position().UndoTop, 0);

    keys.game.moveCursor(0, 0);
    keys.game.moveCursor(0, -1);
    keys.game.pressAtCursor(MouseButton::Right);
    mouse.press(1, 11, MouseButton::Right);
    QCOMPARE(keys.game.ui().Kom.Text, std::string("4"));
    QCOMPARE(keys.game.ui().Kom.Text, mouse.game.ui().Kom.Text);

    keys.game.moveCursor(1, 1);
    keys.game.pressAtCursor(MouseButton::Left);
    keys.runAnimation();
    mouse.move(2, 12);
    QCOMPARE(boardText(keys.game), boardText(mouse.game));
    QCOMPARE(keys.game.score(), 4);
    QCOMPARE(keys.game.score(), mouse.game.score());
}

} // namespace pomble

QTEST_APPLESS_MAIN(pomble::TestCursor)
#include "tst_cursor.moc"

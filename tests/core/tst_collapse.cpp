// Gravity, column closing and the end-of-collapse move check.
#include "CoreHarness.h"

#include <QtTest>

#include <algorithm>

using namespace pomble::testing;

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace pomble {

class TestCollapse : public QObject {
    Q_OBJECT
private slots:
    void fallSteps_data();
    void fallSteps();
    void lineAcrossRow6();
    void emptyColumnsClose_data();
    void emptyColumnsClose();
    void shiftLeavesLineCells();
    void moveCollapsesByTicks();
    void pressDuringCollapseIsIgnored_data();
    void pressDuringCollapseIsIgnored();
    void requestsDuringCollapseWait_data();
    void requestsDuringCollapseWait();
    void saveDuringCollapseKeepsTheSettledBoard();
};

namespace {

// Pressing the 1s at the bottom left takes three balls; the 2 falls two rows, column 2
// empties and closes: two fall steps and the closing pause.
const std::vector<std::string> MoveBoard{"2.3", "1.3", "1144"};
const std::vector<std::string> SettledBoard{".3", ".3", "244"};

// The press, the vanish timer and the vanishing frame, up to the frame that starts the collapse.
void startMoveCollapse(Rig &rig)
{
    setBottom(rig.game, MoveBoard);
    rig.press(1, 12);
    rig.host.vanishTimerStarts = 0;
    rig.game.TimerZnikajTimer();
    rig.game.DXTimerTimer();
    rig.game.DXTimerTimer();
}

} // namespace

void TestCollapse::fallSteps_data()
{
    QTest::addColumn<std::vector<std::string>>("column"); // rows 1..12, one cell each
    QTest::addColumn<std::vector<std::string>>("expected");
    QTest::addColumn<int>("steps");

    QTest::newRow("eleven balls over one hole")
        << std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "1", "2", "3", "4", "."}
        << std::vector<std::string>{".", "1", "2", "3", "4", "5", "6", "7", "1", "2", "3", "4"} << 1;
    QTest::newRow("stack over three holes")
        << std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "1", "2"}
        << std::vector<std::string>{".", ".", ".", "1", "2", "3", "4", "5", "6", "7", "1", "2"} << 3;
    QTest::newRow("one step per empty row under a ball")
        << std::vector<std::string>{"1", ".", "2"}
        << std::vector<std::string>{"", "", "", "", "", "", "", "", "", "", "1", "2"} << 10;
    QTest::newRow("resting column") << std::vector<std::string>{"", "", "", "", "",  "",
                                                                "", "", "", "", "1", "2"}
                                    << std::vector<std::string>{"", "", "", "", "",  "",
                                                                "", "", "", "", "1", "2"}
                                    << 0;
}

void TestCollapse::fallSteps()
{
    QFETCH(std::vector<std::string>, column);
    QFETCH(std::vector<std::string>, expected);
    QFETCH(int, steps);

    Rig whole;
    setBoard(whole.game, column);
    QCOMPARE(whole.game.Spadnijcie(), steps > 0);
    QCOMPARE(boardText(whole.game), expectBoard(expected));
    QVERIFY(!whole.game.Spadnijcie());

    // Run by the frame clock, each fall step and the closing pause at the end take 50 ms,
    // two and a half frames of 20 ms.
    Rig rig;
    Game &g = rig.game;
    setBoard(g, column);
    g.TimerCzyscTimer();
    QCOMPARE(rig.settle(), (5 * (steps + 1) + 1) / 2);
    QCOMPARE(boardText(g), expectBoard(expected));
}

void TestCollapse::lineAcrossRow6()
{
    Rig rig;
    Game &g = rig.game;
    const std::string line(18, '-');
    setBoard(g, {"", "1", "...3", "", "", line, "", ".2"});
    g.TimerCzyscTimer();
    // 3 + 2 + 4 fall steps, then one closing pause per section: 11 pauses of 50 ms.
    QCOMPARE(rig.settle(), 28);

    // Above the line balls land on it and close up there; below it they fall to row 12.
    QCOMPARE(boardText(g), expectBoard({"", "", "", "", "13", line, "", "", "", "", "", "2"}));
    QCOMPARE(g.drawing().AnimPhase, 0);
}

void TestCollapse::emptyColumnsClose_data()
{
    QTest::addColumn<std::vector<std::string>>("bottom");
    QTest::addColumn<std::vector<std::string>>("expected");
    QTest::addColumn<bool>("gameOver");
    QTest::addColumn<std::string>("moves");

    QTest::newRow("two empty columns, no move left")
        << std::vector<std::string>{"1..2"} << std::vector<std::string>{"12"} << true << std::string("0");
    QTest::newRow("two empty columns, a pair meets")
        << std::vector<std::string>{"1", "1..1"} << std::vector<std::string>{"1", "11"} << false
        << std::string("1");
    QTest::newRow("gap at the left edge")
        << std::vector<std::string>{"..3", ".33"} << std::vector<std::string>{".3", "33"} << false
        << std::string("1");
}

void TestCollapse::emptyColumnsClose()
{
    QFETCH(std::vector<std::string>, bottom);
    QFETCH(std::vector<std::string>, expected);
    QFETCH(bool, gameOver);
    QFETCH(std::string, moves);

    Rig rig;
    Game &g = rig.game;
    setBottom(g, bottom);
    GameFixture::drawing(g).AnimPhase = 2;
    GameFixture::ui(g).Kom.Text = "before";
    GameFixture::ui(g).Kom.Life = 3;
    g.TimerCzyscTimer();
    // No fall: the 20 passes end with one pause, as columns 19 and 20 are always empty.
    QCOMPARE(rig.settle(), 3);

    QCOMPARE(boardText(g), expectBottom(expected));
    QCOMPARE(g.position().LRuchVal, moves);
    QCOMPARE(g.drawing().AnimPhase, 0);
    if (gameOver) {
        QCOMPARE(g.ui().Kom.Text, std::string("GAME OVER"));
        QCOMPARE(g.ui().Kom.Life, 127);
        QCOMPARE(g.ui().Kom.FontSize, 10);
        QCOMPARE(g.ui().Kom.CenterX, rig.painter.width / 2);
        QCOMPARE(g.ui().Kom.CenterY, rig.painter.height / 2);
    } else {
        QCOMPARE(g.ui().Kom.Text, std::string("before"));
    }
}

void TestCollapse::shiftLeavesLineCells()
{
    Rig rig;
    Game &g = rig.game;
    setBoard(g, {".-", ".1", "-2"});
    QVERIFY(g.ShiftColumnLeft(1, 1, 2));
    QCOMPARE(boardText(g), expectBoard({".-", "1", "-2"}));
    QVERIFY(!g.ShiftColumnLeft(1, 1, 1));
    QCOMPARE(boardText(g), expectBoard({".-", "1", "-2"}));
}

void TestCollapse::moveCollapsesByTicks()
{
    Rig rig;
    Game &g = rig.game;
    startMoveCollapse(rig);
    QCOMPARE(g.drawing().AnimPhase, 2);
    QVERIFY(g.collapseRunning());
    // Score, history and log changed at the press, the vanish sound at the vanish.
    QCOMPARE(g.score(), 9);
    QCOMPARE(g.position().UndoTop, 1);
    QCOMPARE(g.position().ListBoxRuch, std::vector<std::string>{"ja: "});
    QCOMPARE(int(std::count(rig.host.calls.begin(), rig.host.calls.end(), "sound SoundZnik")), 1);

    // 50 ms a step on a 20 ms clock: the falls land on ticks 3 and 5, column 2 closes at
    // once after them, and the closing pause ends on tick 8.
    const std::vector<std::string> afterFirstStep{"..3", "2.3", "..44"};
    const std::vector<std::pair<int, std::vector<std::string>>> timeline{
        {1, {"2.3", "..3", "..44"}}, {2, {"2.3", "..3", "..44"}}, {3, afterFirstStep}, {4, afterFirstStep},
        {5, SettledBoard},           {7, SettledBoard},           {8, SettledBoard}};
    int tick = 0;
    for (const auto &[at, board] : timeline) {
        while (tick < at) {
            // A moving board never counts as at rest, so the frame clock stays awake.
            QVERIFY(!g.frameIsIdle());
            g.DXTimerTimer();
            ++tick;
        }
        QCOMPARE(boardText(g), expectBottom(board));
        QCOMPARE(g.collapseRunning(), at < 8);
    }
    QCOMPARE(g.drawing().AnimPhase, 0);
    QCOMPARE(g.position().LRuchVal, std::string("2"));
    QCOMPARE(g.score(), 9);
    QCOMPARE(g.position().UndoTop, 1);
    QCOMPARE(int(std::count(rig.host.calls.begin(), rig.host.calls.end(), "sound SoundZnik")), 1);
}

void TestCollapse::pressDuringCollapseIsIgnored_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("editor");
    // Cell (2, 12) is empty while the 2 falls; on the settled board it holds the first 4.
    QTest::newRow("left on a cell the fall fills") << 2 << 12 << true << false;
    QTest::newRow("left on a group") << 3 << 12 << true << false;
    QTest::newRow("right on a group") << 3 << 12 << false << false;
    QTest::newRow("editor release") << 2 << 12 << true << true;
}

void TestCollapse::pressDuringCollapseIsIgnored()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(bool, left);
    QFETCH(bool, editor);
    Rig rig;
    Game &g = rig.game;
    startMoveCollapse(rig);
    g.DXTimerTimer();
    GameFixture::ui(g).Kom = TKom{};
    g.setEditorRelease([&g](int column, int row) { g.editCell(column, row, 5, false); });
    g.setEditorShown(editor);
    rig.press(column, row, left ? MouseButton::Left : MouseButton::Right);
    g.setEditorShown(false);
    QVERIFY(g.collapseRunning());
    QVERIFY(g.ui().Kom.Text.empty());

    rig.settle();
    QCOMPARE(boardText(g), expectBottom(SettledBoard));
    QCOMPARE(g.score(), 9);
    QCOMPARE(g.position().UndoTop, 1);
    QCOMPARE(g.position().ListBoxRuch.size(), std::size_t(1));
    QCOMPARE(rig.host.vanishTimerStarts, 0);
    QVERIFY(!g.removalPending());
    QVERIFY(g.ui().Kom.Text.empty());
    for (int i = 1; i <= CellCount; ++i)
        QCOMPARE(int(g.position().Cells[i].Hinted), 0);

    // The settled board takes the next press.
    rig.press(2, 12);
    QCOMPARE(g.score(), 13);
}

void TestCollapse::requestsDuringCollapseWait_data()
{
    QTest::addColumn<QString>("request");
    QTest::newRow("undo") << "undo";
    QTest::newRow("redo") << "redo";
    QTest::newRow("new game") << "new game";
    QTest::newRow("level button") << "level";
    QTest::newRow("clear board") << "clear";
}

void TestCollapse::requestsDuringCollapseWait()
{
    QFETCH(QString, request);
    Rig rig;
    Game &g = rig.game;
    if (request == "redo") {
        // Something to redo, and a collapse under way as the line placement starts one.
        setBottom(g, MoveBoard);
        rig.move(1, 12);
        g.BCofnijClick();
        g.TimerCzyscTimer();
    } else {
        startMoveCollapse(rig);
    }
    QVERIFY(g.collapseRunning());
    const std::string moving = boardText(g);
    const int score = g.score();
    const int top = g.position().UndoTop;
    GameFixture::ui(g).Kom = TKom{};

    if (request == "undo")
        g.BCofnijClick();
    else if (request == "redo")
        g.BtnNextClick();
    else if (request == "new game")
        g.BtnRestartClick();
    else if (request == "level")
        g.BtnLevelClick(3, true);
    else
        g.VqButton1Click();
    QCOMPARE(boardText(g), moving);
    QCOMPARE(g.score(), score);
    QCOMPARE(g.position().UndoTop, top);
    QVERIFY(g.ui().Kom.Text.empty());

    rig.settle();
    QVERIFY(!g.collapseRunning());
    if (request == "undo") {
        QCOMPARE(boardText(g), expectBottom(MoveBoard));
        QCOMPARE(g.score(), 0);
        QCOMPARE(g.position().UndoTop, 0);
        QVERIFY(g.position().BtnNextEnabled);
    } else if (request == "redo") {
        QCOMPARE(boardText(g), expectBottom(SettledBoard));
        QCOMPARE(g.score(), 9);
        QCOMPARE(g.position().UndoTop, 1);
    } else if (request == "clear") {
        QCOMPARE(boardText(g), expectBottom({}));
        QCOMPARE(g.score(), 9);
    } else {
        QCOMPARE(g.ui().Kom.Text, std::string("New Game"));
        QCOMPARE(g.score(), 0);
        QCOMPARE(g.position().UndoTop, 0);
        QCOMPARE(g.kindAt(1, 1), 1); // dealt from the scripted zeros
        QCOMPARE(g.position().ColourCount, request == "level" ? 3 : 5);
    }
}

void TestCollapse::saveDuringCollapseKeepsTheSettledBoard()
{
    Rig rig;
    Game &g = rig.game;
    startMoveCollapse(rig);
    g.storeShownPosition();
    QVERIFY(!g.collapseRunning());
    QCOMPARE(boardText(g), expectBottom(SettledBoard));
    const TUndoEntry &shown = g.position().UndoHistory[g.position().UndoTop];
    for (int i = 1; i <= CellCount; ++i)
        QCOMPARE(int(shown.BoardCodes[i - 1]), g.position().Cells[i].Kind);
    QCOMPARE(shown.Score, 9);
}

} // namespace pomble

QTEST_APPLESS_MAIN(pomble::TestCollapse)
#include "tst_collapse.moc"

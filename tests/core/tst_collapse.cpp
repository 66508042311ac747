// Gravity, column closing and the end-of-collapse move check.
#include "CoreHarness.h"

#include <QtTest>

using namespace pomble;
using namespace pomble::testing;

Q_DECLARE_METATYPE(std::vector<std::string>)

class TestCollapse : public QObject {
    Q_OBJECT
private slots:
    void fallSteps_data();
    void fallSteps();
    void lineAcrossRow6();
    void emptyColumnsClose_data();
    void emptyColumnsClose();
    void shiftLeavesLineCells();
};

void TestCollapse::fallSteps_data()
{
    QTest::addColumn<std::vector<std::string>>("column");   // rows 1..12, one cell each
    QTest::addColumn<std::vector<std::string>>("expected");
    QTest::addColumn<int>("steps");

    QTest::newRow("eleven balls over one hole")
        << std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "1", "2", "3", "4", "."}
        << std::vector<std::string>{".", "1", "2", "3", "4", "5", "6", "7", "1", "2", "3", "4"}
        << 1;
    QTest::newRow("stack over three holes")
        << std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "1", "2"}
        << std::vector<std::string>{".", ".", ".", "1", "2", "3", "4", "5", "6", "7", "1", "2"}
        << 3;
    QTest::newRow("one step per empty row under a ball")
        << std::vector<std::string>{"1", ".", "2"}
        << std::vector<std::string>{"", "", "", "", "", "", "", "", "", "", "1", "2"} << 10;
    QTest::newRow("resting column") << std::vector<std::string>{"", "", "", "", "", "", "", "", "", "", "1", "2"}
                                    << std::vector<std::string>{"", "", "", "", "", "", "", "", "", "", "1", "2"}
                                    << 0;
}

void TestCollapse::fallSteps()
{
    QFETCH(std::vector<std::string>, column);
    QFETCH(std::vector<std::string>, expected);
    QFETCH(int, steps);

    Rig rig;
    Game &g = rig.game;
    setBoard(g, column);
    QCOMPARE(g.Spadnijcie(), steps > 0);
    QCOMPARE(boardText(g), expectBoard(expected));
    QCOMPARE(rig.host.waits, std::vector<int>(steps, 500));
    // Each pause draws a frame through the host.
    QCOMPARE(int(rig.painter.of("flip").size()), steps);

    rig.host.waits.clear();
    QVERIFY(!g.Spadnijcie());
    QVERIFY(rig.host.waits.empty());
}

void TestCollapse::lineAcrossRow6()
{
    Rig rig;
    Game &g = rig.game;
    const std::string line(18, '-');
    setBoard(g, {"", "1", "...3", "", "", line, "", ".2"});
    g.TimerCzyscTimer();

    // Above the line balls land on it and close up there; below it they fall to row 12.
    QCOMPARE(boardText(g), expectBoard({"", "", "", "", "13", line, "", "", "", "", "", "2"}));
    // 3 + 2 + 4 fall steps, then one closing pause per section.
    QCOMPARE(rig.host.waits, std::vector<int>(11, 500));
    QCOMPARE(g.AnimPhase, 0);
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
    g.AnimPhase = 2;
    g.Kom.Text = "before";
    g.Kom.Life = 3;
    g.TimerCzyscTimer();

    QCOMPARE(boardText(g), expectBottom(expected));
    // No fall: the 20 passes end with one pause, as columns 19 and 20 are always empty.
    QCOMPARE(rig.host.waits, std::vector<int>{500});
    QCOMPARE(g.LRuchVal, moves);
    QCOMPARE(g.AnimPhase, 0);
    if (gameOver) {
        QCOMPARE(g.Kom.Text, std::string("GAME OVER"));
        QCOMPARE(g.Kom.Life, 127);
        QCOMPARE(g.Kom.FontSize, 10);
        QCOMPARE(g.Kom.CenterX, rig.painter.width / 2);
        QCOMPARE(g.Kom.CenterY, rig.painter.height / 2);
    } else {
        QCOMPARE(g.Kom.Text, std::string("before"));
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

QTEST_APPLESS_MAIN(TestCollapse)
#include "tst_collapse.moc"

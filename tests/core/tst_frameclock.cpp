// The frame clock: when it runs, when a board at rest parks it, what wakes it, and that a
// closed window's clock stays stopped.

#include "FrameClock.h"

#include <QtTest>

namespace pomble {

class FrameClockTest : public QObject {
    Q_OBJECT

    // The board the clock steps: counts the frames, idle when told so. It keeps its pace in
    // the background, so the application state of the test does not matter.
    struct Board {
        int frames = 0;
        bool idle = true;
        FrameClock::Board hooks()
        {
            return {[this] { ++frames; }, [this] { return idle; }, [] { return true; }};
        }
    };

private slots:
    void runsOnlyOnceTheSurfaceIsUp()
    {
        Board board;
        FrameClock clock(board.hooks());
        clock.update();
        QVERIFY(!clock.running());
        clock.setSurfaceUp(true);
        clock.update();
        QVERIFY(clock.running());
        clock.stop();
        QVERIFY(!clock.running());
        clock.update();
        QVERIFY(clock.running());
    }

    void parksAfterTenIdleFrames_data()
    {
        QTest::addColumn<QList<bool>>("idleFrames");
        QTest::addColumn<bool>("running");
        QTest::newRow("nine idle") << QList<bool>(9, true) << true;
        QTest::newRow("ten idle") << QList<bool>(10, true) << false;
        QTest::newRow("always busy") << QList<bool>(30, false) << true;
    }

    void parksAfterTenIdleFrames()
    {
        QFETCH(QList<bool>, idleFrames);
        QFETCH(bool, running);
        Board board;
        FrameClock clock(board.hooks());
        clock.setSurfaceUp(true);
        clock.update();
        for (bool idle : idleFrames) {
            board.idle = idle;
            clock.tick();
            // Whatever the board shows, it is stepped at the full rate.
            QCOMPARE(clock.pace(), 20);
        }
        QCOMPARE(board.frames, int(idleFrames.size()));
        QCOMPARE(clock.running(), running);
    }

    void wakingRunsAParkedClockAgain()
    {
        Board board;
        FrameClock clock(board.hooks());
        clock.setSurfaceUp(true);
        clock.update();
        for (int i = 0; i < 10; ++i)
            clock.tick();
        QVERIFY(!clock.running());
        // Parked, the clock is not restarted by a mere update: only a wake ends the parking.
        clock.update();
        QVERIFY(!clock.running());
        clock.wake();
        QVERIFY(clock.running());
        // The count starts again after a wake.
        for (int i = 0; i < 9; ++i)
            clock.tick();
        clock.wake();
        for (int i = 0; i < 9; ++i)
            clock.tick();
        QVERIFY(clock.running());
    }

    void aShutDownClockNeverRunsAgain()
    {
        Board board;
        FrameClock clock(board.hooks());
        clock.setSurfaceUp(true);
        clock.update();
        clock.shutDown();
        QVERIFY(!clock.running());
        QVERIFY(!clock.surfaceUp());
        clock.setSurfaceUp(true);
        clock.update();
        clock.wake();
        QVERIFY(!clock.running());
    }

    void theTimerStepsTheBoard()
    {
        Board board;
        board.idle = false;
        FrameClock clock(board.hooks());
        clock.setSurfaceUp(true);
        clock.update();
        QTRY_VERIFY_WITH_TIMEOUT(board.frames >= 3, 5000);
    }
};

} // namespace pomble

QTEST_MAIN(pomble::FrameClockTest)
#include "tst_frameclock.moc"

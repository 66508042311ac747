// The frameless windows on a real X server: their outline comes from the background's alpha,
// and dragging one background moves the main and the player window together.

#include "ErrorReportingApplication.h"
#include "StartedGame.h"

#include <QTemporaryDir>
#include <QtTest>

namespace pomble {

class WindowShapeTest : public QObject {
    Q_OBJECT
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
        QDir().mkpath(home.path() + "/data/Pomble");
        ErrorReportingApplication::setReporter([](const QString &text) { qWarning() << text; });
    }

    void outlineFollowsTheBackground()
    {
        const auto w = startedGame();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(&w->Form1));
        const QRegion mask = w->Form1.mask();
        QVERIFY(!mask.isEmpty());
        QVERIFY(!mask.contains(QPoint(0, 0)));    // the rounded, transparent corner
        QVERIFY(mask.contains(QPoint(512, 384))); // the middle of the window
        QVERIFY(!w->FormUser.mask().contains(QPoint(1, 1)));
    }

    void playGivesTheKeyboardToTheBoard()
    {
        const auto w = startedGame();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(&w->FormUser));
        w->FormUser.BtnUPlayClick();
        QTRY_COMPARE(QGuiApplication::focusWindow(), w->Form1.windowHandle());
        QVERIFY(!w->FormUser.isVisible());
    }

    void fullScreenShowsTheGameOverTheScreenAndComesBack()
    {
        const auto w = startedGame();
        QVERIFY(w);
        w->FormUser.hide();
        QVERIFY(QTest::qWaitForWindowExposed(&w->Form1));
        w->Form1.ZmienGrafTimer();
        const auto board = w->Form1.game().position().Cells;
        w->Form1.BtnFullscreenClick();
        QVERIFY(w->Form1.fullScreenShown());
        QWidget *view = QApplication::activeWindow();
        QTRY_VERIFY((view = QApplication::activeWindow()) && view != &w->Form1);
        QTRY_COMPARE(view->geometry(), view->screen()->geometry());
        QVERIFY(view->isFullScreen());
        QVERIFY(w->Form1.mask().isEmpty());
        w->Form1.BtnFullscreenClick();
        QVERIFY(!w->Form1.fullScreenShown());
        QTRY_VERIFY(QTest::qWaitForWindowExposed(&w->Form1));
        QCOMPARE(w->Form1.size(), QSize(1024, 768));
        QVERIFY(!w->Form1.mask().contains(QPoint(0, 0)));
        for (int i = 1; i <= pomble::CellCount; ++i)
            QCOMPARE(w->Form1.game().position().Cells[i].Kind, board[i].Kind);
    }

    void draggingMovesTheWindowsTogether()
    {
        const auto w = startedGame();
        QVERIFY(w);
        w->FormUser.hide();
        QVERIFY(QTest::qWaitForWindowExposed(&w->Form1));
        const QPoint before = w->Form1.pos();
        const QPoint grip(600, 40); // background between the logo and the window buttons
        QTest::mousePress(&w->Form1, Qt::LeftButton, {}, grip);
        QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(30, 20)),
                         w->Form1.mapToGlobal(QPointF(grip + QPoint(30, 20))), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&w->Form1, &move);
        QTRY_COMPARE(w->Form1.pos(), before + QPoint(30, 20));
        QCOMPARE(w->FormUser.pos(), w->Form1.pos());

        // Shift held: the drag ends and nothing moves.
        QMouseEvent shifted(QEvent::MouseMove, QPointF(grip + QPoint(60, 60)),
                            w->Form1.mapToGlobal(QPointF(grip + QPoint(60, 60))), Qt::NoButton,
                            Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(&w->Form1, &shifted);
        QCOMPARE(w->Form1.pos(), before + QPoint(30, 20));
        QTest::mouseRelease(&w->Form1, Qt::LeftButton, {}, grip);
    }
};

} // namespace pomble

QTEST_MAIN(pomble::WindowShapeTest)
#include "tst_windowshape.moc"

// The start as the program makes it: the splash is drawn on the event loop, and only then,
// after its paint has gone to the screen, are the game's windows made and shown.

#include "../players/TestHome.h"
#include "BoardSurface.h"
#include "ErrorReportingApplication.h"
#include "StartUp.h"
#include "UserDialogs.h"

#include <QApplication>
#include <QtTest>

namespace pomble {

namespace {

QWidget *splash()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("FormCzolowka"))
            return w;
    return nullptr;
}

bool mainWindowMade()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<TForm1 *>(w))
            return true;
    return false;
}

// Sees the splash's paints, and may keep them from it.
class SplashWatch : public QObject {
public:
    bool swallow = false;
    int paints = 0;
    // Queued when a paint began: delivered before the windows are made only when they are
    // made after the paint has returned to the loop.
    bool afterPaint = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == splash()) {
            ++paints;
            QMetaObject::invokeMethod(
                this, [this] { afterPaint = true; }, Qt::QueuedConnection);
            return swallow;
        }
        return false;
    }
};

} // namespace

class StartUpTest : public QObject {
    Q_OBJECT

    // What the start had done when it handed over the windows.
    struct Seen {
        std::unique_ptr<GameWindows> windows;
        QString fault;
        int paints = -1;
        bool splashShown = true;
        bool afterPaint = false;
    };
    std::shared_ptr<Seen> seen;
    std::unique_ptr<SplashWatch> watch;

    void start()
    {
        seen = std::make_shared<Seen>();
        startGame(
            [s = seen, w = watch.get()](std::unique_ptr<GameWindows> windows) {
                s->paints = w->paints;
                s->splashShown = splash() && splash()->isVisible();
                s->afterPaint = w->afterPaint;
                s->windows = std::move(windows);
            },
            [s = seen](const QString &fault) { s->fault = fault; });
    }

private slots:
    void initTestCase()
    {
        QDir().mkpath(qEnvironmentVariable("XDG_DATA_HOME") + "/Pomble");
        ErrorReportingApplication::setReporter([](const QString &text) { QFAIL(qPrintable(text)); });
        UserDialogs::setAskHandler(
            [](const QString &, const QString &, UserDialogs::Buttons) { return false; });
    }
    void init()
    {
        watch = std::make_unique<SplashWatch>();
        qApp->installEventFilter(watch.get());
    }
    void cleanup()
    {
        // The start's own steps may hold on to what they saw a little longer.
        if (seen)
            seen->windows.reset();
        seen.reset();
        QTRY_VERIFY(!splash());
        watch.reset();
    }

    void theSplashIsDrawnBeforeTheWindowsAreMade()
    {
        start();
        // The start returns at once with only the splash on screen.
        QVERIFY(splash() && splash()->isVisible());
        QVERIFY(!mainWindowMade());
        QTRY_VERIFY(seen->windows || !seen->fault.isEmpty());
        QCOMPARE(seen->fault, QString());
        QVERIFY(seen->paints >= 1);
        QVERIFY(seen->afterPaint);
        QVERIFY(!seen->splashShown);
        QVERIFY(seen->windows->Form1.isVisible());
        QVERIFY(seen->windows->FormUser.isVisible());
        // The first drawing comes on its timer as before.
        QTRY_VERIFY(seen->windows->Form1.surface()->isVisibleTo(&seen->windows->Form1));
    }

    // A start that fails says why, and leaves no window behind (the program then ends).
    void aFailedStartSaysWhy()
    {
        const QString registry = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Pomble/registry.reg";
        QFile::remove(registry);
        QVERIFY(QDir().mkpath(registry + "/inside")); // a folder where the file should be
        start();
        QTRY_VERIFY(seen->windows || !seen->fault.isEmpty());
        QDir(registry).removeRecursively();
        QVERIFY(!seen->windows);
        QVERIFY2(seen->fault.contains("registry.reg"), qPrintable(seen->fault));
        QVERIFY(!mainWindowMade());
    }

    // A window system that never shows the splash does not keep the game from starting.
    void aSplashNeverDrawnHoldsNothingUp()
    {
        watch->swallow = true;
        start();
        QTRY_VERIFY(seen->windows || !seen->fault.isEmpty());
        QCOMPARE(seen->fault, QString());
        QVERIFY(!seen->splashShown);
        QVERIFY(seen->windows->Form1.isVisible());
    }
};

} // namespace pomble

POMBLE_TEST_MAIN(pomble::StartUpTest, pomble::ErrorReportingApplication)
#include "tst_startup.moc"

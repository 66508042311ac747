#include "StartUp.h"

#include "ErrorReportingApplication.h"
#include "ProgramTranslation.h"
#include "TFormCzolowka.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace pomble {

std::unique_ptr<ErrorReportingApplication> makeGameApplication(int &argc, char **argv)
{
    // A resting pointer redraws a few cells of the board fifty times a second. Through shared
    // memory Qt waits for a round trip to the X server before each such paint; sending the
    // small area over the connection costs less. A user's own setting is kept.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    auto app = std::make_unique<ErrorReportingApplication>(argc, argv);
    app->setApplicationName(QStringLiteral("Pomble"));
    app->setDesktopFileName(QStringLiteral("pl.pomble.Pomble"));
    // Until the main window names it from its title label; a fault at start-up needs it too.
    app->setApplicationDisplayName(QStringLiteral("Super POMBLER V3.0"));
    pomble::InstallProgramTranslation(*app);
    // Qt splits a window-sized picture's conversion over a thread per core, each with a stack
    // and a heap of its own; for pictures of this size two threads are as quick.
    QThreadPool::globalInstance()->setMaxThreadCount(std::min(2, QThread::idealThreadCount()));
    return app;
}

namespace {

pomble::ProgramFolders foldersFor(const QString &shared, const QString &user)
{
    if (shared.isEmpty())
        return pomble::FoldersOf(QCoreApplication::applicationDirPath());
    return {shared, user.isEmpty() ? shared : user};
}

void centreOnScreen(QWidget &w)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        w.move(screen->availableGeometry().center() - QPoint(w.width() / 2, w.height() / 2));
}

} // namespace

GameWindows::GameWindows(const QString &sharedFolder, const QString &userFolder)
    : FrmSet(Form1, foldersFor(sharedFolder, userFolder)), FormUser(Form1)
{
    Form1.setSettingsWindow(&FrmSet);
    Form1.setInfoWindow(&FormInfo);
    Form1.setPlayerWindow(&FormUser);
}

GameWindows::~GameWindows()
{
    Form1.setPlayerWindow(nullptr);
    Form1.setInfoWindow(nullptr);
    Form1.setSettingsWindow(nullptr);
}

namespace {

std::unique_ptr<GameWindows> openWindows()
{
    auto w = std::make_unique<GameWindows>();
    for (QWidget *window : {static_cast<QWidget *>(&w->Form1), static_cast<QWidget *>(&w->FrmSet),
                            static_cast<QWidget *>(&w->FormUser)})
        centreOnScreen(*window);
    w->FrmSet.FormCreate();
    // Choosing the last player loads that player's game, so the first board exists before
    // the main window is shown; the player window is shown on top of it.
    w->FormUser.FormCreate();
    w->FormUser.show();
    w->FormInfo.versionLabel()->setText(QStringLiteral("3.0"));
    w->FormInfo.versionLabel()->adjustSize();
    w->Form1.enableZmienGraf();
    w->Form1.show();
    w->Form1.activateWindow();
    QTimer::singleShot(0, &w->Form1, &TForm1::showPendingNotices);
    return w;
}

// A window system that never shows the splash does not hold the game up for longer.
constexpr int SplashUnseenMs = 1000;

} // namespace

void startGame(GameStarted started, GameStartFailed failed)
{
    auto *splash = new TFormCzolowka;
    centreOnScreen(*splash);
    auto done = std::make_shared<bool>(false);
    auto next = [splash, done, started = std::move(started), failed = std::move(failed)] {
        if (std::exchange(*done, true))
            return;
        splash->hide();
        splash->deleteLater();
        std::unique_ptr<GameWindows> w;
        try {
            w = openWindows();
        } catch (const std::exception &e) {
            failed(QString::fromUtf8(e.what()));
            return;
        }
        started(std::move(w));
    };
    // Queued, so the windows are made after the drawn splash has gone to the screen, not
    // inside its paint.
    QObject::connect(splash, &TFormCzolowka::painted, splash, next, Qt::QueuedConnection);
    QTimer::singleShot(SplashUnseenMs, splash, next);
    splash->show();
}

} // namespace pomble

#include "StartUp.h"

#include "TFormCzolowka.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace pomble {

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

std::unique_ptr<GameWindows> startGame()
{
    {
        TFormCzolowka splash;
        centreOnScreen(splash);
        splash.show();
        splash.repaint();
        QCoreApplication::processEvents();
    }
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

} // namespace pomble

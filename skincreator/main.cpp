#include "ErrorReportingApplication.h"
#include "ProgramFolders.h"
#include "ProgramTranslation.h"
#include "ScreenFit.h"
#include "TFormEdytor.h"

#include <QScreen>
#include <QTimer>

using namespace pomble;

int main(int argc, char *argv[])
{
    ErrorReportingApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Pomble - Skin Creator 1.0"));
    app.setDesktopFileName(QStringLiteral("pl.pomble.PombleSkinCreator"));
    app.setApplicationDisplayName(QStringLiteral("Pomble - Skin Creator 1.0"));
    pomble::InstallProgramTranslation(app);
    const pomble::ProgramFolders folders = pomble::FoldersOf(QCoreApplication::applicationDirPath());
    TFormEdytor window(folders.Shared, folders.User);
    const QSize designed = window.size();
    pomble::fitWindowToScreen(window, designed);
    window.show();
    // The window manager's frame is known once the window is on screen.
    QTimer::singleShot(100, &window, [&window, designed] {
        if (window.screen() && !window.screen()->availableGeometry().contains(window.frameGeometry()))
            pomble::fitWindowToScreen(window, designed);
    });
    return app.exec();
}

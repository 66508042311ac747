#include "ErrorReportingApplication.h"
#include "ProgramFolders.h"
#include "ProgramTranslation.h"
#include "TFormEdytor.h"

#include <QScreen>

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
    if (QScreen *screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}

#include "ErrorReportingApplication.h"
#include "ProgramTranslation.h"
#include "TFormEdytor.h"

#include <QDir>
#include <QScreen>

int main(int argc, char *argv[])
{
    ErrorReportingApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Pomble - Skin Creator 1.0"));
    app.setApplicationDisplayName(QStringLiteral("Pomble - Skin Creator 1.0"));
    pomble::InstallProgramTranslation(app);
    TFormEdytor window(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    if (QScreen *screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}

#include "ErrorReportingApplication.h"
#include "ProgramTranslation.h"
#include "StartUp.h"

int main(int argc, char **argv)
{
    ErrorReportingApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Pomble"));
    pomble::InstallProgramTranslation(app);
    std::unique_ptr<GameWindows> windows;
    try {
        windows = startGame();
    } catch (const std::exception &e) {
        ErrorReportingApplication::reportError(QString::fromUtf8(e.what()));
        return 1;
    }
    return app.exec();
}

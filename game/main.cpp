#include "ErrorReportingApplication.h"
#include "ProgramTranslation.h"
#include "StartUp.h"

#include <QThreadPool>
#include <algorithm>

using namespace pomble;

int main(int argc, char **argv)
{
    // A resting pointer redraws a few cells of the board fifty times a second. Through shared
    // memory Qt waits for a round trip to the X server before each such paint; sending the
    // small area over the connection costs less. A user's own setting is kept.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    ErrorReportingApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Pomble"));
    app.setDesktopFileName(QStringLiteral("pl.pomble.Pomble"));
    // Until the main window names it from its title label; a fault at start-up needs it too.
    app.setApplicationDisplayName(QStringLiteral("Super POMBLER V3.0"));
    pomble::InstallProgramTranslation(app);
    // Qt splits a window-sized picture's conversion over a thread per core, each with a stack
    // and a heap of its own; for pictures of this size two threads are as quick.
    QThreadPool::globalInstance()->setMaxThreadCount(std::min(2, QThread::idealThreadCount()));
    std::unique_ptr<GameWindows> windows;
    startGame([&windows](std::unique_ptr<GameWindows> started) { windows = std::move(started); },
              [](const QString &fault) {
                  ErrorReportingApplication::reportError(fault);
                  QCoreApplication::exit(1);
              });
    return app.exec();
}

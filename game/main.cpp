#include "ErrorReportingApplication.h"
#include "StartUp.h"

using namespace pomble;

int main(int argc, char **argv)
{
    const auto app = makeGameApplication(argc, argv);
    std::unique_ptr<GameWindows> windows;
    startGame([&windows](std::unique_ptr<GameWindows> started) { windows = std::move(started); },
              [](const QString &fault) {
                  ErrorReportingApplication::reportError(fault);
                  QCoreApplication::exit(1);
              });
    return app->exec();
}

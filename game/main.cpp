#include "ErrorReportingApplication.h"
#include "StartUp.h"

int main(int argc, char **argv)
{
    ErrorReportingApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Pomble"));
    const auto windows = startGame();
    return app.exec();
}

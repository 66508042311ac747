#include "ErrorReportingApplication.h"
#include "TForm1.h"

int main(int argc, char **argv)
{
    ErrorReportingApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Pomble"));

    TForm1 form;
    // No player has been chosen yet, so the first board is a new game at the medium level.
    form.game().BtnLevelClick(2, false);
    form.game().Restart();
    form.enableZmienGraf();
    form.show();
    form.activateWindow();
    return app.exec();
}

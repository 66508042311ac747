#include "FuzzSupport.h"

#include "ErrorReportingApplication.h"
#include "UserDialogs.h"

#include <QApplication>

namespace pomble {

namespace fuzz {

void ensureApplication()
{
    static QApplication *app = nullptr;
    if (app)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
    ErrorReportingApplication::setReporter([](const QString &) {});
    UserDialogs::setAskHandler([](const QString &, const QString &, UserDialogs::Buttons) { return false; });
    UserDialogs::setOpenHandler([](const QString &) {});
}

} // namespace fuzz

} // namespace pomble

#pragma once
// The application's general error report: an operation that fails throws, and whatever
// reaches the event loop is shown in a message box while the program goes on.

#include <QApplication>

namespace pomble {

class ErrorReportingApplication : public QApplication {
public:
    ErrorReportingApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    // Shows the text as the program's error box (tests replace it to collect the texts).
    static void reportError(const QString &text);
    using Reporter = void (*)(const QString &);
    static void setReporter(Reporter reporter);
};

} // namespace pomble

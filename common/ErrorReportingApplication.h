#pragma once
// The application's general error report: an operation that fails throws, and whatever
// reaches the event loop is shown in a message box while the program goes on.

#include <QApplication>

#include <utility>

namespace pomble {

class ErrorReportingApplication : public QApplication {
public:
    ErrorReportingApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    // Shows the text as the program's error box (tests replace it to collect the texts).
    static void reportError(const QString &text);
    using Reporter = void (*)(const QString &);
    static void setReporter(Reporter reporter);
    // Inside a catch block: the text of the exception being handled, and showing it as the
    // error report does.
    static QString currentExceptionText();
    static void reportCurrentException() { reportError(currentExceptionText()); }
};

// Runs a slot's body and shows whatever it throws in the error box there: an exception that
// goes back into the signal that called the slot is undefined in Qt.
template <class Body>
void ReportingErrors(Body &&body)
{
    try {
        std::forward<Body>(body)();
    } catch (...) {
        ErrorReportingApplication::reportCurrentException();
    }
}

// The same as a slot to connect; the signal's arguments are not passed on.
template <class Body>
auto ReportingSlot(Body body)
{
    return [body = std::move(body)](auto &&...) { ReportingErrors(body); };
}

} // namespace pomble

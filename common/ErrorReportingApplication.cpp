#include "ErrorReportingApplication.h"

#include "GameMessageBox.h"

#include <exception>

#include <QCoreApplication>

namespace pomble {

namespace {

void showBox(const QString &text)
{
    using A = GameMessageBox::Answer;
    GameMessageBox(GameMessageBox::ownerFor(nullptr), GameMessageBox::programTitle(), text, {A::Ok}, A::Ok)
        .ask();
}

ErrorReportingApplication::Reporter currentReporter = showBox;

} // namespace

ErrorReportingApplication::ErrorReportingApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool ErrorReportingApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException();
    }
    return false;
}

QString ErrorReportingApplication::currentExceptionText()
{
    try {
        throw;
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QCoreApplication::translate("ErrorReportingApplication", "Nieznany błąd.");
    }
}

void ErrorReportingApplication::reportError(const QString &text) { currentReporter(text); }

void ErrorReportingApplication::setReporter(Reporter reporter)
{
    currentReporter = reporter ? reporter : showBox;
}

} // namespace pomble

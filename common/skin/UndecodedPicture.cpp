#include "UndecodedPicture.h"

#include "ErrorReportingApplication.h"

#include <QCoreApplication>
#include <QSet>
#include <QTimer>

namespace pomble::skin {

void ReportUndecodedPicture(const QString &file, const QString &message)
{
    static QSet<QString> reported;
    if (message.isEmpty() || reported.contains(file))
        return;
    reported.insert(file);
    // A modal box opened inside a paint would run the event loop in the middle of it.
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [message] { ErrorReportingApplication::reportError(message); });
}

} // namespace pomble::skin

#pragma once
// A skin's picture that passed the check of its header at apply but does not decode when it
// is first needed, which is while a window paints.

#include <QString>

namespace pomble::skin {

// Shows `message` through the application's error report once the event loop runs again
// (never inside the paint that found the fault), once per file for the whole run.
void ReportUndecodedPicture(const QString &file, const QString &message);

} // namespace pomble::skin

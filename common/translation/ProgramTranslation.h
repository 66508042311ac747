#pragma once
// The programs' texts are written in Polish; on a system whose language is not Polish
// they come from the embedded English translation.

class QCoreApplication;

namespace pomble {

// True when the system's language is Polish, by the rule that also picks the pictures.
bool SystemSpeaksPolish();

// Installs the English translation into `app` unless the system speaks Polish. Call it
// before any window is made: texts are looked up as the windows build themselves.
void InstallProgramTranslation(QCoreApplication &app);

} // namespace pomble

#pragma once
// The programs' texts are written in Polish; on a system whose language is not Polish
// they come from the embedded English translation.

#include <QString>

class QCoreApplication;

namespace pomble {

// True when the system's language is Polish, by the rule that also picks the pictures.
bool SystemSpeaksPolish();

// The English variant of a built-in picture (its name with "En" before ".png") unless the
// system speaks Polish or there is none.
QString LocalisedPicture(const QString &polishPicture);

// Installs the English translation into `app` unless the system speaks Polish. Call it
// before any window is made: texts are looked up as the windows build themselves.
void InstallProgramTranslation(QCoreApplication &app);

// The language the program's texts are shown in: "en" once the English translation is
// installed, else "pl". Skins' pictures in a language, and the score server's answers, follow it.
QString ProgramLanguage();

} // namespace pomble

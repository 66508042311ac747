#include "ProgramTranslation.h"

#include "CountryList.h"

#include <QCoreApplication>
#include <QTranslator>

namespace pomble {

bool SystemSpeaksPolish() { return SystemLanguageAbbreviation() == QLatin1String("PL"); }

void InstallProgramTranslation(QCoreApplication &app)
{
    if (SystemSpeaksPolish())
        return;
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral(":/translations/pomble_en.qm")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace pomble

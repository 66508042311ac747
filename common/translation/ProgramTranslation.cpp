#include "ProgramTranslation.h"

#include "CountryList.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

namespace pomble {

namespace {
bool englishInstalled = false;
} // namespace

bool SystemSpeaksPolish() { return SystemLanguageAbbreviation() == QLatin1String("PL"); }

QString LocalisedPicture(const QString &polishPicture)
{
    if (SystemSpeaksPolish() || !polishPicture.endsWith(QLatin1String(".png")))
        return polishPicture;
    const QString english = polishPicture.chopped(4) + QStringLiteral("En.png");
    return QFile::exists(english) ? english : polishPicture;
}

void InstallProgramTranslation(QCoreApplication &app)
{
    if (SystemSpeaksPolish())
        return;
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral(":/translations/pomble_en.qm")) &&
        QCoreApplication::installTranslator(translator))
        englishInstalled = true;
    else
        delete translator;
}

QString ProgramLanguage() { return englishInstalled ? QStringLiteral("en") : QStringLiteral("pl"); }

} // namespace pomble

#include "CountryList.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace pomble {

namespace {

std::vector<TCountry> readCountryList()
{
    std::vector<TCountry> rows;
    QFile file(QStringLiteral(":/countries/countries.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    rows.reserve(lines.size());
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList fields = line.split(QLatin1Char(';'));
        if (fields.size() != 4)
            continue;
        rows.push_back({fields[0], fields[1], fields[2], fields[3].toInt()});
    }
    return rows;
}

} // namespace

const std::vector<TCountry> &CountryList()
{
    static const std::vector<TCountry> rows = readCountryList();
    return rows;
}

int CountryIndexOf(const QString &code)
{
    const QString wanted = code.toLower();
    const auto &rows = CountryList();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Alpha2.toLower() == wanted)
            return int(i);
    }
    return 0;
}

QImage flag(int index)
{
    const auto &rows = CountryList();
    if (index >= 0 && std::size_t(index) < rows.size()) {
        QImage image(QStringLiteral(":/flags/%1.png").arg(rows[std::size_t(index)].Alpha2.toLower()));
        if (!image.isNull())
            return image;
    }
    QImage blank(FlagWidth, FlagHeight, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    return blank;
}

QImage flagFor(const QString &code) { return flag(CountryIndexOf(code)); }

QString SystemLanguageAbbreviation()
{
    return QLocale::languageToCode(QLocale::system().language()).left(2).toUpper();
}

int CountryIndexForTerritory(const QString &twoLetters)
{
    const auto &rows = CountryList();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Alpha2.toUpper() == twoLetters)
            return int(i);
    }
    return int(rows.size()) - 1;
}

int CountryIndexForLocaleName(const QString &name)
{
    // "language_TERRITORY.codeset@modifier", or "language-Script-REGION" as BCP 47 writes it.
    const QString bare = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    const QStringList parts = bare.split(QRegularExpression(QStringLiteral("[_-]")));
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QLocale::Territory territory = QLocale::codeToTerritory(parts.at(i));
        if (parts.at(i).size() == 2 && territory != QLocale::AnyTerritory)
            return CountryIndexForTerritory(QLocale::territoryToCode(territory).toUpper());
    }
    return CountryIndexForTerritory(QString());
}

int DefaultCountryIndex()
{
    // The name QLocale::system() is made from on Linux; LC_ALL beats LC_MESSAGES beats LANG.
    QString name;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (name.isEmpty())
            name = qEnvironmentVariable(variable);
    return CountryIndexForLocaleName(name);
}

} // namespace pomble

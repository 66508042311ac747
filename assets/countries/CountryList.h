#pragma once
// The countries a player can pick, in the order of the country drop-down list, with their
// 18 x 12 flags. List index = flag index.

#include <QImage>
#include <QString>

#include <vector>

namespace pomble {

struct TCountry {
    QString Name;   // display name, also what the registry's "ECountry" holds
    QString Alpha2; // upper case, as stored ("PL")
    QString Alpha3;
    int Numeric = 0;
};

constexpr int FlagWidth = 18;
constexpr int FlagHeight = 12;

// The 246 rows, read once from ":/countries/countries.txt".
const std::vector<TCountry> &CountryList();

// Index of the row whose alpha-2 code equals code (case-blind); 0 for a code not in the list.
int CountryIndexOf(const QString &code);

// The flag of row index, 18 x 12 with a transparent margin; a transparent picture of that
// size for an index outside the list.
QImage flag(int index);
// flag(CountryIndexOf(code)).
QImage flagFor(const QString &code);

// The first two letters of the system locale's language code, upper case ("PL").
QString SystemLanguageAbbreviation();
// The row whose upper-case alpha-2 code equals the two letters, else the last row
// (Zimbabwe, 245).
int CountryIndexForTerritory(const QString &twoLetters);
// The row of the country a locale's name gives ("en_US.UTF-8", "sr_RS@latin", "pt-BR"); else
// the last row, also for names that give none: "C", "POSIX", a bare language ("en"). The
// country is read from the name itself: QLocale("en_PL") would make it the United States.
int CountryIndexForLocaleName(const QString &name);
// The row of the system locale's country, for a new player.
int DefaultCountryIndex();

} // namespace pomble

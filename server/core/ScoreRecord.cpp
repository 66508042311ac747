#include "ScoreRecord.h"

#include "Countries.h"
#include "Photo.h"
#include "Text.h"

#include <vector>

namespace pomble::server {

namespace {

constexpr std::size_t FieldCount = 11;
constexpr std::size_t MaxCountryNameBytes = 200;

std::vector<std::string_view> splitFields(std::string_view record)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (fields.size() <= FieldCount) {
        const auto bar = record.find('|', start);
        if (bar == std::string_view::npos) {
            fields.push_back(record.substr(start));
            break;
        }
        fields.push_back(record.substr(start, bar - start));
        start = bar + 1;
    }
    return fields;
}

// A whole number 0..2^31-1 in plain decimal; -1 otherwise.
std::int64_t readScore(std::string_view text)
{
    if (!isDigits(text) || text.size() > 10)
        return -1;
    std::int64_t v = 0;
    for (const char c : text)
        v = v * 10 + (c - '0');
    return v <= 2147483647 ? v : -1;
}

// Two's complement of what the game computes in 32 bits.
std::int32_t checkA(std::int64_t score)
{
    return static_cast<std::int32_t>(~(static_cast<std::uint32_t>(score) << 4));
}

std::int32_t checkB(std::int64_t score)
{
    return static_cast<std::int32_t>(~(static_cast<std::uint32_t>(score) * 8u));
}

Refusal refuse(Language language, int colours, const char *polish, const char *english)
{
    if (language == Language::English)
        return {"Score (" + std::to_string(colours) + " balls) refused: " + english};
    return {"Wynik (" + std::to_string(colours) + " kulek) odrzucony: " + polish};
}

} // namespace

int levelForColours(int colours)
{
    switch (colours) {
    case 7: return 0;
    case 5: return 1;
    case 3: return 2;
    default: return -1;
    }
}

std::variant<ScoreEntry, Refusal> parseScoreRecord(std::string_view record, int colours, Language language)
{
    const auto f = splitFields(record);
    if (f.size() != FieldCount)
        return refuse(language, colours, "zapis musi mieć 11 pól rozdzielonych znakiem \"|\".",
                      "the record must have 11 fields separated by \"|\".");

    ScoreEntry e;
    e.score = readScore(f[0]);
    if (e.score < 0)
        return refuse(language, colours, "liczba punktów musi być liczbą całkowitą od 0 do 2147483647.",
                      "the score must be a whole number from 0 to 2147483647.");

    e.level = levelForColours(colours);
    if (f[1].size() != 1 || f[1][0] - '0' != e.level)
        return refuse(language, colours, "poziom gry nie zgadza się z liczbą kulek.",
                      "the game level does not match the number of balls.");

    if (f[2] != "3.0")
        return refuse(language, colours, "nieobsługiwana wersja gry (potrzebna 3.0).",
                      "unsupported game version (3.0 needed).");

    if (f[3].size() > MaxCountryNameBytes || hasControlCharacter(f[3]))
        return refuse(language, colours, "nieprawidłowa nazwa kraju.", "invalid country name.");
    const Country *country = findCountry(f[4]);
    if (!country || f[4].size() != 2)
        return refuse(language, colours, "nieznany kod kraju.", "unknown country code.");
    e.country = country->code;

    const std::size_t nameLength = utf8Length(f[5]);
    if (nameLength < 1 || nameLength > MaxNameCharacters || hasControlCharacter(f[5]))
        return refuse(language, colours, "imię musi mieć od 1 do 40 znaków, bez znaków sterujących.",
                      "the name must have 1 to 40 characters, without control characters.");
    if (isAllInvisible(f[5]))
        return refuse(language, colours, "imię musi mieć przynajmniej jeden widoczny znak.",
                      "the name must have at least one visible character.");
    if (hasBidiControl(f[5]))
        return refuse(language, colours, "imię nie może zawierać znaków zmieniających kierunek pisma.",
                      "the name must not hold characters that change the writing direction.");
    e.name = std::string(f[5]);

    if (f[6].size() != 4 || !isDigits(f[6]))
        return refuse(language, colours, "rok urodzenia musi mieć cztery cyfry.",
                      "the year of birth must have four digits.");
    e.year = std::string(f[6]);

    if (f[7] != std::to_string(checkA(e.score)) || f[8] != std::to_string(checkB(e.score)))
        return refuse(language, colours, "sumy kontrolne nie zgadzają się z liczbą punktów.",
                      "the check values do not match the score.");

    const auto jpeg = decodeHex(f[10]);
    if (!jpeg)
        return refuse(language, colours,
                      "zdjęcie musi być zapisem szesnastkowym parzystej długości, najwyżej 64 KiB.",
                      "the photo must be hexadecimal text of even length, at most 64 KiB.");
    auto photo = reencodeJpeg(*jpeg);
    if (!photo)
        return refuse(language, colours,
                      "zdjęcie nie jest obrazem JPEG o rozmiarze najwyżej 80 x 80 punktów.",
                      "the photo is not a JPEG picture of at most 80 x 80 pixels.");
    e.photo = std::move(*photo);
    return e;
}

} // namespace pomble::server

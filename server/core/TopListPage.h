#pragma once
// The top-list web page: the best hundred of a level, in Polish or English, looking like the game.

#include "ScoreStore.h"
#include "Text.h"

#include <string>
#include <vector>

namespace pomble::server {

constexpr int TopListRows = 100;

// What the address asks for.
struct TopListQuery {
    int level = 0;
    std::string ownCountry;  // the player's country, lower case; empty when unknown
    std::string shown;       // the country listed; empty for the whole world
    bool provenOnly = false; // only scores whose game was replayed
};

// The day's board's list beside the all-time one.
struct DailyRows {
    std::string day; // "2027-01-02"
    std::vector<ListedScore> rows;
};

// From "country", "level", "filter" ("all" for the whole world) and "proven" ("1": proven
// scores only); the list starts at the player's own country. Unknown values fall back to
// level 0, the whole world and every score.
TopListQuery topListQuery(const std::string &country, const std::string &level, const std::string &filter,
                          bool hasFilter, const std::string &proven = std::string());

using PageLanguage = Language;

inline PageLanguage pageLanguage(const std::string &acceptLanguage) { return languageFor(acceptLanguage); }

// Rows best first, already limited to the shown country (and to proven scores). A proven
// row's badge opens its game's replay (replayPomble.php, drawn by the page's script).
std::string topListPage(const TopListQuery &query, const std::vector<ListedScore> &rows,
                        PageLanguage language = PageLanguage::Polish, const DailyRows *daily = nullptr);

// Scripts only from our own files, nothing inline; pictures, styles and fonts from us alone.
extern const char *const TopListSecurityPolicy;

} // namespace pomble::server

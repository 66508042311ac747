#include "TopListPage.h"

#include "Countries.h"
#include "Places.h"
#include "Text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace pomble::server {

const char *const TopListSecurityPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; font-src 'self'; "
    "form-action 'self'; base-uri 'none'; frame-ancestors 'none'";

namespace {

// Every text of the page in one language.
struct PageTexts {
    const char *htmlLang;
    const char *levelNames[3];
    const char *world;
    const char *ownCountry; // after the country's name in the filter
    const char *countryLabel;
    const char *show;
    const char *empty;
    const char *tableHead;
    const char *title;
    const char *subtitle;
    const char *levelsLabel;
    const char *best;
    const char *footer;
};

const PageTexts Polish{
    "pl",
    {"7 kulek", "5 kulek", "3 kulki"},
    "Cały świat",
    " (Twój kraj)",
    "Kraj:",
    "Pokaż",
    "Nikt jeszcze nie wysłał tu wyniku. Zagraj i bądź pierwszy!",
    "<th class=\"place\">Miejsce</th><th class=\"pic\">Zdjęcie</th>"
    "<th class=\"name\">Gracz</th><th class=\"country\">Kraj</th><th class=\"score\">Punkty</th>",
    "Top Lista",
    "Internetowa Top Lista",
    "Poziom gry",
    " – najlepsza setka, ",
    "Wyślij swoje wyniki z gry: Ustawienia → „Wyślij moje wyniki na Top Liste Internetową!”",
};

const PageTexts English{
    "en",
    {"7 colours", "5 colours", "3 colours"},
    "Whole world",
    " (your country)",
    "Country:",
    "Show",
    "Nobody has sent a score here yet. Play and be the first!",
    "<th class=\"place\">Place</th><th class=\"pic\">Photo</th>"
    "<th class=\"name\">Player</th><th class=\"country\">Country</th><th class=\"score\">Score</th>",
    "Top List",
    "Internet Top List",
    "Game level",
    " – the best hundred, ",
    "Send your scores from the game: Settings → “Send my scores to the Internet Top List!”",
};

const PageTexts &textsFor(PageLanguage language)
{
    return language == PageLanguage::English ? English : Polish;
}

const std::vector<const Country *> &countriesByEnglishName()
{
    static const std::vector<const Country *> sorted = [] {
        std::vector<const Country *> all;
        for (const Country &c : countries())
            all.push_back(&c);
        std::stable_sort(all.begin(), all.end(),
                         [](const Country *a, const Country *b) { return a->name < b->name; });
        return all;
    }();
    return sorted;
}

std::string link(const TopListQuery &q, int level, const std::string &shown)
{
    std::string href = "toplistPomble.php?country=" + q.ownCountry + "&amp;level=" + std::to_string(level);
    if (shown != q.ownCountry || q.ownCountry.empty())
        href += "&amp;filter=" + (shown.empty() ? std::string("all") : shown);
    return href;
}

std::string countryName(const std::string &code, PageLanguage language)
{
    const Country *c = findCountry(code);
    return c ? (language == PageLanguage::English ? c->name : c->polishName) : code;
}

// 1234567 as "1 234 567", with no-break spaces.
std::string groupedScore(std::int64_t score)
{
    const std::string digits = std::to_string(score);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += "\xC2\xA0";
        out += digits[i];
    }
    return out;
}

void appendFilter(std::string &out, const TopListQuery &q, PageLanguage language)
{
    const PageTexts &t = textsFor(language);
    out += "<form class=\"filter\" method=\"get\" action=\"toplistPomble.php\">\n";
    out += "<input type=\"hidden\" name=\"country\" value=\"" + htmlEscape(q.ownCountry) + "\">\n";
    out += "<input type=\"hidden\" name=\"level\" value=\"" + std::to_string(q.level) + "\">\n";
    out += "<a class=\"chip" + std::string(q.shown.empty() ? " active\" aria-current=\"true" : "") +
           "\" href=\"" + link(q, q.level, std::string()) + "\">" + t.world + "</a>\n";
    if (!q.ownCountry.empty()) {
        out += "<a class=\"chip own" +
               std::string(q.shown == q.ownCountry ? " active\" aria-current=\"true" : "") + "\" href=\"" +
               link(q, q.level, q.ownCountry) + "\"><img class=\"flag\" src=\"static/flags/" + q.ownCountry +
               ".png\" alt=\"\" width=\"18\" height=\"12\">" +
               htmlEscape(countryName(q.ownCountry, language)) + "</a>\n";
    }
    out += "<label for=\"filter\">" + std::string(t.countryLabel) +
           "</label>\n<select id=\"filter\" name=\"filter\">\n";
    out += "<option value=\"all\"" + std::string(q.shown.empty() ? " selected" : "") + ">" + t.world +
           "</option>\n";
    if (!q.ownCountry.empty()) {
        out += "<option value=\"" + q.ownCountry + "\" class=\"own\"" +
               (q.shown == q.ownCountry ? " selected" : "") + ">" +
               htmlEscape(countryName(q.ownCountry, language)) + t.ownCountry + "</option>\n";
    }
    const bool english = language == PageLanguage::English;
    for (const Country *c : english ? countriesByEnglishName() : countriesByPolishName()) {
        if (c->code == q.ownCountry)
            continue;
        out += "<option value=\"" + c->code + "\"" + (q.shown == c->code ? " selected" : "") + ">" +
               htmlEscape(english ? c->name : c->polishName) + "</option>\n";
    }
    out += "</select>\n<button type=\"submit\">" + std::string(t.show) + "</button>\n</form>\n";
}

void appendRows(std::string &out, const TopListQuery &q, const std::vector<ListedScore> &given,
                PageLanguage language)
{
    const PageTexts &t = textsFor(language);
    std::vector<ListedScore> rows(given.begin(),
                                  given.begin() + std::min<std::size_t>(given.size(), TopListRows));
    assignPlaces(rows);
    if (rows.empty()) {
        out += "<p class=\"empty\">" + std::string(t.empty) + "</p>\n";
        return;
    }
    out += "<table class=\"scores\">\n<thead><tr>" + std::string(t.tableHead) + "</tr></thead>\n<tbody>\n";
    for (const ListedScore &r : rows) {
        const bool own = q.shown.empty() && !q.ownCountry.empty() && r.country == q.ownCountry;
        const int medal = r.place <= 3 ? int(r.place) : 0;
        out += own ? "<tr class=\"own\">" : "<tr>";
        out += "<td class=\"place\"><span class=\"ball";
        if (medal)
            out += " medal" + std::to_string(medal);
        out += "\">" + std::to_string(r.place) + "</span></td>";
        out += "<td class=\"pic\"><img class=\"photo\" src=\"photo.php?id=" + std::to_string(r.id) +
               "\" alt=\"\" width=\"40\" height=\"40\" loading=\"lazy\"></td>";
        out += "<td class=\"name\">" + htmlEscape(r.name) + "</td>";
        const std::string country = htmlEscape(countryName(r.country, language));
        out += "<td class=\"country\"><img class=\"flag\" src=\"static/flags/" + htmlEscape(r.country) +
               ".png\" alt=\"\" width=\"18\" height=\"12\" title=\"" + country + "\"><span class=\"cname\">" +
               country + "</span></td>";
        out += "<td class=\"score\">" + groupedScore(r.score) + "</td></tr>\n";
    }
    out += "</tbody>\n</table>\n";
}

} // namespace

TopListQuery topListQuery(const std::string &country, const std::string &level, const std::string &filter,
                          bool hasFilter)
{
    TopListQuery q;
    if (level == "1")
        q.level = 1;
    else if (level == "2")
        q.level = 2;
    if (const Country *c = findCountry(country); c && country.size() == 2)
        q.ownCountry = c->code;
    if (!hasFilter) {
        q.shown = q.ownCountry;
    } else if (const Country *c = findCountry(filter); c && filter.size() == 2) {
        q.shown = c->code;
    }
    return q;
}

std::string topListPage(const TopListQuery &q, const std::vector<ListedScore> &rows, PageLanguage language)
{
    const PageTexts &t = textsFor(language);
    std::string out;
    out.reserve(64 * 1024);
    const std::string where = q.shown.empty() ? std::string(t.world) : countryName(q.shown, language);
    out += "<!DOCTYPE html>\n<html lang=\"" + std::string(t.htmlLang) +
           "\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    out += "<title>Super POMBLER – " + std::string(t.title) + " – " + t.levelNames[q.level] + " – " +
           htmlEscape(where) + "</title>\n";
    out += "<link rel=\"icon\" href=\"static/ball.svg\" type=\"image/svg+xml\">\n"
           "<link rel=\"stylesheet\" href=\"static/toplist.css\">\n"
           "<script src=\"static/toplist.js\" defer></script>\n</head>\n<body>\n";
    out +=
        "<header class=\"top\">\n<div class=\"balls\" aria-hidden=\"true\"><i class=\"c1\"></i><i class=\"c2\"></i>"
        "<i class=\"c3\"></i><i class=\"c4\"></i><i class=\"c5\"></i><i class=\"c6\"></i><i class=\"c7\"></i></div>\n"
        "<h1>Super POMBLER</h1>\n<p class=\"sub\">" +
        std::string(t.subtitle) + "</p>\n</header>\n";
    out += "<nav class=\"levels\" aria-label=\"" + std::string(t.levelsLabel) + "\">\n";
    for (int level = 0; level < 3; ++level) {
        out += "<a class=\"tab" + std::string(level == q.level ? " active\" aria-current=\"page" : "") +
               "\" href=\"" + link(q, level, q.shown) + "\"><span class=\"token t" + std::to_string(level) +
               "\"></span>" + t.levelNames[level] + "</a>\n";
    }
    out += "</nav>\n<main class=\"panel\">\n";
    appendFilter(out, q, language);
    out += "<h2>" + htmlEscape(where) + t.best + t.levelNames[q.level] + "</h2>\n";
    appendRows(out, q, rows, language);
    out += "</main>\n<footer>" + std::string(t.footer) + "</footer>\n</body>\n</html>\n";
    return out;
}

} // namespace pomble::server

#include "TopListPage.h"

#include "Countries.h"
#include "Places.h"
#include "Text.h"

#include <algorithm>

namespace pomble::server {

const char *const TopListSecurityPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; font-src 'self'; "
    "form-action 'self'; base-uri 'none'; frame-ancestors 'none'";

namespace {

const char *const LevelNames[3] = {"7 kulek", "5 kulek", "3 kulki"};

std::string link(const TopListQuery &q, int level, const std::string &shown)
{
    std::string href = "toplistPomble.php?country=" + q.ownCountry + "&amp;level=" + std::to_string(level);
    if (shown != q.ownCountry || q.ownCountry.empty())
        href += "&amp;filter=" + (shown.empty() ? std::string("all") : shown);
    return href;
}

std::string countryName(const std::string &code)
{
    const Country *c = findCountry(code);
    return c ? c->polishName : code;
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

void appendFilter(std::string &out, const TopListQuery &q)
{
    out += "<form class=\"filter\" method=\"get\" action=\"toplistPomble.php\">\n";
    out += "<input type=\"hidden\" name=\"country\" value=\"" + htmlEscape(q.ownCountry) + "\">\n";
    out += "<input type=\"hidden\" name=\"level\" value=\"" + std::to_string(q.level) + "\">\n";
    out += "<a class=\"chip" + std::string(q.shown.empty() ? " active\" aria-current=\"true" : "") + "\" href=\""
           + link(q, q.level, std::string()) + "\">Cały świat</a>\n";
    if (!q.ownCountry.empty()) {
        out += "<a class=\"chip own" + std::string(q.shown == q.ownCountry ? " active\" aria-current=\"true" : "")
               + "\" href=\"" + link(q, q.level, q.ownCountry) + "\"><img class=\"flag\" src=\"static/flags/"
               + q.ownCountry + ".png\" alt=\"\" width=\"18\" height=\"12\">" + htmlEscape(countryName(q.ownCountry))
               + "</a>\n";
    }
    out += "<label for=\"filter\">Kraj:</label>\n<select id=\"filter\" name=\"filter\">\n";
    out += "<option value=\"all\"" + std::string(q.shown.empty() ? " selected" : "") + ">Cały świat</option>\n";
    if (!q.ownCountry.empty()) {
        out += "<option value=\"" + q.ownCountry + "\" class=\"own\"" + (q.shown == q.ownCountry ? " selected" : "")
               + ">" + htmlEscape(countryName(q.ownCountry)) + " (Twój kraj)</option>\n";
    }
    for (const Country *c : countriesByPolishName()) {
        if (c->code == q.ownCountry)
            continue;
        out += "<option value=\"" + c->code + "\"" + (q.shown == c->code ? " selected" : "") + ">"
               + htmlEscape(c->polishName) + "</option>\n";
    }
    out += "</select>\n<button type=\"submit\">Pokaż</button>\n</form>\n";
}

void appendRows(std::string &out, const TopListQuery &q, const std::vector<ListedScore> &given)
{
    std::vector<ListedScore> rows(given.begin(), given.begin() + std::min<std::size_t>(given.size(), TopListRows));
    assignPlaces(rows);
    if (rows.empty()) {
        out += "<p class=\"empty\">Nikt jeszcze nie wysłał tu wyniku. Zagraj i bądź pierwszy!</p>\n";
        return;
    }
    out += "<table class=\"scores\">\n<thead><tr><th class=\"place\">Miejsce</th><th class=\"pic\">Zdjęcie</th>"
           "<th class=\"name\">Gracz</th><th class=\"country\">Kraj</th><th class=\"score\">Punkty</th></tr></thead>\n<tbody>\n";
    for (const ListedScore &r : rows) {
        const bool own = q.shown.empty() && !q.ownCountry.empty() && r.country == q.ownCountry;
        const int medal = r.place <= 3 ? int(r.place) : 0;
        out += own ? "<tr class=\"own\">" : "<tr>";
        out += "<td class=\"place\"><span class=\"ball";
        if (medal)
            out += " medal" + std::to_string(medal);
        out += "\">" + std::to_string(r.place) + "</span></td>";
        out += "<td class=\"pic\"><img class=\"photo\" src=\"photo.php?id=" + std::to_string(r.id)
               + "\" alt=\"\" width=\"40\" height=\"40\" loading=\"lazy\"></td>";
        out += "<td class=\"name\">" + htmlEscape(r.name) + "</td>";
        const std::string country = htmlEscape(countryName(r.country));
        out += "<td class=\"country\"><img class=\"flag\" src=\"static/flags/" + htmlEscape(r.country)
               + ".png\" alt=\"\" width=\"18\" height=\"12\" title=\"" + country + "\"><span class=\"cname\">"
               + country + "</span></td>";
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

std::string topListPage(const TopListQuery &q, const std::vector<ListedScore> &rows)
{
    std::string out;
    out.reserve(64 * 1024);
    const std::string where = q.shown.empty() ? std::string("Cały świat") : countryName(q.shown);
    out += "<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    out += "<title>Super POMBLER – Top Lista – " + std::string(LevelNames[q.level]) + " – " + htmlEscape(where)
           + "</title>\n";
    out += "<link rel=\"icon\" href=\"static/ball.svg\" type=\"image/svg+xml\">\n"
           "<link rel=\"stylesheet\" href=\"static/toplist.css\">\n"
           "<script src=\"static/toplist.js\" defer></script>\n</head>\n<body>\n";
    out += "<header class=\"top\">\n<div class=\"balls\" aria-hidden=\"true\"><i class=\"c1\"></i><i class=\"c2\"></i>"
           "<i class=\"c3\"></i><i class=\"c4\"></i><i class=\"c5\"></i><i class=\"c6\"></i><i class=\"c7\"></i></div>\n"
           "<h1>Super POMBLER</h1>\n<p class=\"sub\">Internetowa Top Lista</p>\n</header>\n";
    out += "<nav class=\"levels\" aria-label=\"Poziom gry\">\n";
    for (int level = 0; level < 3; ++level) {
        out += "<a class=\"tab" + std::string(level == q.level ? " active\" aria-current=\"page" : "") + "\" href=\""
               + link(q, level, q.shown) + "\"><span class=\"token t" + std::to_string(level) + "\"></span>"
               + LevelNames[level] + "</a>\n";
    }
    out += "</nav>\n<main class=\"panel\">\n";
    appendFilter(out, q);
    out += "<h2>" + htmlEscape(where) + " – najlepsza setka, " + LevelNames[q.level] + "</h2>\n";
    appendRows(out, q, rows);
    out += "</main>\n<footer>Wyślij swoje wyniki z gry: Ustawienia → „Wyślij moje wyniki na Top Liste "
           "Internetową!”</footer>\n</body>\n</html>\n";
    return out;
}

} // namespace pomble::server

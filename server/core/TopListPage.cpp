#include "TopListPage.h"

#include "Countries.h"
#include "Places.h"
#include "Text.h"

#include <algorithm>

namespace pomble::server {

const char *const TopListSecurityPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; font-src 'self'; "
    "connect-src 'self'; "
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
    const char *dailyHead; // without the photos
    const char *title;
    const char *subtitle;
    const char *levelsLabel;
    const char *best;
    const char *footer;
    const char *allScores;
    const char *provenOnly;
    const char *provenLabel; // the group of the two
    const char *badgeTitle;
    const char *dailyTitle;
    const char *dailyEmpty;
    const char *replayTitle;
    const char *press; // "Ruch 3 z 40"
    const char *of;
    const char *points;
    const char *first, *previous, *next, *last, *close;
    const char *later;       // a game on a board of the day that still takes scores
    const char *provenEmpty; // the proven-only view with nobody in it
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
    "<th class=\"place\">Miejsce</th><th class=\"name\">Gracz</th><th class=\"country\">Kraj</th>"
    "<th class=\"score\">Punkty</th>",
    "Top Lista",
    "Internetowa Top Lista",
    "Poziom gry",
    " – najlepsza setka, ",
    "Wyślij swoje wyniki z gry: Ustawienia → „Wyślij moje wyniki na Top Liste Internetową!”",
    "Wszystkie wyniki",
    "Tylko udowodnione",
    "Wyniki",
    "Wynik udowodniony: zobacz grę ruch po ruchu",
    "Plansza dnia",
    "Dziś nikt jeszcze nie zagrał planszy dnia. W grze: Ustawienia → „Plansza dnia”.",
    "Powtórka gry",
    "Ruch",
    "z",
    "pkt",
    "Początek",
    "Poprzedni",
    "Następny",
    "Koniec",
    "Zamknij",
    "Tę grę będzie można obejrzeć, gdy jej plansza dnia przestanie przyjmować wyniki (po północy UTC "
    "następnego dnia).",
    "Nikt jeszcze nie wysłał tu udowodnionego wyniku. Zagraj w nowej wersji gry i bądź pierwszy!",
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
    "<th class=\"place\">Place</th><th class=\"name\">Player</th><th class=\"country\">Country</th>"
    "<th class=\"score\">Score</th>",
    "Top List",
    "Internet Top List",
    "Game level",
    " – the best hundred, ",
    "Send your scores from the game: Settings → “Send my scores to the Internet Top List!”",
    "All scores",
    "Proven only",
    "Scores",
    "Proven score: watch the game press by press",
    "Board of the day",
    "Nobody has played today's board yet. In the game: Settings → “Board of the day”.",
    "Replay",
    "Press",
    "of",
    "points",
    "Start",
    "Previous",
    "Next",
    "End",
    "Close",
    "This game can be watched once its board of the day takes no more scores (after midnight UTC of the "
    "next day).",
    "Nobody has sent a proven score here yet. Play the new version of the game and be the first!",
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

std::string link(const TopListQuery &q, int level, const std::string &shown, bool provenOnly)
{
    std::string href = "toplistPomble.php?country=" + q.ownCountry + "&amp;level=" + std::to_string(level);
    if (shown != q.ownCountry || q.ownCountry.empty())
        href += "&amp;filter=" + (shown.empty() ? std::string("all") : shown);
    if (provenOnly)
        href += "&amp;proven=1";
    return href;
}

std::string link(const TopListQuery &q, int level, const std::string &shown)
{
    return link(q, level, shown, q.provenOnly);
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
    if (q.provenOnly)
        out += "<input type=\"hidden\" name=\"proven\" value=\"1\">\n";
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

// The proven choice: every score or only those whose game was replayed.
void appendProvenSwitch(std::string &out, const TopListQuery &q, PageLanguage language)
{
    const PageTexts &t = textsFor(language);
    out += "<nav class=\"proven-switch\" aria-label=\"" + std::string(t.provenLabel) + "\">\n";
    for (const bool only : {false, true}) {
        out += "<a class=\"chip" + std::string(q.provenOnly == only ? " active\" aria-current=\"true" : "") +
               "\" href=\"" + link(q, q.level, q.shown, only) + "\">" +
               (only ? "<span class=\"badge\" aria-hidden=\"true\">\xE2\x9C\x93</span>" +
                           std::string(t.provenOnly)
                     : std::string(t.allScores)) +
               "</a>\n";
    }
    out += "</nav>\n";
}

// The badge of a proven row; without the script its link shows the replay's data.
std::string badge(const std::string &entry, PageLanguage language)
{
    const PageTexts &t = textsFor(language);
    return "<a class=\"badge proof\" href=\"replayPomble.php?id=" + entry + "\" data-replay=\"" + entry +
           "\" title=\"" + t.badgeTitle + "\" aria-label=\"" + t.badgeTitle + "\">\xE2\x9C\x93</a>";
}

// prefix names the list of the ids: "" the all-time one, "d" a daily one.
void appendRows(std::string &out, const TopListQuery &q, const std::vector<ListedScore> &given,
                PageLanguage language, const char *prefix = "", const char *empty = nullptr)
{
    const PageTexts &t = textsFor(language);
    std::vector<ListedScore> rows(given.begin(),
                                  given.begin() + std::min<std::size_t>(given.size(), TopListRows));
    assignPlaces(rows);
    if (rows.empty()) {
        out += "<p class=\"empty\">" + std::string(empty ? empty : t.empty) + "</p>\n";
        return;
    }
    out += "<table class=\"scores\">\n<thead><tr>" +
           (*prefix ? std::string(t.dailyHead) : std::string(t.tableHead)) + "</tr></thead>\n<tbody>\n";
    for (const ListedScore &r : rows) {
        const bool own = q.shown.empty() && !q.ownCountry.empty() && r.country == q.ownCountry && !*prefix;
        const int medal = r.place <= 3 ? int(r.place) : 0;
        out += own ? "<tr class=\"own\">" : "<tr>";
        out += "<td class=\"place\"><span class=\"ball";
        if (medal)
            out += " medal" + std::to_string(medal);
        out += "\">" + std::to_string(r.place) + "</span></td>";
        if (!*prefix)
            out += "<td class=\"pic\"><img class=\"photo\" src=\"photo.php?id=" + std::to_string(r.id) +
                   "\" alt=\"\" width=\"40\" height=\"40\" loading=\"lazy\"></td>";
        out += "<td class=\"name\">" + htmlEscape(r.name);
        if (r.proven)
            out += badge(prefix + std::to_string(r.id), language);
        out += "</td>";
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
                          bool hasFilter, const std::string &proven)
{
    TopListQuery q;
    q.provenOnly = proven == "1";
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

std::string topListPage(const TopListQuery &q, const std::vector<ListedScore> &rows, PageLanguage language,
                        const DailyRows *daily)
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
    out += "</nav>\n<div class=\"lists\">\n<main class=\"panel\">\n";
    appendFilter(out, q, language);
    appendProvenSwitch(out, q, language);
    out += "<h2>" + htmlEscape(where) + t.best + t.levelNames[q.level] + "</h2>\n";
    appendRows(out, q, rows, language, "", q.provenOnly ? t.provenEmpty : nullptr);
    out += "</main>\n";
    if (daily) {
        out += "<aside class=\"panel daily\">\n<h2>" + std::string(t.dailyTitle) + " – " +
               t.levelNames[q.level] + ", <time datetime=\"" + daily->day + "\">" + daily->day +
               "</time></h2>\n";
        appendRows(out, q, daily->rows, language, "d", t.dailyEmpty);
        out += "</aside>\n";
    }
    out += "</div>\n";
    // The replay's frame; the script fills it with the boards the server sends.
    out +=
        "<div id=\"replay\" class=\"replay\" hidden role=\"dialog\" aria-modal=\"true\" "
        "aria-labelledby=\"replay-title\" data-press=\"" +
        std::string(t.press) + "\" data-of=\"" + t.of + "\" data-points=\"" + t.points + "\" data-later=\"" +
        t.later + "\">\n<div class=\"rbox\">\n<h3 id=\"replay-title\">" + t.replayTitle +
        "</h3>\n<p class=\"rinfo\"><span class=\"rname\"></span> – <span class=\"rstep\"></span></p>\n"
        "<div class=\"rboard\"></div>\n<div class=\"rcontrols\">"
        "<button type=\"button\" class=\"rfirst\">" +
        t.first + "</button><button type=\"button\" class=\"rprev\">" + t.previous +
        "</button><button type=\"button\" class=\"rnext\">" + t.next +
        "</button><button type=\"button\" class=\"rlast\">" + t.last +
        "</button><button type=\"button\" class=\"rclose\">" + t.close + "</button></div>\n</div>\n</div>\n";
    out += "<footer>" + std::string(t.footer) + "</footer>\n</body>\n</html>\n";
    return out;
}

} // namespace pomble::server

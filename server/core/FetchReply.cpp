#include "FetchReply.h"

#include "Places.h"

#include <ctime>

namespace pomble::server {

namespace {

// Field 3 ends at the next comma: a comma in a name becomes a low quotation mark, which
// looks the same and keeps the fields after it in place.
void appendName(std::string &out, const std::string &name)
{
    for (const char c : name) {
        if (c == ',')
            out += "\xE2\x80\x9A";
        else
            out += c;
    }
}

std::string dayOf(std::int64_t at)
{
    const std::time_t t = std::time_t(at);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[16];
    std::strftime(text, sizeof text, "%d-%m-%Y", &tm);
    return text;
}

} // namespace

std::string scoreLines(const std::vector<ListedScore> &given)
{
    std::vector<ListedScore> rows(given.begin(),
                                  given.begin() + std::min<std::size_t>(given.size(), FetchScoreLines));
    assignPlaces(rows);
    std::string out = "\xEF\xBB\xBF";
    out.reserve(rows.size() * 48 + std::size_t(FetchScoreLines) * 16);
    for (const ListedScore &r : rows) {
        out += std::to_string(r.place);
        out += ',';
        out += std::to_string(r.score);
        out += ',';
        appendName(out, r.name);
        out += ',';
        out += dayOf(r.at);
        out += ',';
        out += r.country;
        out += ',';
        out += std::to_string(r.id);
        out += '\n';
    }
    for (int i = int(rows.size()); i < FetchScoreLines; ++i) {
        out += std::to_string(i + 1);
        out += ",0,------,,,\n";
    }
    return out;
}

std::string fetchReply(const std::string &lines, std::int64_t online)
{
    std::string out;
    out.reserve(lines.size() + 24);
    out += lines;
    out += std::to_string(online);
    out += '\n';
    return out;
}

std::shared_ptr<const std::string> FetchCache::lines(ScoreStore &store, int level, std::int64_t version)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const Entry &e = entries_[level];
        if (e.valid && e.version == version)
            return e.lines;
    }
    // Built outside the lock; two threads may both build after a change, which is harmless.
    auto built =
        std::make_shared<const std::string>(scoreLines(store.top(level, FetchScoreLines, std::string())));
    ++rebuilds_;
    std::lock_guard<std::mutex> lock(mutex_);
    Entry &e = entries_[level];
    if (!e.valid || e.version <= version) {
        e.valid = true;
        e.version = version;
        e.lines = built;
    }
    return built;
}

} // namespace pomble::server

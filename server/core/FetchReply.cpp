#include "FetchReply.h"

#include "AccessLog.h"
#include "Places.h"
#include "Text.h"

#include <exception>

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
        out += utcText(r.at, "%d-%m-%Y");
        out += ',';
        out += r.country;
        out += ',';
        out += std::to_string(r.id);
        if (r.proven)
            out += ProvenMark;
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

FetchCache::FetchCache(ScoreStore &store, bool ownThread, Clock clock)
    : store_(store), clock_(std::move(clock))
{
    if (ownThread)
        thread_ = std::thread([this] { run(); });
}

FetchCache::~FetchCache()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

std::shared_ptr<const std::string> FetchCache::build(int level)
{
    return std::make_shared<const std::string>(scoreLines(store_.top(level, FetchScoreLines, std::string())));
}

std::shared_ptr<const std::string> FetchCache::built(int level)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_[level].lines;
}

std::shared_ptr<const std::string> FetchCache::lines(int level)
{
    if (auto kept = built(level))
        return kept;
    std::lock_guard<std::mutex> building(buildMutex_);
    if (auto kept = built(level))
        return kept;
    // The version is read before the rows: a change between the two is built again later.
    const auto checkedAt = clock_();
    const std::int64_t version = store_.listVersion(level);
    auto built = build(level);
    std::lock_guard<std::mutex> lock(mutex_);
    entries_[level] = {built, version, checkedAt};
    rebuilds_.fetch_add(1, std::memory_order_relaxed);
    return built;
}

void FetchCache::refresh()
{
    std::lock_guard<std::mutex> building(buildMutex_);
    for (int level = 0; level < 3; ++level) {
        std::int64_t known = 0;
        const auto checkedAt = clock_();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            const Entry &e = entries_[level];
            if (!e.lines || checkedAt - e.checkedAt < MaxAge)
                continue;
            known = e.version;
        }
        const std::int64_t version = store_.listVersion(level);
        std::shared_ptr<const std::string> built;
        if (version != known)
            built = build(level);
        std::lock_guard<std::mutex> lock(mutex_);
        Entry &e = entries_[level];
        e.checkedAt = checkedAt;
        if (built) {
            e.lines = std::move(built);
            e.version = version;
            rebuilds_.fetch_add(1, std::memory_order_relaxed);
        }
    }
}

void FetchCache::run()
{
    bool failing = false;
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        lock.unlock();
        try {
            refresh();
            failing = false;
        } catch (const std::exception &e) {
            // The store is away: the lines built before are served meanwhile.
            if (!failing)
                logStoreError(e.what());
            failing = true;
        }
        lock.lock();
        wake_.wait_for(lock, MaxAge, [this] { return stopping_; });
    }
}

} // namespace pomble::server

#pragma once
// The reply to the game's fetch: score lines "place,score,name,date,cc,id" best first, then
// the number of people online. The id of a proven score ends in ProvenMark ("1234P"); the
// game does not read that field. UTF-8 behind a byte-order mark, so names in any script
// reach the game unchanged.

#include "ScoreStore.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pomble::server {

// The game looks for the first line below its running score and shows the ten above it;
// it fails when there are too few, so the list always has this many lines.
constexpr int FetchScoreLines = 999;
constexpr char ProvenMark = 'P';

// Rows best first (at most FetchScoreLines), with placeholder lines below them.
std::string scoreLines(const std::vector<ListedScore> &rows);

std::string fetchReply(const std::string &lines, std::int64_t online);

// The score lines of each level, kept while the level's list stays as it is. A list that
// changed is built again at most every MaxAge, by a thread of the cache's own, never by a
// send; a fetch meanwhile gets the lines before the change.
class FetchCache {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds MaxAge{100};

    // Without ownThread nothing looks for changes until refresh() is called.
    explicit FetchCache(ScoreStore &store, bool ownThread = true,
                        Clock clock = &std::chrono::steady_clock::now);
    ~FetchCache();
    FetchCache(const FetchCache &) = delete;
    FetchCache &operator=(const FetchCache &) = delete;

    // Built at once only on a level's first fetch, when there is nothing older to give.
    std::shared_ptr<const std::string> lines(int level);
    // The lines kept, never built here: null before the level's first fetch.
    std::shared_ptr<const std::string> built(int level);

    // Builds again each level fetched before whose list changed, when its last look at the
    // store is MaxAge old.
    void refresh();

    // Lists built so far, first ones included.
    std::uint64_t rebuilds() const { return rebuilds_.load(std::memory_order_relaxed); }

private:
    struct Entry {
        std::shared_ptr<const std::string> lines;
        std::int64_t version = 0;
        std::chrono::steady_clock::time_point checkedAt;
    };
    void run();
    std::shared_ptr<const std::string> build(int level); // from the store, now

    ScoreStore &store_;
    Clock clock_;
    std::mutex buildMutex_; // one build at a time
    std::mutex mutex_;      // the entries; held only to read or swap them
    Entry entries_[3];
    std::atomic<std::uint64_t> rebuilds_{0};

    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace pomble::server

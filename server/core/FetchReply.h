#pragma once
// The reply to the game's fetch: score lines "place,score,name,date,cc,id" best first, then
// the number of people online. UTF-8 behind a byte-order mark, so names in any script
// reach the game unchanged.

#include "ScoreStore.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace pomble::server {

// The game looks for the first line below its running score and shows the ten above it;
// it fails when there are too few, so the list always has this many lines.
constexpr int FetchScoreLines = 999;

// Rows best first (at most FetchScoreLines), with placeholder lines below them.
std::string scoreLines(const std::vector<ListedScore> &rows);

std::string fetchReply(const std::string &lines, std::int64_t online);

// The score lines of each level, built again only when the level's list changed.
class FetchCache {
public:
    std::shared_ptr<const std::string> lines(ScoreStore &store, int level, std::int64_t version);
    // How many times a level's lines were built, for the metrics.
    std::uint64_t rebuilds() const { return rebuilds_; }

private:
    struct Entry {
        bool valid = false;
        std::int64_t version = 0;
        std::shared_ptr<const std::string> lines;
    };
    std::mutex mutex_;
    Entry entries_[3];
    std::atomic<std::uint64_t> rebuilds_{0};
};

} // namespace pomble::server

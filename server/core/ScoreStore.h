#pragma once
// Where scores, recent sends and the computers seen online are kept. The server processes
// keep nothing of their own, so several of them can share one store.

#include "ScoreRecord.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pomble::server {

constexpr std::int64_t OnlineWindowSeconds = 5 * 60;
constexpr std::int64_t SendWindowSeconds = 60;

struct ListedScore {
    std::int64_t id = 0;
    std::int64_t score = 0;
    std::string name;
    std::string country;
    std::int64_t at = 0;
    std::int64_t place = 0; // 1 + the number of better scores in the same list
};

struct FetchState {
    std::int64_t online = 0;      // distinct computers seen in the window, this one included
    std::int64_t listVersion = 0; // changes whenever the level's list changes
};

struct SendCounts {
    std::int64_t fromAddress = 0; // sends in the window, this one included
    std::int64_t fromComputer = 0;
};

class ScoreStore {
public:
    virtual ~ScoreStore() = default;

    // Notes that computer asked for level's list at now (an empty or unusable id is only
    // counted, not kept) and reports the online count and the list's version.
    virtual FetchState noteFetch(int level, const std::string &computer, std::int64_t now) = 0;

    // Notes a send and counts the sends in the window from its address and its computer, each
    // count stopping at cap (a flood is a flood however large); cap 0 counts nothing.
    virtual SendCounts noteSend(const std::string &address, const std::string &computer, std::int64_t now,
                                std::int64_t cap) = 0;

    // Keeps the best score per computer, name and level; durable when it returns.
    virtual void submit(const std::vector<ScoreEntry> &entries) = 0;

    // Best first; ties go to the earlier score. An empty country means the whole world.
    virtual std::vector<ListedScore> top(int level, int limit, const std::string &country) = 0;

    virtual std::optional<std::string> photo(std::int64_t id) = 0;

    // Takes an entry off its list; false when there is none.
    virtual bool remove(std::int64_t id) = 0;

    // Throws when the store cannot be reached.
    virtual void check() = 0;
};

// Computer identifiers worth keeping for the online count: up to 16 upper-case hex digits,
// the empty one of a computer without an adapter included.
bool isKeepableComputerId(const std::string &id);

// A PostgreSQL location (see isPostgresLocation) opens PostgreSQL, anything else is a SQLite file.
// poolSize bounds the connections a process opens.
std::unique_ptr<ScoreStore> openStore(const std::string &where, int poolSize);

} // namespace pomble::server

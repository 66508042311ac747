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

// One address brings at most this many computers into the online count per window, however
// many identifiers it makes up; its other fetches are answered all the same.
constexpr std::int64_t MaxComputersPerAddress = 16;
constexpr std::int64_t AddressWindowSeconds = 10 * 60;

// Sends are noted in a ring of tables, one per minute, each emptied whole a minute before
// its turn comes again: no row is deleted one by one.
constexpr int SendSlots = 4;
inline int sendSlot(std::int64_t now) { return int((now / SendWindowSeconds) % SendSlots); }
std::string sendTable(int slot); // any slot number, taken round the ring
std::string sendTablesSchema(const std::string &createTable, const std::string &integerType);

struct ListedScore {
    std::int64_t id = 0;
    std::int64_t score = 0;
    std::string name;
    std::string country;
    std::int64_t at = 0;
    std::int64_t place = 0; // 1 + the number of better scores in the same list
    bool proven = false;
};

// The game behind a proven score, for its replay.
struct StoredProof {
    int level = 0;
    std::int64_t score = 0;
    std::string name;
    std::string proof;
};

struct SendCounts {
    std::int64_t fromAddress = 0; // sends in the window, this one included
    std::int64_t fromComputer = 0;
};

class ScoreStore {
public:
    virtual ~ScoreStore() = default;

    // Whether computer's fetch from address at now is to be noted (notePresence): not when
    // the id is unusable, the address's share is known to be taken or the computer was noted
    // a few seconds ago. Answered from the process's memory; a true answer is remembered as
    // the write.
    virtual bool presenceDue(const std::string &computer, const std::string &address, std::int64_t now) = 0;

    // Notes that computer fetched from address at now, unless it is beyond the address's share.
    virtual void notePresence(const std::string &computer, const std::string &address, std::int64_t now) = 0;

    // Distinct computers seen in the window before now.
    virtual std::int64_t onlineCount(std::int64_t now) = 0;

    // The three in turn, for a fetch answered at once: the online count with computer in it.
    // An empty or unusable id is only counted, not kept; a computer beyond an address's share
    // is not counted.
    std::int64_t noteFetch(const std::string &computer, const std::string &address, std::int64_t now);

    // Notes a send and counts the sends in the window from its address and its computer, each
    // count stopping at cap (a flood is a flood however large); cap 0 counts nothing.
    virtual SendCounts noteSend(const std::string &address, const std::string &computer, std::int64_t now,
                                std::int64_t cap) = 0;

    // Keeps the best score per computer, name and level, proven or not (an equal score that
    // is proven replaces an unproven one); a daily game also the best per computer, name,
    // level and day on that day's list. Durable when it returns.
    virtual void submit(const std::vector<ScoreEntry> &entries) = 0;

    // Changes whenever level's list may have changed, also through another process; read
    // when a list is built, never written by a send.
    virtual std::int64_t listVersion(int level) = 0;

    // Best first; ties go to the earlier score. An empty country means the whole world.
    virtual std::vector<ListedScore> top(int level, int limit, const std::string &country,
                                         bool provenOnly = false) = 0;

    // The daily list of level for day (days since the epoch, UTC), best first; every row
    // proven. Its ids are the daily list's own.
    virtual std::vector<ListedScore> dailyTop(int level, std::int64_t day, int limit) = 0;

    // The proof of an entry of the all-time list or, with daily, of a daily list.
    virtual std::optional<StoredProof> proofOf(std::int64_t id, bool daily) = 0;

    // The value kept under name, shared by every process on the store; offered is kept and
    // returned when there is none yet.
    virtual std::string sharedSecret(const std::string &name, const std::string &offered) = 0;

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

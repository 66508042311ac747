#pragma once
// The embedded store: one SQLite file for the scores and one beside it ("-recent") for what
// fetches and sends note, for a server on one machine.

#include "ConnectionPool.h"
#include "PresenceThrottle.h"
#include "ScoreStore.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace pomble::server {

struct SqliteConnection;

class SqliteStore final : public ScoreStore {
public:
    SqliteStore(const std::string &path, int readers);
    ~SqliteStore() override;

    bool presenceDue(const std::string &computer, const std::string &address, std::int64_t now) override
    {
        return presence_.due(computer, address, now);
    }
    void notePresence(const std::string &computer, const std::string &address, std::int64_t now) override;
    std::int64_t onlineCount(std::int64_t now) override;
    SendCounts noteSend(const std::string &address, const std::string &computer, std::int64_t now,
                        std::int64_t cap) override;
    void submit(const std::vector<ScoreEntry> &entries) override;
    std::int64_t listVersion(int level) override;
    std::vector<ListedScore> top(int level, int limit, const std::string &country,
                                 bool provenOnly = false) override;
    std::vector<ListedScore> dailyTop(int level, std::int64_t day, int limit) override;
    std::optional<StoredProof> proofOf(std::int64_t id, bool daily) override;
    std::string sharedSecret(const std::string &name, const std::string &offered) override;
    std::optional<std::string> photo(std::int64_t id) override;
    bool remove(std::int64_t id) override;
    void check() override;

private:
    struct Pending;

    static SqliteConnection *openFile(const std::string &file);
    SqliteConnection *openReader();
    void writeBatch(const std::vector<Pending *> &batch);
    std::int64_t dataVersion(); // with writeMutex_ held

    std::string path_;
    std::string recentPath_;

    // Writes of this process take turns here rather than in SQLite's busy handler, which
    // sleeps whole milliseconds.
    std::mutex writeMutex_;
    SqliteConnection *writer_ = nullptr;
    std::int64_t seenDataVersion_ = 0;
    std::int64_t outsideChanges_ = 0;

    // Raised after each commit that changed a level's list.
    std::atomic<std::int64_t> listChanges_[3] = {};

    // The file of what fetches and sends note, with its own turns.
    std::mutex recentMutex_;
    SqliteConnection *recent_ = nullptr;
    std::int64_t clearedMinute_ = -1;
    std::int64_t nextPresenceCleanup_ = 0;

    // Sends that arrive while a commit runs wait and go to disk together in the next one.
    std::mutex commitMutex_;
    std::condition_variable committed_;
    std::vector<Pending *> queue_;
    bool committing_ = false;

    ConnectionPool<SqliteConnection> readers_;
    PresenceGate presence_;
};

} // namespace pomble::server

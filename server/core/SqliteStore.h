#pragma once
// The embedded store: one SQLite file, for a server on one machine.

#include "ConnectionPool.h"
#include "PresenceThrottle.h"
#include "ScoreStore.h"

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

    FetchState noteFetch(int level, const std::string &computer, std::int64_t now) override;
    SendCounts noteSend(const std::string &address, const std::string &computer, std::int64_t now,
                        std::int64_t cap) override;
    void submit(const std::vector<ScoreEntry> &entries) override;
    std::vector<ListedScore> top(int level, int limit, const std::string &country) override;
    std::optional<std::string> photo(std::int64_t id) override;
    bool remove(std::int64_t id) override;
    void check() override;

private:
    struct Pending;

    SqliteConnection *openConnection();
    void writeBatch(const std::vector<Pending *> &batch);

    std::string path_;

    // Writes of this process take turns here rather than in SQLite's busy handler, which
    // sleeps whole milliseconds.
    std::mutex writeMutex_;
    SqliteConnection *writer_ = nullptr;

    // Sends that arrive while a commit runs wait and go to disk together in the next one.
    std::mutex commitMutex_;
    std::condition_variable committed_;
    std::vector<Pending *> queue_;
    bool committing_ = false;

    ConnectionPool<SqliteConnection> readers_;
    PresenceThrottle presence_;
};

} // namespace pomble::server

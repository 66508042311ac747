#pragma once
// The shared store: PostgreSQL, for several server processes on several machines.

#include "ConnectionPool.h"
#include "PresenceThrottle.h"
#include "ScoreStore.h"

#include <atomic>
#include <string>
#include <vector>

namespace pomble::server {

struct PgConnection;

class PostgresStore final : public ScoreStore {
public:
    PostgresStore(const std::string &conninfo, int poolSize);
    ~PostgresStore() override;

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
    PgConnection *connect();
    void cleanPresence(PgConnection *c, std::int64_t now);

    std::string conninfo_;
    ConnectionPool<PgConnection> pool_;
    PresenceGate presence_;
    std::atomic<std::int64_t> clearedMinute_{-1};
    std::atomic<std::int64_t> nextPresenceCleanup_{0};
};

} // namespace pomble::server

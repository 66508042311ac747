#pragma once
// The shared store: PostgreSQL, for several server processes on several machines.

#include "ConnectionPool.h"
#include "PresenceThrottle.h"
#include "ScoreStore.h"

#include <string>
#include <vector>

namespace pomble::server {

struct PgConnection;

class PostgresStore final : public ScoreStore {
public:
    PostgresStore(const std::string &conninfo, int poolSize);
    ~PostgresStore() override;

    FetchState noteFetch(int level, const std::string &computer, std::int64_t now) override;
    SendCounts noteSend(const std::string &address, const std::string &computer, std::int64_t now,
                        std::int64_t cap) override;
    void submit(const std::vector<ScoreEntry> &entries) override;
    std::vector<ListedScore> top(int level, int limit, const std::string &country) override;
    std::optional<std::string> photo(std::int64_t id) override;
    bool remove(std::int64_t id) override;
    void check() override;

private:
    PgConnection *connect();

    std::string conninfo_;
    ConnectionPool<PgConnection> pool_;
    PresenceThrottle presence_;
};

} // namespace pomble::server

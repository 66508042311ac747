#include "PostgresStore.h"

#include <libpq-fe.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace pomble::server {

// One connection lent to one thread at a time, with the statements it has prepared.
struct PgConnection {
    PGconn *c = nullptr;
    std::unordered_map<const char *, std::string> prepared;
};

namespace {

const char *const Schema = R"(
SELECT pg_advisory_xact_lock(8642);
CREATE TABLE IF NOT EXISTS scores(
  id BIGSERIAL PRIMARY KEY,
  level SMALLINT NOT NULL,
  computer TEXT NOT NULL,
  name TEXT NOT NULL,
  score BIGINT NOT NULL,
  country TEXT NOT NULL,
  year TEXT NOT NULL,
  at BIGINT NOT NULL,
  UNIQUE(level, computer, name));
CREATE INDEX IF NOT EXISTS scores_rank ON scores(level, score DESC, at, id);
CREATE INDEX IF NOT EXISTS scores_country_rank ON scores(level, country, score DESC, at, id);
CREATE TABLE IF NOT EXISTS photos(id BIGINT PRIMARY KEY, jpeg BYTEA NOT NULL);
CREATE TABLE IF NOT EXISTS list_versions(level SMALLINT PRIMARY KEY, version BIGINT NOT NULL);
INSERT INTO list_versions VALUES (0, 0), (1, 0), (2, 0) ON CONFLICT DO NOTHING;
CREATE TABLE IF NOT EXISTS online(computer TEXT PRIMARY KEY, seen BIGINT NOT NULL);
CREATE INDEX IF NOT EXISTS online_seen ON online(seen);
CREATE TABLE IF NOT EXISTS sends(who TEXT NOT NULL, at BIGINT NOT NULL);
CREATE INDEX IF NOT EXISTS sends_who ON sends(who, at);
CREATE INDEX IF NOT EXISTS sends_at ON sends(at);
)";

// Owns one result; throws when the command failed.
class Result {
public:
    Result(PGconn *c, PGresult *r) : r_(r)
    {
        const auto status = PQresultStatus(r_);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            const std::string why = r_ ? PQresultErrorMessage(r_) : PQerrorMessage(c);
            PQclear(r_);
            throw std::runtime_error("PostgreSQL: " + why);
        }
    }
    ~Result() { PQclear(r_); }
    Result(const Result &) = delete;
    Result &operator=(const Result &) = delete;

    int rows() const { return PQntuples(r_); }
    std::string text(int row, int col) const
    {
        return std::string(PQgetvalue(r_, row, col), std::size_t(PQgetlength(r_, row, col)));
    }
    std::int64_t integer(int row, int col) const { return std::stoll(PQgetvalue(r_, row, col)); }

private:
    PGresult *r_;
};

// Text parameters, with one binary parameter allowed for a picture.
struct Params {
    std::vector<std::string> values;
    std::vector<int> formats;

    Params &add(const std::string &v, bool binary = false)
    {
        values.push_back(v);
        formats.push_back(binary ? 1 : 0);
        return *this;
    }
    Params &add(std::int64_t v) { return add(std::to_string(v)); }
};

// A statement with parameters is prepared on its connection the first time, which saves
// parsing and planning on every fetch.
Result run(PgConnection *pc, const char *sql, const Params &p = {}, bool binaryResult = false)
{
    PGconn *c = pc->c;
    if (p.values.empty())
        return Result(c, PQexecParams(c, sql, 0, nullptr, nullptr, nullptr, nullptr, binaryResult ? 1 : 0));
    auto it = pc->prepared.find(sql);
    if (it == pc->prepared.end()) {
        const std::string name = "s" + std::to_string(pc->prepared.size());
        Result(c, PQprepare(c, name.c_str(), sql, int(p.values.size()), nullptr));
        it = pc->prepared.emplace(sql, name).first;
    }
    std::vector<const char *> values;
    std::vector<int> lengths;
    for (const std::string &v : p.values) {
        values.push_back(v.data());
        lengths.push_back(int(v.size()));
    }
    return Result(c, PQexecPrepared(c, it->second.c_str(), int(values.size()), values.data(), lengths.data(),
                                    p.formats.data(), binaryResult ? 1 : 0));
}

} // namespace

using Lease = ConnectionPool<PgConnection>::Lease;

namespace {

class Transaction {
public:
    explicit Transaction(PgConnection *c) : c_(c) { run(c_, "BEGIN"); }
    ~Transaction()
    {
        if (c_)
            PQclear(PQexec(c_->c, "ROLLBACK"));
    }
    void commit()
    {
        run(c_, "COMMIT");
        c_ = nullptr;
    }

private:
    PgConnection *c_;
};

} // namespace

PostgresStore::PostgresStore(const std::string &conninfo, int poolSize)
    : conninfo_(conninfo),
      pool_(
          poolSize, [this] { return connect(); },
          [](PgConnection *pc) {
              PQfinish(pc->c);
              delete pc;
          },
          // A connection that broke or was left inside a transaction is not lent again.
          [](PgConnection *pc) {
              return PQstatus(pc->c) == CONNECTION_OK && PQtransactionStatus(pc->c) == PQTRANS_IDLE;
          })
{
    Lease lease(pool_);
    Transaction tx(lease.get());
    Result(lease.get()->c, PQexec(lease.get()->c, Schema));
    tx.commit();
}

PostgresStore::~PostgresStore() = default;

PgConnection *PostgresStore::connect()
{
    PGconn *c = PQconnectdb(conninfo_.c_str());
    if (PQstatus(c) != CONNECTION_OK) {
        const std::string why = PQerrorMessage(c);
        PQfinish(c);
        throw std::runtime_error("PostgreSQL: cannot connect: " + why);
    }
    // What fetches and sends note may be lost with the machine; scores ask for the disk.
    try {
        Result(c, PQexec(c, "SET synchronous_commit = off"));
    } catch (...) {
        PQfinish(c);
        throw;
    }
    auto *pc = new PgConnection;
    pc->c = c;
    return pc;
}

FetchState PostgresStore::noteFetch(int level, const std::string &computer, std::int64_t now)
{
    const bool keep = isKeepableComputerId(computer);
    Lease lease(pool_);
    // The count's snapshot does not see this statement's own insert, hence the + 1.
    const Result r =
        run(lease.get(),
            "WITH up AS (INSERT INTO online(computer, seen) SELECT $1::text, $2::bigint WHERE $3::boolean "
            "ON CONFLICT (computer) DO UPDATE SET seen = EXCLUDED.seen RETURNING 1) "
            "SELECT (SELECT count(*) FROM online WHERE seen > $4::bigint AND computer <> $1::text) + 1, "
            "(SELECT version FROM list_versions WHERE level = $5::smallint)",
            Params()
                .add(computer)
                .add(now)
                .add(keep && presence_.shouldWrite(computer, now) ? "true" : "false")
                .add(now - OnlineWindowSeconds)
                .add(std::int64_t(level)));
    FetchState state;
    state.online = r.integer(0, 0);
    state.listVersion = r.text(0, 1).empty() ? 0 : r.integer(0, 1);
    if ((now & 63) == 0)
        run(lease.get(), "DELETE FROM online WHERE seen <= $1::bigint",
            Params().add(now - OnlineWindowSeconds));
    return state;
}

SendCounts PostgresStore::noteSend(const std::string &address, const std::string &computer, std::int64_t now,
                                   std::int64_t cap)
{
    Lease lease(pool_);
    // The counts' snapshot does not see this statement's own inserts, hence the + 1.
    const Result r =
        run(lease.get(),
            "WITH d AS (DELETE FROM sends WHERE at <= $3::bigint), "
            "i AS (INSERT INTO sends(who, at) VALUES ($1::text, $4::bigint), ($2::text, $4::bigint)) "
            "SELECT (SELECT count(*) FROM (SELECT 1 FROM sends WHERE who = $1::text AND at > $3::bigint "
            "LIMIT $5::bigint) a) + 1, "
            "(SELECT count(*) FROM (SELECT 1 FROM sends WHERE who = $2::text AND at > $3::bigint "
            "LIMIT $5::bigint) c) + 1",
            Params().add("a:" + address).add("c:" + computer).add(now - SendWindowSeconds).add(now).add(cap));
    if (cap <= 0)
        return {};
    return {std::min(r.integer(0, 0), cap), std::min(r.integer(0, 1), cap)};
}

void PostgresStore::submit(const std::vector<ScoreEntry> &entries)
{
    Lease lease(pool_);
    PgConnection *c = lease.get();
    Transaction tx(c);
    run(c, "SET LOCAL synchronous_commit = on");
    bool changed[3] = {false, false, false};
    for (const ScoreEntry &e : entries) {
        const Result r = run(c,
                             "INSERT INTO scores(level, computer, name, score, country, year, at) "
                             "VALUES ($1::smallint, $2, $3, $4::bigint, $5, $6, $7::bigint) "
                             "ON CONFLICT (level, computer, name) DO UPDATE SET score = EXCLUDED.score, "
                             "country = EXCLUDED.country, year = EXCLUDED.year, at = EXCLUDED.at "
                             "WHERE EXCLUDED.score > scores.score RETURNING id",
                             Params()
                                 .add(std::int64_t(e.level))
                                 .add(e.computer)
                                 .add(e.name)
                                 .add(e.score)
                                 .add(e.country)
                                 .add(e.year)
                                 .add(e.at));
        if (r.rows() == 0)
            continue;
        run(c,
            "INSERT INTO photos(id, jpeg) VALUES ($1::bigint, $2::bytea) ON CONFLICT (id) DO UPDATE SET jpeg = EXCLUDED.jpeg",
            Params().add(r.integer(0, 0)).add(e.photo, true));
        if (e.level >= 0 && e.level < 3)
            changed[e.level] = true;
    }
    // Always in level order, so two senders never wait on each other's rows crosswise.
    for (int level = 0; level < 3; ++level) {
        if (changed[level])
            run(c, "UPDATE list_versions SET version = version + 1 WHERE level = $1::smallint",
                Params().add(std::int64_t(level)));
    }
    tx.commit();
}

std::vector<ListedScore> PostgresStore::top(int level, int limit, const std::string &country)
{
    Lease lease(pool_);
    Params p;
    p.add(std::int64_t(level)).add(std::int64_t(limit));
    const char *sql = "SELECT id, score, name, country, at FROM scores WHERE level = $1::smallint "
                      "ORDER BY score DESC, at, id LIMIT $2::bigint";
    if (!country.empty()) {
        p.add(country);
        sql = "SELECT id, score, name, country, at FROM scores WHERE level = $1::smallint AND country = $3 "
              "ORDER BY score DESC, at, id LIMIT $2::bigint";
    }
    const Result r = run(lease.get(), sql, p);
    std::vector<ListedScore> rows;
    rows.reserve(std::size_t(r.rows()));
    for (int i = 0; i < r.rows(); ++i)
        rows.push_back({r.integer(i, 0), r.integer(i, 1), r.text(i, 2), r.text(i, 3), r.integer(i, 4), 0});
    return rows;
}

std::optional<std::string> PostgresStore::photo(std::int64_t id)
{
    Lease lease(pool_);
    const Result r =
        run(lease.get(), "SELECT jpeg FROM photos WHERE id = $1::bigint", Params().add(id), true);
    if (r.rows() == 0)
        return std::nullopt;
    return r.text(0, 0);
}

bool PostgresStore::remove(std::int64_t id)
{
    Lease lease(pool_);
    PgConnection *c = lease.get();
    Transaction tx(c);
    run(c, "SET LOCAL synchronous_commit = on");
    const Result r = run(c, "DELETE FROM scores WHERE id = $1::bigint RETURNING level", Params().add(id));
    if (r.rows() == 0)
        return false;
    run(c, "DELETE FROM photos WHERE id = $1::bigint", Params().add(id));
    run(c, "UPDATE list_versions SET version = version + 1 WHERE level = $1::smallint",
        Params().add(r.integer(0, 0)));
    tx.commit();
    return true;
}

void PostgresStore::check()
{
    Lease lease(pool_);
    run(lease.get(), "SELECT 1");
}

} // namespace pomble::server

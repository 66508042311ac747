#include "PostgresStore.h"

#include <libpq-fe.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace pomble::server {

// One connection lent to one thread at a time, with the statements it has prepared.
struct PgConnection {
    PGconn *c = nullptr;
    std::unordered_map<const char *, std::string> prepared;
};

namespace {

// What fetches and sends note for the online count and the flood limit may be lost with the
// machine: those tables skip the write-ahead log. Scores take no hot row: a list's version is
// a sequence, raised after each commit that changed the list.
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
ALTER TABLE scores ADD COLUMN IF NOT EXISTS proven BOOLEAN NOT NULL DEFAULT false;
ALTER TABLE scores ADD COLUMN IF NOT EXISTS proof TEXT NOT NULL DEFAULT '';
CREATE INDEX IF NOT EXISTS scores_proven_rank ON scores(level, proven, score DESC, at, id);
CREATE TABLE IF NOT EXISTS daily(
  id BIGSERIAL PRIMARY KEY,
  day BIGINT NOT NULL,
  level SMALLINT NOT NULL,
  computer TEXT NOT NULL,
  name TEXT NOT NULL,
  score BIGINT NOT NULL,
  country TEXT NOT NULL,
  at BIGINT NOT NULL,
  proof TEXT NOT NULL,
  UNIQUE(day, level, computer, name));
CREATE INDEX IF NOT EXISTS daily_rank ON daily(day, level, score DESC, at, id);
CREATE TABLE IF NOT EXISTS secrets(name TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE SEQUENCE IF NOT EXISTS list_changes_0;
CREATE SEQUENCE IF NOT EXISTS list_changes_1;
CREATE SEQUENCE IF NOT EXISTS list_changes_2;
CREATE TABLE IF NOT EXISTS online(computer TEXT PRIMARY KEY, seen BIGINT NOT NULL);
CREATE INDEX IF NOT EXISTS online_seen ON online(seen);
CREATE UNLOGGED TABLE IF NOT EXISTS address_computers(address TEXT NOT NULL, win BIGINT NOT NULL,
  computers TEXT[] NOT NULL, PRIMARY KEY(address, win)) WITH (fillfactor = 50);
)";

// The statements of each slot of the ring of send tables; they live as long as the program,
// since a connection keeps its prepared statements by their text's address.
struct SendSql {
    std::string nextHasRows, clearNext, addAndCount;
};

const SendSql &sendSql(int slot)
{
    static const auto all = [] {
        std::vector<SendSql> v;
        for (int s = 0; s < SendSlots; ++s) {
            const std::string now = sendTable(s), before = sendTable(s - 1), next = sendTable(s + 1);
            const auto count = [&](const char *who) {
                return std::string("(SELECT count(*) FROM (SELECT 1 FROM ") + now + " WHERE who = " + who +
                       " AND at > $3::bigint UNION ALL SELECT 1 FROM " + before + " WHERE who = " + who +
                       " AND at > $3::bigint LIMIT $5::bigint) c) + 1";
            };
            // The counts' snapshot does not see this statement's own inserts, hence the + 1.
            v.push_back({"SELECT EXISTS (SELECT 1 FROM " + next + ")", "TRUNCATE " + next,
                         "WITH i AS (INSERT INTO " + now +
                             "(who, at) VALUES ($1::text, $4::bigint), ($2::text, $4::bigint)) SELECT " +
                             count("$1::text") + ", " + count("$2::text")});
        }
        return v;
    }();
    return all[std::size_t(slot)];
}

const char *const ListVersionSql[3] = {"SELECT last_value FROM list_changes_0",
                                       "SELECT last_value FROM list_changes_1",
                                       "SELECT last_value FROM list_changes_2"};

// Run after the commit, so a list built for the new version holds the new scores.
std::string bumpVersions(const bool changed[3])
{
    std::string sql;
    for (int level = 0; level < 3; ++level) {
        if (changed[level])
            sql += "; SELECT nextval('list_changes_" + std::to_string(level) + "')";
    }
    return sql;
}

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

// Scores ask for the disk when they commit; what follows the commit runs after it.
class Transaction {
public:
    explicit Transaction(PgConnection *c) : c_(c)
    {
        Result(c_->c, PQexec(c_->c, "BEGIN; SET LOCAL synchronous_commit = on"));
    }
    ~Transaction()
    {
        if (c_)
            PQclear(PQexec(c_->c, "ROLLBACK"));
    }
    void commit(const std::string &after = std::string())
    {
        const std::string sql = "COMMIT" + after;
        PgConnection *c = c_;
        c_ = nullptr;
        Result(c->c, PQexec(c->c, sql.c_str()));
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
    Result(lease.get()->c,
           PQexec(lease.get()->c, sendTablesSchema("CREATE UNLOGGED TABLE", "BIGINT").c_str()));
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

void PostgresStore::notePresence(const std::string &computer, const std::string &address, std::int64_t now)
{
    Lease lease(pool_);
    cleanPresence(lease.get(), now);
    // An address's row lists the computers it brought in this window; taking one more waits
    // on the row's lock, so processes sharing the store never take more than the share.
    const Result r =
        run(lease.get(),
            "WITH member AS (SELECT 1 FROM address_computers WHERE address = $1::text AND win = $2::bigint "
            "AND $3::text = ANY(computers)), "
            "admit AS (INSERT INTO address_computers AS a(address, win, computers) "
            "SELECT $1::text, $2::bigint, ARRAY[$3::text] WHERE NOT EXISTS (SELECT 1 FROM member) "
            "ON CONFLICT (address, win) DO UPDATE SET computers = a.computers || $3::text "
            "WHERE NOT ($3::text = ANY(a.computers)) AND cardinality(a.computers) < $5::int RETURNING 1), "
            "up AS (INSERT INTO online(computer, seen) SELECT $3::text, $4::bigint "
            "WHERE EXISTS (SELECT 1 FROM member) OR EXISTS (SELECT 1 FROM admit) "
            "ON CONFLICT (computer) DO UPDATE SET seen = EXCLUDED.seen RETURNING 1) "
            "SELECT (SELECT array_to_string(computers, ',') FROM address_computers WHERE address = $1::text "
            "AND win = $2::bigint AND NOT EXISTS (SELECT 1 FROM up))",
            Params()
                .add(address)
                .add(FullAddresses::windowOf(now))
                .add(computer)
                .add(now)
                .add(MaxComputersPerAddress));
    const std::string taken = r.text(0, 0);
    if (!taken.empty()) {
        std::unordered_set<std::string> set;
        for (std::size_t start = 0; start <= taken.size();) {
            const std::size_t comma = std::min(taken.find(',', start), taken.size());
            set.insert(taken.substr(start, comma - start));
            start = comma + 1;
        }
        if (std::int64_t(set.size()) >= MaxComputersPerAddress)
            presence_.full.noteFull(address, std::move(set), now);
    }
}

std::int64_t PostgresStore::onlineCount(std::int64_t now)
{
    Lease lease(pool_);
    cleanPresence(lease.get(), now);
    const Result r = run(lease.get(), "SELECT count(*) FROM online WHERE seen > $1::bigint",
                         Params().add(now - OnlineWindowSeconds));
    return r.integer(0, 0);
}

void PostgresStore::cleanPresence(PgConnection *c, std::int64_t now)
{
    // Old rows go once a minute from each process, not on every fetch.
    std::int64_t due = nextPresenceCleanup_.load();
    if ((now < due && now >= due - 60) || !nextPresenceCleanup_.compare_exchange_strong(due, now + 60))
        return;
    run(c, "DELETE FROM online WHERE seen <= $1::bigint", Params().add(now - OnlineWindowSeconds));
    run(c, "DELETE FROM address_computers WHERE win < $1::bigint",
        Params().add(FullAddresses::windowOf(now)));
}

SendCounts PostgresStore::noteSend(const std::string &address, const std::string &computer, std::int64_t now,
                                   std::int64_t cap)
{
    Lease lease(pool_);
    const SendSql &sql = sendSql(sendSlot(now));
    // The table after this minute's holds sends of three minutes ago: emptied whole, once a
    // minute, so no dead rows are left to vacuum. No one writes it this minute.
    std::int64_t cleared = clearedMinute_.load();
    if (now / SendWindowSeconds != cleared &&
        clearedMinute_.compare_exchange_strong(cleared, now / SendWindowSeconds)) {
        if (run(lease.get(), sql.nextHasRows.c_str()).text(0, 0) == "t")
            run(lease.get(), sql.clearNext.c_str());
    }
    const Result r =
        run(lease.get(), sql.addAndCount.c_str(),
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
    bool changed[3] = {false, false, false};
    for (const ScoreEntry &e : entries) {
        if (e.dailyDay >= 0)
            run(c,
                "INSERT INTO daily(day, level, computer, name, score, country, at, proof) "
                "VALUES ($1::bigint, $2::smallint, $3, $4, $5::bigint, $6, $7::bigint, $8) "
                "ON CONFLICT (day, level, computer, name) DO UPDATE SET score = EXCLUDED.score, "
                "country = EXCLUDED.country, at = EXCLUDED.at, proof = EXCLUDED.proof "
                "WHERE EXCLUDED.score > daily.score",
                Params()
                    .add(e.dailyDay)
                    .add(std::int64_t(e.level))
                    .add(e.computer)
                    .add(e.name)
                    .add(e.score)
                    .add(e.country)
                    .add(e.at)
                    .add(e.proof));
        const Result r = run(c,
                             "WITH s AS (INSERT INTO scores(level, computer, name, score, country, year, at, "
                             "proven, proof) VALUES ($1::smallint, $2, $3, $4::bigint, $5, $6, $7::bigint, "
                             "$9::boolean, $10) "
                             "ON CONFLICT (level, computer, name) DO UPDATE SET score = EXCLUDED.score, "
                             "country = EXCLUDED.country, year = EXCLUDED.year, at = EXCLUDED.at, "
                             "proven = EXCLUDED.proven, proof = EXCLUDED.proof "
                             "WHERE EXCLUDED.score > scores.score OR "
                             "(EXCLUDED.score = scores.score AND EXCLUDED.proven AND NOT scores.proven) "
                             "RETURNING id) "
                             "INSERT INTO photos(id, jpeg) SELECT id, $8::bytea FROM s "
                             "ON CONFLICT (id) DO UPDATE SET jpeg = EXCLUDED.jpeg RETURNING id",
                             Params()
                                 .add(std::int64_t(e.level))
                                 .add(e.computer)
                                 .add(e.name)
                                 .add(e.score)
                                 .add(e.country)
                                 .add(e.year)
                                 .add(e.at)
                                 .add(e.photo, true)
                                 .add(e.proven() ? "true" : "false")
                                 .add(e.proof));
        if (r.rows() > 0 && e.level >= 0 && e.level < 3)
            changed[e.level] = true;
    }
    tx.commit(bumpVersions(changed));
}

std::int64_t PostgresStore::listVersion(int level)
{
    Lease lease(pool_);
    return run(lease.get(), ListVersionSql[level]).integer(0, 0);
}

std::vector<ListedScore> PostgresStore::top(int level, int limit, const std::string &country, bool provenOnly)
{
    static const char *const sql[2][2] = {
        {"SELECT id, score, name, country, at, proven FROM scores WHERE level = $1::smallint "
         "ORDER BY score DESC, at, id LIMIT $2::bigint",
         "SELECT id, score, name, country, at, proven FROM scores WHERE level = $1::smallint AND country = $3 "
         "ORDER BY score DESC, at, id LIMIT $2::bigint"},
        {"SELECT id, score, name, country, at, proven FROM scores WHERE level = $1::smallint AND proven "
         "ORDER BY score DESC, at, id LIMIT $2::bigint",
         "SELECT id, score, name, country, at, proven FROM scores WHERE level = $1::smallint AND proven "
         "AND country = $3 ORDER BY score DESC, at, id LIMIT $2::bigint"}};
    Lease lease(pool_);
    Params p;
    p.add(std::int64_t(level)).add(std::int64_t(limit));
    if (!country.empty())
        p.add(country);
    const Result r = run(lease.get(), sql[provenOnly ? 1 : 0][country.empty() ? 0 : 1], p);
    std::vector<ListedScore> rows;
    rows.reserve(std::size_t(r.rows()));
    for (int i = 0; i < r.rows(); ++i)
        rows.push_back({r.integer(i, 0), r.integer(i, 1), r.text(i, 2), r.text(i, 3), r.integer(i, 4), 0,
                        r.text(i, 5) == "t"});
    return rows;
}

std::vector<ListedScore> PostgresStore::dailyTop(int level, std::int64_t day, int limit)
{
    Lease lease(pool_);
    const Result r = run(lease.get(),
                         "SELECT id, score, name, country, at FROM daily WHERE day = $1::bigint AND "
                         "level = $2::smallint ORDER BY score DESC, at, id LIMIT $3::bigint",
                         Params().add(day).add(std::int64_t(level)).add(std::int64_t(limit)));
    std::vector<ListedScore> rows;
    for (int i = 0; i < r.rows(); ++i)
        rows.push_back(
            {r.integer(i, 0), r.integer(i, 1), r.text(i, 2), r.text(i, 3), r.integer(i, 4), 0, true});
    return rows;
}

std::optional<StoredProof> PostgresStore::proofOf(std::int64_t id, bool daily)
{
    Lease lease(pool_);
    const Result r =
        run(lease.get(),
            daily ? "SELECT level, score, name, proof FROM daily WHERE id = $1::bigint"
                  : "SELECT level, score, name, proof FROM scores WHERE id = $1::bigint AND proven",
            Params().add(id));
    if (r.rows() == 0)
        return std::nullopt;
    return StoredProof{int(r.integer(0, 0)), r.integer(0, 1), r.text(0, 2), r.text(0, 3)};
}

std::string PostgresStore::sharedSecret(const std::string &name, const std::string &offered)
{
    Lease lease(pool_);
    run(lease.get(), "INSERT INTO secrets(name, value) VALUES ($1, $2) ON CONFLICT (name) DO NOTHING",
        Params().add(name).add(offered));
    return run(lease.get(), "SELECT value FROM secrets WHERE name = $1", Params().add(name)).text(0, 0);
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
    const Result r =
        run(c, "DELETE FROM scores WHERE id = $1::bigint RETURNING level, computer, name", Params().add(id));
    if (r.rows() == 0)
        return false;
    run(c, "DELETE FROM photos WHERE id = $1::bigint", Params().add(id));
    // A score taken off goes from the daily lists of the same player too.
    run(c, "DELETE FROM daily WHERE level = $1::smallint AND computer = $2 AND name = $3",
        Params().add(r.integer(0, 0)).add(r.text(0, 1)).add(r.text(0, 2)));
    const std::int64_t level = r.integer(0, 0);
    bool changed[3] = {level == 0, level == 1, level == 2};
    tx.commit(bumpVersions(changed));
    return true;
}

void PostgresStore::check()
{
    Lease lease(pool_);
    run(lease.get(), "SELECT 1");
}

} // namespace pomble::server

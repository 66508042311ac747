#include "SqliteStore.h"

#include <sqlite3.h>

#include <exception>
#include <stdexcept>
#include <unordered_map>

namespace pomble::server {

// One connection is used by one thread at a time; its statements are prepared once.
struct SqliteConnection {
    sqlite3 *db = nullptr;
    std::unordered_map<const char *, sqlite3_stmt *> statements;
};

namespace {

const char *const Schema = R"(
CREATE TABLE IF NOT EXISTS scores(
  id INTEGER PRIMARY KEY,
  level INTEGER NOT NULL,
  computer TEXT NOT NULL,
  name TEXT NOT NULL,
  score INTEGER NOT NULL,
  country TEXT NOT NULL,
  year TEXT NOT NULL,
  at INTEGER NOT NULL,
  UNIQUE(level, computer, name));
CREATE INDEX IF NOT EXISTS scores_rank ON scores(level, score DESC, at, id);
CREATE INDEX IF NOT EXISTS scores_country_rank ON scores(level, country, score DESC, at, id);
CREATE TABLE IF NOT EXISTS photos(id INTEGER PRIMARY KEY, jpeg BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS list_versions(level INTEGER PRIMARY KEY, version INTEGER NOT NULL);
INSERT OR IGNORE INTO list_versions VALUES (0, 0), (1, 0), (2, 0);
CREATE TABLE IF NOT EXISTS online(computer TEXT PRIMARY KEY, seen INTEGER NOT NULL) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS online_seen ON online(seen);
CREATE TABLE IF NOT EXISTS sends(who TEXT NOT NULL, at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS sends_who ON sends(who, at);
CREATE INDEX IF NOT EXISTS sends_at ON sends(at);
)";

[[noreturn]] void fail(sqlite3 *db, const char *what)
{
    throw std::runtime_error(std::string("SQLite: ") + what + ": " +
                             (db ? sqlite3_errmsg(db) : "out of memory"));
}

void exec(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string text = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("SQLite: " + text);
    }
}

// Statements are prepared once per connection and reset after each use.
class Statement {
public:
    Statement(SqliteConnection *c, const char *sql) : db_(c->db)
    {
        sqlite3_stmt *&slot = c->statements[sql];
        if (!slot && sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &slot, nullptr) != SQLITE_OK)
            fail(db_, "prepare");
        stmt_ = slot;
    }
    ~Statement()
    {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    Statement &bind(int i, std::int64_t v)
    {
        sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    Statement &bind(int i, const std::string &v)
    {
        sqlite3_bind_text(stmt_, i, v.data(), int(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement &bindBlob(int i, const std::string &v)
    {
        sqlite3_bind_blob(stmt_, i, v.data(), int(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // True while a row is there.
    bool step()
    {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            fail(db_, "step");
        return false;
    }
    std::int64_t integer(int col) const { return sqlite3_column_int64(stmt_, col); }
    std::string text(int col) const
    {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_blob(stmt_, col));
        return p ? std::string(p, std::size_t(sqlite3_column_bytes(stmt_, col))) : std::string();
    }

private:
    sqlite3 *db_;
    sqlite3_stmt *stmt_ = nullptr;
};

void closeConnection(SqliteConnection *c)
{
    for (auto &entry : c->statements)
        sqlite3_finalize(entry.second);
    sqlite3_close(c->db);
    delete c;
}

class Transaction {
public:
    explicit Transaction(SqliteConnection *c) : db_(c->db) { exec(db_, "BEGIN IMMEDIATE"); }
    ~Transaction()
    {
        if (db_)
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void commit()
    {
        exec(db_, "COMMIT");
        db_ = nullptr;
    }

private:
    sqlite3 *db_;
};

} // namespace

struct SqliteStore::Pending {
    const std::vector<ScoreEntry> *entries;
    bool done = false;
    std::exception_ptr error;
};

using Reader = ConnectionPool<SqliteConnection>::Lease;

SqliteStore::SqliteStore(const std::string &path, int readers)
    : path_(path), readers_(
                       readers, [this] { return openConnection(); }, closeConnection)
{
    writer_ = openConnection();
    exec(writer_->db, "PRAGMA journal_mode=WAL");
    std::lock_guard<std::mutex> lock(writeMutex_);
    exec(writer_->db, Schema);
}

SqliteStore::~SqliteStore() { closeConnection(writer_); }

SqliteConnection *SqliteStore::openConnection()
{
    sqlite3 *db = nullptr;
    // No URI names and no extensions: the path given on the command line is the only file.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path_.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("SQLite: cannot open " + path_ + ": " + why);
    }
    sqlite3_busy_timeout(db, 10000);
    exec(db, "PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=OFF; PRAGMA trusted_schema=OFF");
    auto *c = new SqliteConnection;
    c->db = db;
    return c;
}

FetchState SqliteStore::noteFetch(int level, const std::string &computer, std::int64_t now)
{
    const bool keep = isKeepableComputerId(computer);
    if (keep && presence_.shouldWrite(computer, now)) {
        std::lock_guard<std::mutex> lock(writeMutex_);
        Transaction tx(writer_);
        Statement up(writer_, "INSERT INTO online(computer, seen) VALUES(?1, ?2) "
                              "ON CONFLICT(computer) DO UPDATE SET seen = excluded.seen");
        up.bind(1, computer).bind(2, now).step();
        // Old rows go now and then, not on every fetch.
        if ((now & 63) == 0) {
            Statement old(writer_, "DELETE FROM online WHERE seen <= ?1");
            old.bind(1, now - OnlineWindowSeconds).step();
        }
        tx.commit();
    }
    Reader reader(readers_);
    Statement q(reader.get(), "SELECT (SELECT count(*) FROM online WHERE seen > ?1), "
                              "(SELECT version FROM list_versions WHERE level = ?2)");
    q.bind(1, now - OnlineWindowSeconds).bind(2, level);
    q.step();
    FetchState state;
    state.online = q.integer(0) + (keep ? 0 : 1);
    state.listVersion = q.integer(1);
    return state;
}

SendCounts SqliteStore::noteSend(const std::string &address, const std::string &computer, std::int64_t now,
                                 std::int64_t cap)
{
    SendCounts counts;
    const std::string byAddress = "a:" + address;
    const std::string byComputer = "c:" + computer;
    std::lock_guard<std::mutex> lock(writeMutex_);
    Transaction tx(writer_);
    {
        Statement old(writer_, "DELETE FROM sends WHERE at <= ?1");
        old.bind(1, now - SendWindowSeconds).step();
    }
    for (const std::string *who : {&byAddress, &byComputer}) {
        Statement add(writer_, "INSERT INTO sends(who, at) VALUES(?1, ?2)");
        add.bind(1, *who).bind(2, now).step();
    }
    const auto countOf = [&](const std::string &who) {
        Statement count(writer_,
                        "SELECT count(*) FROM (SELECT 1 FROM sends WHERE who = ?1 AND at > ?2 LIMIT ?3)");
        count.bind(1, who).bind(2, now - SendWindowSeconds).bind(3, cap);
        count.step();
        return count.integer(0);
    };
    if (cap > 0) {
        counts.fromAddress = countOf(byAddress);
        counts.fromComputer = countOf(byComputer);
    }
    tx.commit();
    return counts;
}

void SqliteStore::submit(const std::vector<ScoreEntry> &entries)
{
    Pending me{&entries, false, nullptr};
    std::unique_lock<std::mutex> lock(commitMutex_);
    queue_.push_back(&me);
    while (!me.done) {
        if (committing_) {
            committed_.wait(lock);
            continue;
        }
        committing_ = true;
        std::vector<Pending *> batch;
        batch.swap(queue_);
        lock.unlock();
        std::exception_ptr error;
        try {
            writeBatch(batch);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        for (Pending *p : batch) {
            p->done = true;
            p->error = error;
        }
        committing_ = false;
        committed_.notify_all();
    }
    if (me.error)
        std::rethrow_exception(me.error);
}

void SqliteStore::writeBatch(const std::vector<Pending *> &batch)
{
    std::lock_guard<std::mutex> lock(writeMutex_);
    // Only score commits wait for the disk; what a fetch notes may be lost with the machine.
    exec(writer_->db, "PRAGMA synchronous=FULL");
    try {
        Transaction tx(writer_);
        bool changed[3] = {false, false, false};
        for (const Pending *p : batch) {
            for (const ScoreEntry &e : *p->entries) {
                std::int64_t id = 0;
                {
                    Statement up(writer_,
                                 "INSERT INTO scores(level, computer, name, score, country, year, at) "
                                 "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7) "
                                 "ON CONFLICT(level, computer, name) DO UPDATE SET score = excluded.score, "
                                 "country = excluded.country, year = excluded.year, at = excluded.at "
                                 "WHERE excluded.score > scores.score RETURNING id");
                    up.bind(1, e.level).bind(2, e.computer).bind(3, e.name).bind(4, e.score);
                    up.bind(5, e.country).bind(6, e.year).bind(7, e.at);
                    if (!up.step())
                        continue;
                    id = up.integer(0);
                    while (up.step()) {
                    }
                }
                Statement pic(writer_, "INSERT OR REPLACE INTO photos(id, jpeg) VALUES(?1, ?2)");
                pic.bind(1, id).bindBlob(2, e.photo).step();
                if (e.level >= 0 && e.level < 3)
                    changed[e.level] = true;
            }
        }
        for (int level = 0; level < 3; ++level) {
            if (!changed[level])
                continue;
            Statement bump(writer_, "UPDATE list_versions SET version = version + 1 WHERE level = ?1");
            bump.bind(1, level).step();
        }
        tx.commit();
    } catch (...) {
        sqlite3_exec(writer_->db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        throw;
    }
    exec(writer_->db, "PRAGMA synchronous=NORMAL");
}

std::vector<ListedScore> SqliteStore::top(int level, int limit, const std::string &country)
{
    Reader reader(readers_);
    std::vector<ListedScore> rows;
    const char *world = "SELECT id, score, name, country, at FROM scores WHERE level = ?1 "
                        "ORDER BY score DESC, at, id LIMIT ?2";
    const char *oneCountry =
        "SELECT id, score, name, country, at FROM scores WHERE level = ?1 AND country = ?3 "
        "ORDER BY score DESC, at, id LIMIT ?2";
    Statement q(reader.get(), country.empty() ? world : oneCountry);
    q.bind(1, level).bind(2, limit);
    if (!country.empty())
        q.bind(3, country);
    while (q.step())
        rows.push_back({q.integer(0), q.integer(1), q.text(2), q.text(3), q.integer(4), 0});
    return rows;
}

std::optional<std::string> SqliteStore::photo(std::int64_t id)
{
    Reader reader(readers_);
    Statement q(reader.get(), "SELECT jpeg FROM photos WHERE id = ?1");
    q.bind(1, id);
    if (!q.step())
        return std::nullopt;
    return q.text(0);
}

bool SqliteStore::remove(std::int64_t id)
{
    std::lock_guard<std::mutex> lock(writeMutex_);
    exec(writer_->db, "PRAGMA synchronous=FULL");
    Transaction tx(writer_);
    std::int64_t level = -1;
    {
        Statement del(writer_, "DELETE FROM scores WHERE id = ?1 RETURNING level");
        del.bind(1, id);
        if (del.step())
            level = del.integer(0);
        while (del.step()) {
        }
    }
    if (level >= 0) {
        Statement pic(writer_, "DELETE FROM photos WHERE id = ?1");
        pic.bind(1, id).step();
        Statement bump(writer_, "UPDATE list_versions SET version = version + 1 WHERE level = ?1");
        bump.bind(1, level).step();
    }
    tx.commit();
    exec(writer_->db, "PRAGMA synchronous=NORMAL");
    return level >= 0;
}

void SqliteStore::check()
{
    Reader reader(readers_);
    Statement q(reader.get(), "SELECT 1");
    q.step();
}

} // namespace pomble::server

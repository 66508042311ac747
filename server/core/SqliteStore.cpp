#include "SqliteStore.h"

#include <sqlite3.h>

#include <exception>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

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
CREATE TABLE IF NOT EXISTS daily(
  id INTEGER PRIMARY KEY,
  day INTEGER NOT NULL,
  level INTEGER NOT NULL,
  computer TEXT NOT NULL,
  name TEXT NOT NULL,
  score INTEGER NOT NULL,
  country TEXT NOT NULL,
  at INTEGER NOT NULL,
  proof TEXT NOT NULL,
  UNIQUE(day, level, computer, name));
CREATE INDEX IF NOT EXISTS daily_rank ON daily(day, level, score DESC, at, id);
CREATE TABLE IF NOT EXISTS secrets(name TEXT PRIMARY KEY, value TEXT NOT NULL);
)";

// Files made before scores could be proven get the columns, every score in them unproven.
const char *const ProvenColumns =
    "ALTER TABLE scores ADD COLUMN proven INTEGER NOT NULL DEFAULT 0;\n"
    "ALTER TABLE scores ADD COLUMN proof TEXT NOT NULL DEFAULT '';\n"
    "CREATE INDEX IF NOT EXISTS scores_proven_rank ON scores(level, proven, score DESC, at, id);";

// What fetches and sends note lives in a file of its own beside the scores: its writes never
// wait for a score's commit to reach the disk, and it may be lost with the machine.
const char *const RecentSchema = R"(
CREATE TABLE IF NOT EXISTS online(computer TEXT PRIMARY KEY, seen INTEGER NOT NULL) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS online_seen ON online(seen);
CREATE TABLE IF NOT EXISTS address_computers(address TEXT NOT NULL, win INTEGER NOT NULL, computer TEXT NOT NULL,
  PRIMARY KEY(address, win, computer)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS address_computers_win ON address_computers(win);
)";

// The statements of each slot of the ring of send tables; they live as long as the program,
// since a connection keeps its prepared statements by their text's address.
struct SendSql {
    std::string clear, add, count;
};

const SendSql &sendSql(int slot)
{
    static const auto all = [] {
        std::vector<SendSql> v;
        for (int s = 0; s < SendSlots; ++s) {
            const std::string now = sendTable(s), before = sendTable(s - 1), next = sendTable(s + 1);
            v.push_back({"DELETE FROM " + next, "INSERT INTO " + now + "(who, at) VALUES(?1, ?2), (?3, ?2)",
                         "SELECT count(*) FROM (SELECT 1 FROM " + now +
                             " WHERE who = ?1 AND at > ?2 UNION ALL "
                             "SELECT 1 FROM " +
                             before + " WHERE who = ?1 AND at > ?2 LIMIT ?3)"});
        }
        return v;
    }();
    return all[std::size_t(slot)];
}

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
    : path_(path), recentPath_(path + "-recent"),
      readers_(
          readers, [this] { return openReader(); }, closeConnection)
{
    recent_ = openFile(recentPath_);
    exec(recent_->db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=OFF");
    {
        std::lock_guard<std::mutex> lock(recentMutex_);
        exec(recent_->db, RecentSchema);
        exec(recent_->db, sendTablesSchema("CREATE TABLE", "INTEGER").c_str());
    }
    writer_ = openFile(path_);
    exec(writer_->db, "PRAGMA journal_mode=WAL");
    std::lock_guard<std::mutex> lock(writeMutex_);
    Transaction tx(writer_);
    exec(writer_->db, Schema);
    bool hasProven = false;
    {
        Statement columns(writer_, "SELECT 1 FROM pragma_table_info('scores') WHERE name = 'proven'");
        hasProven = columns.step();
    }
    if (!hasProven)
        exec(writer_->db, ProvenColumns);
    tx.commit();
    seenDataVersion_ = dataVersion();
}

std::int64_t SqliteStore::dataVersion()
{
    Statement q(writer_, "PRAGMA data_version");
    q.step();
    return q.integer(0);
}

SqliteStore::~SqliteStore()
{
    closeConnection(writer_);
    closeConnection(recent_);
}

SqliteConnection *SqliteStore::openReader()
{
    SqliteConnection *c = openFile(path_);
    try {
        Statement(c, "ATTACH DATABASE ?1 AS recent").bind(1, recentPath_).step();
    } catch (...) {
        closeConnection(c);
        throw;
    }
    return c;
}

SqliteConnection *SqliteStore::openFile(const std::string &file)
{
    sqlite3 *db = nullptr;
    // No URI names and no extensions: the path given on the command line names the files.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("SQLite: cannot open " + file + ": " + why);
    }
    sqlite3_busy_timeout(db, 10000);
    exec(db, "PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=OFF; PRAGMA trusted_schema=OFF");
    auto *c = new SqliteConnection;
    c->db = db;
    return c;
}

void SqliteStore::notePresence(const std::string &computer, const std::string &address, std::int64_t now)
{
    std::lock_guard<std::mutex> lock(recentMutex_);
    Transaction tx(recent_);
    const std::int64_t window = FullAddresses::windowOf(now);
    bool taken = false;
    {
        Statement known(recent_,
                        "SELECT 1 FROM address_computers WHERE address = ?1 AND win = ?2 AND computer = ?3");
        taken = known.bind(1, address).bind(2, window).bind(3, computer).step();
    }
    if (!taken) {
        Statement others(recent_, "SELECT computer FROM address_computers WHERE address = ?1 AND win = ?2");
        others.bind(1, address).bind(2, window);
        std::unordered_set<std::string> seen;
        while (others.step())
            seen.insert(others.text(0));
        if (std::int64_t(seen.size()) < MaxComputersPerAddress) {
            Statement add(recent_,
                          "INSERT INTO address_computers(address, win, computer) VALUES(?1, ?2, ?3)");
            add.bind(1, address).bind(2, window).bind(3, computer).step();
            taken = true;
        } else {
            presence_.full.noteFull(address, std::move(seen), now);
        }
    }
    if (taken) {
        Statement up(recent_, "INSERT INTO online(computer, seen) VALUES(?1, ?2) "
                              "ON CONFLICT(computer) DO UPDATE SET seen = excluded.seen");
        up.bind(1, computer).bind(2, now).step();
    }
    // Old rows go once a minute, not on every fetch.
    if (now >= nextPresenceCleanup_ || now < nextPresenceCleanup_ - 60) {
        nextPresenceCleanup_ = now + 60;
        Statement old(recent_, "DELETE FROM online WHERE seen <= ?1");
        old.bind(1, now - OnlineWindowSeconds).step();
        Statement oldWindows(recent_, "DELETE FROM address_computers WHERE win < ?1");
        oldWindows.bind(1, window).step();
    }
    tx.commit();
}

std::int64_t SqliteStore::onlineCount(std::int64_t now)
{
    Reader reader(readers_);
    Statement q(reader.get(), "SELECT count(*) FROM recent.online WHERE seen > ?1");
    q.bind(1, now - OnlineWindowSeconds);
    q.step();
    return q.integer(0);
}

SendCounts SqliteStore::noteSend(const std::string &address, const std::string &computer, std::int64_t now,
                                 std::int64_t cap)
{
    SendCounts counts;
    const std::string byAddress = "a:" + address;
    const std::string byComputer = "c:" + computer;
    const SendSql &sql = sendSql(sendSlot(now));
    std::lock_guard<std::mutex> lock(recentMutex_);
    Transaction tx(recent_);
    // The table after this minute's holds sends of three minutes ago: emptied whole, once.
    if (now / SendWindowSeconds != clearedMinute_) {
        clearedMinute_ = now / SendWindowSeconds;
        Statement(recent_, sql.clear.c_str()).step();
    }
    Statement(recent_, sql.add.c_str()).bind(1, byAddress).bind(2, now).bind(3, byComputer).step();
    const auto countOf = [&](const std::string &who) {
        Statement count(recent_, sql.count.c_str());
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
                if (e.dailyDay >= 0) {
                    Statement day(
                        writer_,
                        "INSERT INTO daily(day, level, computer, name, score, country, at, proof) "
                        "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) "
                        "ON CONFLICT(day, level, computer, name) DO UPDATE SET score = excluded.score, "
                        "country = excluded.country, at = excluded.at, proof = excluded.proof "
                        "WHERE excluded.score > daily.score");
                    day.bind(1, e.dailyDay).bind(2, e.level).bind(3, e.computer).bind(4, e.name);
                    day.bind(5, e.score).bind(6, e.country).bind(7, e.at).bind(8, e.proof).step();
                }
                std::int64_t id = 0;
                {
                    Statement up(
                        writer_,
                        "INSERT INTO scores(level, computer, name, score, country, year, at, proven, proof) "
                        "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) "
                        "ON CONFLICT(level, computer, name) DO UPDATE SET score = excluded.score, "
                        "country = excluded.country, year = excluded.year, at = excluded.at, "
                        "proven = excluded.proven, proof = excluded.proof "
                        "WHERE excluded.score > scores.score OR "
                        "(excluded.score = scores.score AND excluded.proven > scores.proven) RETURNING id");
                    up.bind(1, e.level).bind(2, e.computer).bind(3, e.name).bind(4, e.score);
                    up.bind(5, e.country).bind(6, e.year).bind(7, e.at);
                    up.bind(8, std::int64_t(e.proven())).bind(9, e.proof);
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
        tx.commit();
        // After the commit, so a list built for the new version holds the new scores.
        for (int level = 0; level < 3; ++level) {
            if (changed[level])
                ++listChanges_[level];
        }
    } catch (...) {
        sqlite3_exec(writer_->db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        throw;
    }
    exec(writer_->db, "PRAGMA synchronous=NORMAL");
}

std::int64_t SqliteStore::listVersion(int level)
{
    // Another process's commit (a removal from the command line, another server on the
    // file) shows only in the file's data version, which tells not which list it touched.
    std::int64_t outside = 0;
    {
        std::lock_guard<std::mutex> lock(writeMutex_);
        const std::int64_t now = dataVersion();
        if (now != seenDataVersion_) {
            seenDataVersion_ = now;
            ++outsideChanges_;
        }
        outside = outsideChanges_;
    }
    return listChanges_[level] + outside;
}

std::vector<ListedScore> SqliteStore::top(int level, int limit, const std::string &country, bool provenOnly)
{
    // Four texts, as a connection keeps its statements by their text's address.
    static const char *const sql[2][2] = {
        {"SELECT id, score, name, country, at, proven FROM scores WHERE level = ?1 "
         "ORDER BY score DESC, at, id LIMIT ?2",
         "SELECT id, score, name, country, at, proven FROM scores WHERE level = ?1 AND country = ?3 "
         "ORDER BY score DESC, at, id LIMIT ?2"},
        {"SELECT id, score, name, country, at, proven FROM scores WHERE level = ?1 AND proven = 1 "
         "ORDER BY score DESC, at, id LIMIT ?2",
         "SELECT id, score, name, country, at, proven FROM scores WHERE level = ?1 AND proven = 1 "
         "AND country = ?3 ORDER BY score DESC, at, id LIMIT ?2"}};
    Reader reader(readers_);
    std::vector<ListedScore> rows;
    Statement q(reader.get(), sql[provenOnly ? 1 : 0][country.empty() ? 0 : 1]);
    q.bind(1, level).bind(2, limit);
    if (!country.empty())
        q.bind(3, country);
    while (q.step())
        rows.push_back(
            {q.integer(0), q.integer(1), q.text(2), q.text(3), q.integer(4), 0, q.integer(5) != 0});
    return rows;
}

std::vector<ListedScore> SqliteStore::dailyTop(int level, std::int64_t day, int limit)
{
    Reader reader(readers_);
    std::vector<ListedScore> rows;
    Statement q(reader.get(), "SELECT id, score, name, country, at FROM daily WHERE day = ?1 AND level = ?2 "
                              "ORDER BY score DESC, at, id LIMIT ?3");
    q.bind(1, day).bind(2, level).bind(3, limit);
    while (q.step())
        rows.push_back({q.integer(0), q.integer(1), q.text(2), q.text(3), q.integer(4), 0, true});
    return rows;
}

std::optional<StoredProof> SqliteStore::proofOf(std::int64_t id, bool daily)
{
    Reader reader(readers_);
    Statement q(reader.get(),
                daily ? "SELECT level, score, name, proof FROM daily WHERE id = ?1"
                      : "SELECT level, score, name, proof FROM scores WHERE id = ?1 AND proven = 1");
    q.bind(1, id);
    if (!q.step())
        return std::nullopt;
    return StoredProof{int(q.integer(0)), q.integer(1), q.text(2), q.text(3)};
}

std::string SqliteStore::sharedSecret(const std::string &name, const std::string &offered)
{
    std::lock_guard<std::mutex> lock(writeMutex_);
    Transaction tx(writer_);
    Statement(writer_, "INSERT INTO secrets(name, value) VALUES(?1, ?2) ON CONFLICT(name) DO NOTHING")
        .bind(1, name)
        .bind(2, offered)
        .step();
    std::string value;
    {
        Statement q(writer_, "SELECT value FROM secrets WHERE name = ?1");
        q.bind(1, name);
        if (q.step())
            value = q.text(0);
    }
    tx.commit();
    return value;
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
        Statement del(writer_, "DELETE FROM scores WHERE id = ?1 RETURNING level, computer, name");
        del.bind(1, id);
        std::string computer, name;
        if (del.step()) {
            level = del.integer(0);
            computer = del.text(1);
            name = del.text(2);
        }
        while (del.step()) {
        }
        // A score taken off goes from the daily lists of the same player too.
        if (level >= 0) {
            Statement days(writer_, "DELETE FROM daily WHERE level = ?1 AND computer = ?2 AND name = ?3");
            days.bind(1, level).bind(2, computer).bind(3, name).step();
        }
    }
    if (level >= 0) {
        Statement pic(writer_, "DELETE FROM photos WHERE id = ?1");
        pic.bind(1, id).step();
    }
    tx.commit();
    if (level >= 0 && level < 3)
        ++listChanges_[level];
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

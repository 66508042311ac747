// Fills a score store with N scores per level, as fast as the database takes them, or
// prints a player's photo (80 x 80 JPEG) as the hex text a score record carries.
//
//   bench_server_seed <sqlite file | postgresql://...> <scores per level>
//   bench_server_seed --photo-hex

#include "BenchPhoto.h"
#include "ScoreStore.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace pomble {

namespace {

// Distinct computers and names, scores spread over 0..10^7, a few countries.
const char *const Rows =
    "SELECT l, printf('%08X', i), 'Gracz ' || i, abs(random()) % 10000000, "
    "CASE i % 4 WHEN 0 THEN 'pl' WHEN 1 THEN 'de' WHEN 2 THEN 'fr' ELSE 'us' END, '1990', "
    "1766534400 + i FROM levels, n";

int seedSqlite(const std::string &path, long long perLevel)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK)
        return 1;
    const std::string sql = "PRAGMA synchronous=OFF; BEGIN; "
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                            std::to_string(perLevel) +
                            "), levels(l) AS (VALUES (0), (1), (2)) "
                            "INSERT INTO scores(level, computer, name, score, country, year, at) " +
                            Rows + "; COMMIT;";
    char *error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", error);
        return 1;
    }
    sqlite3_close(db);
    return 0;
}

int seedPostgres(const std::string &uri, long long perLevel)
{
    PGconn *c = PQconnectdb(uri.c_str());
    if (PQstatus(c) != CONNECTION_OK) {
        std::fprintf(stderr, "%s", PQerrorMessage(c));
        return 1;
    }
    const std::string sql =
        "BEGIN; INSERT INTO scores(level, computer, name, score, country, year, at) "
        "SELECT l, lpad(to_hex(i), 8, '0'), 'Gracz ' || i, (random() * 10000000)::bigint, "
        "(ARRAY['pl','de','fr','us'])[i % 4 + 1], '1990', 1766534400 + i "
        "FROM generate_series(0, 2) l, generate_series(1, " +
        std::to_string(perLevel) +
        ") i; COMMIT; SELECT nextval('list_changes_0'), nextval('list_changes_1'), "
        "nextval('list_changes_2'); ANALYZE;";
    PGresult *r = PQexec(c, sql.c_str());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    if (!ok)
        std::fprintf(stderr, "%s", PQresultErrorMessage(r));
    PQclear(r);
    PQfinish(c);
    return ok ? 0 : 1;
}

} // namespace

int printPhotoHex()
{
    const std::string hex = bench::photoHex();
    if (hex.empty())
        return 1;
    std::printf("%s\n", hex.c_str());
    return 0;
}

} // namespace pomble

using namespace pomble;

int main(int argc, char **argv)
{
    if (argc == 2 && std::string(argv[1]) == "--photo-hex")
        return printPhotoHex();
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: bench_server_seed <sqlite file | postgresql://...> <scores per level>\n");
        return 2;
    }
    const std::string where = argv[1];
    const long long perLevel = std::stoll(argv[2]);
    const auto start = std::chrono::steady_clock::now();
    pomble::server::openStore(where, 1); // makes the tables
    const int rc =
        where.rfind("postgres", 0) == 0 ? seedPostgres(where, perLevel) : seedSqlite(where, perLevel);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("seeded %lld scores per level in %.1f s\n", perLevel, s);
    return rc;
}

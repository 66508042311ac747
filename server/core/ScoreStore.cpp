#include "ScoreStore.h"

#include "PostgresStore.h"
#include "SqliteStore.h"
#include "StoreLocation.h"

namespace pomble::server {

bool isKeepableComputerId(const std::string &id)
{
    if (id.size() > 16)
        return false;
    for (const char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

std::int64_t ScoreStore::noteFetch(const std::string &computer, const std::string &address, std::int64_t now)
{
    if (presenceDue(computer, address, now))
        notePresence(computer, address, now);
    return onlineCount(now) + (isKeepableComputerId(computer) ? 0 : 1);
}

std::string sendTable(int slot)
{
    return "sends_" + std::to_string((slot % SendSlots + SendSlots) % SendSlots);
}

std::string sendTablesSchema(const std::string &createTable, const std::string &integerType)
{
    std::string sql;
    for (int slot = 0; slot < SendSlots; ++slot) {
        const std::string t = sendTable(slot);
        sql +=
            createTable + " IF NOT EXISTS " + t + "(who TEXT NOT NULL, at " + integerType + " NOT NULL);\n";
        sql += "CREATE INDEX IF NOT EXISTS " + t + "_who ON " + t + "(who, at);\n";
    }
    return sql;
}

std::unique_ptr<ScoreStore> openStore(const std::string &where, int poolSize)
{
    if (isPostgresLocation(where))
        return std::make_unique<PostgresStore>(where, poolSize);
    return std::make_unique<SqliteStore>(where, poolSize);
}

} // namespace pomble::server

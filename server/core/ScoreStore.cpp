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

std::unique_ptr<ScoreStore> openStore(const std::string &where, int poolSize)
{
    if (isPostgresLocation(where))
        return std::make_unique<PostgresStore>(where, poolSize);
    return std::make_unique<SqliteStore>(where, poolSize);
}

} // namespace pomble::server

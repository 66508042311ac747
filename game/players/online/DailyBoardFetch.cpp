#include "DailyBoardFetch.h"

#include "ScoreServer.h"

#include <QList>

namespace pomble {

std::optional<std::uint64_t> ParseDailyBoard(const QByteArray &reply, int LevelIndex)
{
    const QList<QByteArray> fields = reply.trimmed().split(',');
    if (fields.size() != 3 || fields[1] != QByteArray::number(LevelIndex) || fields[2].size() != 16)
        return std::nullopt;
    bool ok = false;
    const std::uint64_t seed = fields[2].toULongLong(&ok, 16);
    return ok ? std::optional<std::uint64_t>(seed) : std::nullopt;
}

HttpClient::RequestId FetchDailyBoard(HttpClient &client, const QString &server, int LevelIndex,
                                      std::function<void(std::optional<std::uint64_t>)> done)
{
    return client.get(DailyBoardAddress(server, LevelIndex), [LevelIndex, done](const HttpResult &result) {
        done(result.ok ? ParseDailyBoard(result.body, LevelIndex) : std::nullopt);
    });
}

} // namespace pomble

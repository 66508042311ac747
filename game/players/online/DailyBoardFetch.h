#pragma once
// The board of the day from the score server: one seed per level and UTC day, the same for
// every player. The reply is one line "2027-01-02,L,0123456789ABCDEF" (day, level, seed in
// hex).

#include "HttpClient.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace pomble {

// The seed of a reply for LevelIndex; none for anything else, another level included.
std::optional<std::uint64_t> ParseDailyBoard(const QByteArray &reply, int LevelIndex);

// Asks the server for the day's seed of LevelIndex; `done` gets none when the request
// fails or the reply is not one.
HttpClient::RequestId FetchDailyBoard(HttpClient &client, const QString &server, int LevelIndex,
                                      std::function<void(std::optional<std::uint64_t>)> done);

} // namespace pomble

#pragma once
// Addresses on the score server, built from its base address ("ScoreServer").

#include <QString>

namespace pomble {

inline const QString DefaultScoreServer = QStringLiteral("http://127.0.0.1:8642");

// Query parts go in as they are: level digits and the hex identifier need no escaping.
QString FetchScoresAddress(const QString &server, int LevelIndex, const QString &ComputerId);
QString SendScoresAddress(const QString &server);
QString TopListAddress(const QString &server, const QString &countryCode, int LevelIndex);
QString DailyBoardAddress(const QString &server, int LevelIndex);

} // namespace pomble

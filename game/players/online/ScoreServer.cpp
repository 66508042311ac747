#include "ScoreServer.h"

namespace pomble {

namespace {

QString onServer(const QString &server, const QString &pathAndQuery)
{
    QString base = server.trimmed();
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + pathAndQuery;
}

} // namespace

QString FetchScoresAddress(const QString &server, int LevelIndex, const QString &ComputerId)
{
    return onServer(server, QStringLiteral("/Score/getScorePomble.php?level=") + QString::number(LevelIndex) +
                                QStringLiteral("&m=") + ComputerId);
}

QString SendScoresAddress(const QString &server)
{
    return onServer(server, QStringLiteral("/Score/setScorePomble.php"));
}

QString TopListAddress(const QString &server, const QString &countryCode, int LevelIndex)
{
    return onServer(server, QStringLiteral("/Score/toplistPomble.php?country=") + countryCode.toLower() +
                                QStringLiteral("&level=") + QString::number(LevelIndex));
}

QString DailyBoardAddress(const QString &server, int LevelIndex)
{
    return onServer(server, QStringLiteral("/Score/dailyPomble.php?level=") + QString::number(LevelIndex));
}

} // namespace pomble

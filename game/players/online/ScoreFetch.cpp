#include "ScoreFetch.h"

#include "ReplyText.h"
#include "ScoreServer.h"

namespace pomble {

namespace {

constexpr int NoLineBelow = 999;

bool readScore(const QString &field, int &value)
{
    bool ok = false;
    value = field.trimmed().toInt(&ok);
    return ok;
}

} // namespace

ScoreFetchResult FillOnlineRows(const QStringList &lines, int R, const QString &message3,
                                TShownScores &ShownScores)
{
    ScoreFetchResult result;
    const QString unknown = message3 + QStringLiteral(" ???");
    const qsizetype n = lines.size();
    if (n == 0) {
        result.LOnline = unknown;
        return result;
    }
    result.LOnline = message3 + u' ' + lines.last();
    const qsizetype scoreLines = n - 1;

    int k = NoLineBelow;
    for (qsizetype i = 0; i < scoreLines; ++i) {
        int score = 0;
        if (!readScore(GetField(lines.at(i), 2), score)) {
            result.LOnline = unknown;
            return result;
        }
        if (score < R) {
            k = int(i);
            break;
        }
    }

    int s = k - 11;
    if (s < 0)
        s = -1;
    for (int row = 1; row <= 10; ++row) {
        const qsizetype index = qsizetype(s) + row;
        // The count line is no score row.
        if (index >= scoreLines) {
            result.LOnline = unknown;
            return result;
        }
        const QString &line = lines.at(index);
        TScore &target = ShownScores[size_t(row - 1)];
        target.place = GetField(line, 1);
        target.name = GetField(line, 3);
        target.score = GetField(line, 2);
        target.online4 = GetField(line, 4);
        target.country = GetField(line, 5);
        target.online6 = GetField(line, 6);
    }
    result.refilled = true;
    return result;
}

HttpClient::RequestId ScoreFromNet(HttpClient &client, const QString &server, int LevelIndex,
                                   const QString &ComputerId, FetchArrived arrived)
{
    return client.get(FetchScoresAddress(server, LevelIndex, ComputerId),
                      [arrived = std::move(arrived)](const HttpResult &reply) {
                          if (!reply.ok)
                              arrived(std::nullopt);
                          else
                              arrived(ReplyLines(reply.body));
                      });
}

void OnlineScoreFetch::start(const QString &server, int LevelIndex, const QString &ComputerId,
                             FetchArrived arrived)
{
    if (running_ && level_ == LevelIndex)
        return;
    cancel();
    level_ = LevelIndex;
    running_ = ScoreFromNet(client_, server, LevelIndex, ComputerId,
                            [this, arrived = std::move(arrived)](const FetchedLines &lines) {
                                running_ = 0;
                                arrived(lines);
                            });
}

void OnlineScoreFetch::cancel()
{
    if (running_)
        client_.cancel(running_);
    running_ = 0;
}

} // namespace pomble

#pragma once
// Runs the test's event loop (where the scripted server lives) until a request's callback
// has run, for tests that want a request's result and nothing else.

#include "HttpClient.h"

#include <QEventLoop>
#include <QTimer>

#include <optional>

namespace pomble {

// `start` gets the callback to hand to the request; a result that never comes gives T{}.
template <typename T, typename Start>
T awaitCallback(Start start, int limitMs = 30000)
{
    std::optional<T> result;
    QEventLoop loop;
    start([&](const T &r) {
        result = r;
        loop.quit();
    });
    if (!result) {
        QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return result.value_or(T{});
}

inline pomble::HttpResult getNow(pomble::HttpClient &client, const QString &url)
{
    return awaitCallback<pomble::HttpResult>([&](auto done) { client.get(url, done); });
}

inline pomble::HttpResult postNow(pomble::HttpClient &client, const QString &url, const QByteArray &body)
{
    return awaitCallback<pomble::HttpResult>([&](auto done) { client.post(url, body, done); });
}

} // namespace pomble

#include "ScoreFetch.h"
#include "ScoreSend.h"

// Whole requests in one call, for tests that drive the client against a server of their own.
// The game never waits like this.

namespace pomble {

inline SendScoreOutcome SendScores(HttpClient &client, const QString &server, const TWebScoreRecords &records,
                                   const QString &ComputerId)
{
    return awaitCallback<SendScoreOutcome>(
        [&](auto done) { SendScores(client, server, records, ComputerId, done); });
}

// The reply laid out around R; a failed request changes nothing, and while OnlineBusy is set
// nothing is asked.
inline ScoreFetchResult ScoreFromNet(HttpClient &client, const QString &server, int LevelIndex,
                                     const QString &ComputerId, int R, const QString &message3,
                                     bool &OnlineBusy, TShownScores &ShownScores)
{
    if (OnlineBusy)
        return {};
    OnlineBusy = true;
    const FetchedLines lines = awaitCallback<FetchedLines>(
        [&](auto done) { ScoreFromNet(client, server, LevelIndex, ComputerId, done); });
    OnlineBusy = false;
    if (!lines)
        return {};
    return FillOnlineRows(*lines, R, message3, ShownScores);
}

} // namespace pomble

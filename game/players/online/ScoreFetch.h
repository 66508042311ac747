#pragma once
// Ten rows of the world-wide list for the "Online" view.

#include "HttpClient.h"
#include "TScore.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace pomble {

struct ScoreFetchResult {
    bool refilled = false;          // ShownScores now holds server rows
    std::optional<QString> LOnline; // new online-count label; none when it stays
};

// Fills ShownScores from reply lines (score lines best first, then the count line)
// around the running score R. On a bad reply the rows already written keep their
// new texts and the label shows "???".
ScoreFetchResult FillOnlineRows(const QStringList &lines, int R, const QString &message3,
                                TShownScores &ShownScores);

// The reply lines of a fetch, or none when the request failed.
using FetchedLines = std::optional<QStringList>;
using FetchArrived = std::function<void(const FetchedLines &lines)>;

// GET of the world-wide list for the level; `arrived` runs when the reply is in.
HttpClient::RequestId ScoreFromNet(HttpClient &client, const QString &server, int LevelIndex,
                                   const QString &ComputerId, FetchArrived arrived);

// One fetch at a time, for the level the list wants now.
class OnlineScoreFetch {
public:
    explicit OnlineScoreFetch(HttpClient &client) : client_(client) {}
    ~OnlineScoreFetch() { cancel(); }
    OnlineScoreFetch(const OnlineScoreFetch &) = delete;
    OnlineScoreFetch &operator=(const OnlineScoreFetch &) = delete;

    // A fetch already running for the level goes on (with its own callback); one for another
    // level is dropped for the new one.
    void start(const QString &server, int LevelIndex, const QString &ComputerId, FetchArrived arrived);
    // The running fetch ends without calling back.
    void cancel();
    bool OnlineBusy() const { return running_ != 0; }

private:
    HttpClient &client_;
    HttpClient::RequestId running_ = 0;
    int level_ = -1;
};

} // namespace pomble

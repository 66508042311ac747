#pragma once
// Ten rows of the world-wide list for the "Online" view.

#include "HttpClient.h"
#include "TScore.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace pomble {

struct ScoreFetchResult {
    bool refilled = false;            // ShownScores now holds server rows
    std::optional<QString> LOnline;   // new online-count label; none when it stays
};

// Fills ShownScores from reply lines (score lines best first, then the count line)
// around the running score R. On a bad reply the rows already written keep their
// new texts and the label shows "???".
ScoreFetchResult FillOnlineRows(const QStringList &lines, int R, const QString &message3,
                                TShownScores &ShownScores);

// One fetch at a time: while OnlineBusy is set a second call returns false at once.
// message3 is the skin's message 3 ("Liczba osób Online: ").
ScoreFetchResult ScoreFromNet(HttpClient &client, const QString &server, int LevelIndex,
                              const QString &ComputerId, int R, const QString &message3,
                              bool &OnlineBusy, TShownScores &ShownScores);

} // namespace pomble

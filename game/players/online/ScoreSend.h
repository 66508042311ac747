#pragma once
// Sending the player's web score records to the score server.

#include "HttpClient.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace pomble {

// The player key's "WWWScore7", "WWWScore5" and "WWWScore3" values, when present, and the
// proofs stored beside them ("WWWProof7" and so on).
struct TWebScoreRecords {
    std::optional<QString> WWWScore7;
    std::optional<QString> WWWScore5;
    std::optional<QString> WWWScore3;
    std::optional<QString> WWWProof7;
    std::optional<QString> WWWProof5;
    std::optional<QString> WWWProof3;

    bool any() const { return WWWScore7 || WWWScore5 || WWWScore3; }
};

// Windows-1250 bytes (see ToCodePage for characters outside it); "&", "=", "+", "%" and bytes
// outside printable ASCII as %XX, so a form decoder on the server gets exactly these bytes back.
QByteArray FormEncode(const QString &value);

// "WWWScore7=..&WWWScore5=..&WWWScore3=.." (present ones only) + "&mac=" + id; a record's
// proof follows it as "&WWWProof7=..", and a proof without its record is not sent.
QByteArray BuildSendBody(const TWebScoreRecords &records, const QString &ComputerId);

// The server's message when the reply starts with "error:"; none means success.
std::optional<QString> ServerErrorText(const QByteArray &reply);

// What the settings window shows after a press on the send button. Message and
// caption are numbers into Komunikaty; a server error is shown as text alone.
struct SendScoreOutcome {
    enum Kind { NoRecord, RequestFailed, ServerError, Sent };
    Kind kind = NoRecord;
    int message = 0;
    int caption = 0;
    QString serverText;
    bool askOpenTopList = false; // Yes/No question; Yes opens the top-list page
};

using SendFinished = std::function<void(const SendScoreOutcome &outcome)>;

// Posts the records; `finished` gets the outcome when the reply is in. Without a record
// there is no request: `finished` runs at once with NoRecord and the result is 0.
HttpClient::RequestId SendScores(HttpClient &client, const QString &server, const TWebScoreRecords &records,
                                 const QString &ComputerId, SendFinished finished);

} // namespace pomble

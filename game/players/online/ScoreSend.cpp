#include "ScoreSend.h"

#include "CodePageText.h"
#include "ReplyText.h"
#include "ScoreServer.h"

namespace pomble {

namespace {

constexpr qsizetype MaxServerMessage = 5000;

bool keptAsIs(unsigned char b)
{
    return b >= 0x20 && b <= 0x7E && b != '&' && b != '=' && b != '+' && b != '%';
}

} // namespace

QByteArray FormEncode(const QString &value)
{
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray bytes = ToCodePage(value);
    QByteArray out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (keptAsIs(b)) {
            out.append(c);
        } else {
            out.append('%');
            out.append(hex[b >> 4]);
            out.append(hex[b & 0xF]);
        }
    }
    return out;
}

QByteArray BuildSendBody(const TWebScoreRecords &records, const QString &ComputerId)
{
    QByteArray body;
    const auto add = [&body](const char *name, const std::optional<QString> &value) {
        if (!value)
            return;
        if (!body.isEmpty())
            body.append('&');
        body.append(name).append('=').append(FormEncode(*value));
    };
    const auto addRecord = [&add](const char *name, const std::optional<QString> &record,
                                  const char *proofName, const std::optional<QString> &proof) {
        add(name, record);
        if (record)
            add(proofName, proof);
    };
    addRecord("WWWScore7", records.WWWScore7, "WWWProof7", records.WWWProof7);
    addRecord("WWWScore5", records.WWWScore5, "WWWProof5", records.WWWProof5);
    addRecord("WWWScore3", records.WWWScore3, "WWWProof3", records.WWWProof3);
    body.append("&mac=").append(FormEncode(ComputerId));
    return body;
}

std::optional<QString> ServerErrorText(const QByteArray &reply)
{
    const QString text = DecodeReply(reply);
    if (!text.startsWith(QStringLiteral("error:")))
        return std::nullopt;
    return text.mid(6, MaxServerMessage);
}

HttpClient::RequestId SendScores(HttpClient &client, const QString &server, const TWebScoreRecords &records,
                                 const QString &ComputerId, SendFinished finished)
{
    if (!records.any()) {
        SendScoreOutcome outcome;
        outcome.kind = SendScoreOutcome::NoRecord;
        outcome.message = 13;
        outcome.caption = 12;
        finished(outcome);
        return 0;
    }
    return client.post(SendScoresAddress(server), BuildSendBody(records, ComputerId),
                       [finished = std::move(finished)](const HttpResult &reply) {
                           SendScoreOutcome outcome;
                           if (!reply.ok) {
                               outcome.kind = SendScoreOutcome::RequestFailed;
                               outcome.message = 9;
                               outcome.caption = 10;
                           } else if (const auto error = ServerErrorText(reply.body)) {
                               outcome.kind = SendScoreOutcome::ServerError;
                               outcome.serverText = *error;
                           } else {
                               outcome.kind = SendScoreOutcome::Sent;
                               outcome.message = 11;
                               outcome.caption = 12;
                               outcome.askOpenTopList = true;
                           }
                           finished(outcome);
                       });
}

} // namespace pomble

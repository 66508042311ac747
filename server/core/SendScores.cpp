#include "SendScores.h"

#include "ScoreRecord.h"
#include "SendBody.h"

#include <variant>
#include <vector>

namespace pomble::server {

const char *const TooLargeReply = "error:Przesłane dane są za duże (najwyżej 256 KiB).";

namespace {

std::string errorReply(const std::string &message) { return "error:" + message; }

} // namespace

SendOutcome handleSend(ScoreStore &store, std::string_view body, std::string_view contentType,
                       const std::string &address, std::int64_t now, int sendsPerMinute)
{
    if (body.size() > MaxSendBodyBytes)
        return {TooLargeReply, false, 0, "too_large"};

    const auto parsed = parseSendBody(body, contentType);
    const auto *sent = std::get_if<SendBody>(&parsed);

    // Every send counts towards the limit, refused ones too, so retrying a bad record in a
    // loop is slowed down as well. No identifier is shared by every computer without an
    // adapter, so those are limited by address alone.
    const std::string computer = sent ? sent->computer : std::string();
    const SendCounts counts =
        store.noteSend(address, computer, now, sendsPerMinute > 0 ? sendsPerMinute + 1 : 0);
    if (sendsPerMinute > 0 &&
        (counts.fromAddress > sendsPerMinute || (!computer.empty() && counts.fromComputer > sendsPerMinute)))
        return {errorReply("Za dużo wysłanych wyników w ciągu minuty. Spróbuj ponownie za chwilę."), false, 0,
                "flood"};

    if (!sent)
        return {errorReply(std::get<BodyError>(parsed).message), false, 0, "body"};

    std::vector<ScoreEntry> entries;
    for (const SentRecord &r : sent->records) {
        auto checked = parseScoreRecord(r.record, r.colours);
        if (const auto *refusal = std::get_if<Refusal>(&checked))
            return {errorReply(refusal->message), false, 0, "record"};
        ScoreEntry &e = entries.emplace_back(std::move(std::get<ScoreEntry>(checked)));
        e.computer = sent->computer;
        e.at = now;
    }
    store.submit(entries);
    return {"Wyniki zapisane.", true, int(entries.size())};
}

} // namespace pomble::server

#include "SendScores.h"

#include "RecordProof.h"
#include "ScoreRecord.h"
#include "SendBody.h"

#include <exception>
#include <variant>
#include <vector>

namespace pomble::server {

namespace {

std::string errorReply(const std::string &message) { return "error:" + message; }

const char *tooLargeText(Language language)
{
    return inLanguage(language, "Przesłane dane są za duże (najwyżej 256 KiB).",
                      "The data sent is too large (at most 256 KiB).");
}

SendOutcome refused(const std::string &message, const char *reason)
{
    SendOutcome outcome;
    outcome.reply = errorReply(message);
    outcome.refusal = reason;
    return outcome;
}

SendOutcome checkAndStore(ScoreStore &store, std::string_view body, std::string_view contentType,
                          const std::string &address, std::int64_t now, int sendsPerMinute, Language language,
                          const ProofRules &rules)
{
    const auto parsed = parseSendBody(body, contentType, language);
    const auto *sent = std::get_if<SendBody>(&parsed);

    // Every send counts towards the limit, refused ones too, so retrying a bad record in a
    // loop is slowed down as well. No identifier is shared by every computer without an
    // adapter, so those are limited by address alone.
    const std::string computer = sent ? sent->computer : std::string();
    const SendCounts counts =
        store.noteSend(address, computer, now, sendsPerMinute > 0 ? sendsPerMinute + 1 : 0);
    if (sendsPerMinute > 0 &&
        (counts.fromAddress > sendsPerMinute || (!computer.empty() && counts.fromComputer > sendsPerMinute)))
        return refused(inLanguage(language,
                                  "Za dużo wysłanych wyników w ciągu minuty. Spróbuj ponownie za chwilę.",
                                  "Too many scores sent within a minute. Please try again shortly."),
                       "flood");

    if (!sent)
        return refused(std::get<BodyError>(parsed).message, "body");

    std::vector<ScoreEntry> entries;
    for (const SentRecord &r : sent->records) {
        auto checked = parseScoreRecord(r.record, r.colours, language);
        if (const auto *refusal = std::get_if<Refusal>(&checked))
            return refused(refusal->message, "record");
        ScoreEntry &e = entries.emplace_back(std::move(std::get<ScoreEntry>(checked)));
        e.computer = sent->computer;
        e.at = now;
        const SentRecord *proof = nullptr;
        for (const SentRecord &p : sent->proofs) {
            if (p.colours == r.colours)
                proof = &p;
        }
        if (proof) {
            if (auto refusal = proveEntry(e, proof->record, rules.daily, now, language))
                return refused(refusal->message, "proof");
        } else if (rules.provenOnly) {
            return refused(inLanguage(language,
                                      "Ten serwer przyjmuje tylko wyniki z zapisem gry. Zaktualizuj grę i "
                                      "zagraj jeszcze raz.",
                                      "This server takes only scores with the proof of their game. Update "
                                      "the game and play again."),
                           "unproven");
        }
    }
    store.submit(entries);
    SendOutcome outcome;
    outcome.reply = "Wyniki zapisane.";
    outcome.stored = true;
    outcome.recordsStored = int(entries.size());
    return outcome;
}

} // namespace

std::string tooLargeReply(Language language) { return errorReply(tooLargeText(language)); }

SendOutcome handleSend(ScoreStore &store, std::string_view body, std::string_view contentType,
                       const std::string &address, std::int64_t now, int sendsPerMinute, Language language,
                       const ProofRules &rules)
{
    if (body.size() > MaxSendBodyBytes)
        return refused(tooLargeText(language), "too_large");
    try {
        return checkAndStore(store, body, contentType, address, now, sendsPerMinute, language, rules);
    } catch (const std::exception &e) {
        SendOutcome outcome = refused(inLanguage(language, "Serwer wyników chwilowo nie działa.",
                                                 "The score server is not working at the moment."),
                                      "store");
        outcome.storeError = e.what();
        return outcome;
    }
}

} // namespace pomble::server

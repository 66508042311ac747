#pragma once
// A score send from the game: flood check, every record checked, then stored.

#include "ScoreStore.h"
#include "Text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pomble::server {

constexpr std::size_t MaxSendBodyBytes = 256 * 1024;
constexpr int DefaultSendsPerMinute = 10;

// The game shows what follows "error:" to the player; any other reply means success.
std::string tooLargeReply(Language language);

struct SendOutcome {
    std::string reply;
    bool stored = false;
    int recordsStored = 0;
    std::string refusal;    // why not stored, for the metrics: too_large, flood, body, record or store
    std::string storeError; // why the store failed, for the log; the reply says it is unavailable
};

class DailyBoard;

// What a send's proofs decide.
struct ProofRules {
    bool provenOnly = false;           // a record without a proof refuses the send
    const DailyBoard *daily = nullptr; // the boards of the day, for the daily lists
};

// The replies are in language; the game asks for its own in Accept-Language.
SendOutcome handleSend(ScoreStore &store, std::string_view body, std::string_view contentType,
                       const std::string &address, std::int64_t now, int sendsPerMinute,
                       Language language = Language::Polish, const ProofRules &rules = {});

} // namespace pomble::server

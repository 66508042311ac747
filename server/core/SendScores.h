#pragma once
// A score send from the game: flood check, every record checked, then stored.

#include "ScoreStore.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pomble::server {

constexpr std::size_t MaxSendBodyBytes = 256 * 1024;
constexpr int DefaultSendsPerMinute = 10;

// The game shows what follows "error:" to the player; any other reply means success.
extern const char *const TooLargeReply;

struct SendOutcome {
    std::string reply;
    bool stored = false;
    int recordsStored = 0;
    std::string refusal; // why not stored, for the metrics: too_large, flood, body or record
};

SendOutcome handleSend(ScoreStore &store, std::string_view body, std::string_view contentType,
                       const std::string &address, std::int64_t now, int sendsPerMinute);

} // namespace pomble::server

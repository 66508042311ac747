#pragma once
// One web score record as the game sends it: eleven "|"-separated fields.

#include "Text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace pomble::server {

constexpr std::size_t MaxNameCharacters = 40;

struct ScoreEntry {
    int level = 0; // 0 for 7 colours, 1 for 5, 2 for 3
    std::int64_t score = 0;
    std::string name;    // UTF-8, exactly as typed
    std::string country; // alpha-2, lower case
    std::string year;
    std::string computer; // the computer identifier, upper case
    std::string photo;    // our own JPEG encoding of the sent photo
    std::int64_t at = 0;  // seconds since the epoch
    // The game behind the score, replayed to the same score; empty for an unproven score.
    std::string proof;
    // The UTC day (days since the epoch) whose daily board the proof was dealt from; -1 for none.
    std::int64_t dailyDay = -1;

    bool proven() const { return !proof.empty(); }
};

// Why a record is refused; the text the player reads.
struct Refusal {
    std::string message;
};

// Level index for a colour count (7, 5, 3); -1 for any other.
int levelForColours(int colours);

// Checks every field of a record already decoded to UTF-8 and builds the entry to store.
std::variant<ScoreEntry, Refusal> parseScoreRecord(std::string_view record, int colours,
                                                   Language language = Language::Polish);

} // namespace pomble::server

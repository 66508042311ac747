#pragma once
// The proof sent beside a web score record: its game replayed with the rules of the game,
// which must reach the record's score on the record's level and the game's board.

#include "ScoreRecord.h"
#include "Text.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace pomble::server {

class DailyBoard;

constexpr int ProvenColumns = 18;
constexpr int ProvenRows = 12;

// Refuses a proof that is malformed, of another level or board size, with a press that
// removes nothing or reaching another score. Otherwise the entry keeps the proof and, when
// its deal is a board of the day (daily may be null), that day.
std::optional<Refusal> proveEntry(ScoreEntry &entry, std::string_view proof, const DailyBoard *daily,
                                  std::int64_t now, Language language);

} // namespace pomble::server

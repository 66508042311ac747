#pragma once
// A proven game for the top-list page to show press by press: the deal and the board after
// every press, made with the rules of the game; the page's script only draws them.

#include "ScoreStore.h"

#include <optional>
#include <string>

namespace pomble::server {

// JSON: {"level":L,"colours":K,"columns":C,"rows":R,"name":"..","score":S,
//        "presses":[[column,row],..],"scores":[after each press],
//        "boards":["row by row from the top, one digit a cell, 0 empty", first the deal]}.
// None when the stored proof does not replay (it always did when it was stored).
std::optional<std::string> replayJson(const StoredProof &stored);

} // namespace pomble::server

#pragma once
// The score list rows the fetch fills: the same rows the local views use.

#include "../TScore.h"

#include <array>

namespace pomble {

// Rows 1..10 of the list live at indices 0..9.
using TShownScores = std::array<TScore, 10>;

} // namespace pomble

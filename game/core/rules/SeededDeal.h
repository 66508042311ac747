#pragma once
// The board of a new game from a 64-bit seed. SplitMix64 started with the seed gives one
// number to every cell in play, in board order (index 1..240: row by row from the top-left
// cell), and that cell gets the colour 1 + number mod colourCount. Cells outside the columns
// and rows in play stay empty and take no number. The same seed, colour count and size always
// give the same board.

#include "Game.h"

#include <array>
#include <cstdint>

namespace pomble {

// Codes of cells 1..240 in index order, as a history entry keeps them.
std::array<std::uint8_t, CellCount> DealFromSeed(std::uint64_t seed, int colourCount, int columns, int rows);

// A seed from the system's random source.
std::uint64_t DrawDealSeed();

} // namespace pomble

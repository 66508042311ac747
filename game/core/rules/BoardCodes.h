#pragma once
// The board's grid, its cell codes and one entry of the undo history: what a saved game holds,
// below the rules that play it.

#include <array>
#include <cstdint>
#include <string>

namespace pomble {

constexpr int GridColumns = 20;
constexpr int GridRows = 12;
constexpr int CellCount = GridColumns * GridRows; // 240
constexpr int HistorySize = 201;                  // entries 0..200

// Cell codes.
constexpr int KindEmpty = 0;
constexpr int KindBomb = 8;
constexpr int KindLine = 10;
constexpr int KindXMark = 16;

struct TUndoEntry {
    std::array<std::uint8_t, CellCount> BoardCodes{};
    std::int32_t Score = 0;
    std::string Move; // at most 4 single-byte characters
};

} // namespace pomble

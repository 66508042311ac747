#pragma once
// The saved game of a player: the level, the board size and the whole undo history, as the
// bytes of its file.
//
// Layout: LevelIndex, UndoTop, UndoMark, ColumnCount, RowCount (one byte each), then
// entries 0..UndoMark of 245 bytes: the score's low 8 bits, the four bytes of the move
// label, the 240 board codes. One byte cannot hold a score, so a trailer follows: the tag
// "PSC1" and every entry's full score as a little-endian signed 32-bit number. Files
// without the trailer still load, with their scores modulo 256. A trailer whose score
// disagrees with its entry's byte marks a damaged file.
//
// Every board of the history may hold only the codes the game itself writes (0 to 8, 10,
// 17 to 24); any other code marks a damaged file.
//
// Move labels shorter than four bytes are padded with zero bytes, and trailing zero bytes
// are dropped on load, so "ja: " keeps its blank and an empty label stays empty.

#include "Game.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pomble {

constexpr int SavedGameHeaderSize = 5;
constexpr int SavedGameEntrySize = 245;
constexpr int SavedGameMaxUndoMark = HistorySize - 1; // 200
constexpr char SavedGameScoreTag[4] = {'P', 'S', 'C', '1'};

struct SavedGameData {
    int LevelIndex = 1;
    int UndoTop = 0;
    int UndoMark = 0;
    int ColumnCount = 18;
    int RowCount = 12;
    // Entries 0..UndoMark; encoding ignores any beyond, so a whole history may be passed.
    std::vector<TUndoEntry> entries;
};

struct SavedGameResult {
    bool ok = false;
    SavedGameData data;
    std::string error; // UTF-8, Polish, ready for a message box; empty when ok
};

// Size of a file with the trailer.
std::size_t savedGameSize(int undoMark);

// Throws std::invalid_argument (Polish text) for data that decoding would refuse, so that
// a written file always loads again.
std::vector<std::uint8_t> encodeSavedGame(const SavedGameData &game);

// Never throws on bad bytes: a file that breaks the layout is refused with the reason.
SavedGameResult decodeSavedGame(const std::vector<std::uint8_t> &bytes);

} // namespace pomble

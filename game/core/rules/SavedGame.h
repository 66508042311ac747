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

#include "BoardCodes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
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

// Why a saved game is refused, with the numbers that say so; the window puts it in words.
enum class SavedGameProblemCode {
    None,
    ShorterThanHeader,      // values: file size
    UnknownLevel,           // level
    HistoryTooLong,         // last position, largest allowed
    PositionOutsideHistory, // current position, last position
    ColumnsOutOfRange,      // columns, largest allowed
    RowsOutOfRange,         // rows, largest allowed
    WrongSize,              // file size, size without the trailer, size with it
    UnknownEnding,          //
    ScoreDisagrees,         // position
    UnknownCellCode,        // code, cell (from 1), position
    MissingPositions,       // (only when saving) positions given, positions needed
};

struct SavedGameProblem {
    SavedGameProblemCode code = SavedGameProblemCode::None;
    std::array<long long, 3> values{};
    explicit operator bool() const { return code != SavedGameProblemCode::None; }
};

struct SavedGameResult {
    bool ok = false;
    SavedGameData data;
    SavedGameProblem problem; // why the file is refused; none when ok
};

// What encodeSavedGame throws.
class SavedGameError : public std::invalid_argument {
public:
    explicit SavedGameError(const SavedGameProblem &problem);
    SavedGameProblem problem;
};

// Size of a file with the trailer.
std::size_t savedGameSize(int undoMark);

// Throws SavedGameError for data that decoding would refuse, so that a written file always
// loads again.
std::vector<std::uint8_t> encodeSavedGame(const SavedGameData &game);

// Never throws on bad bytes: a file that breaks the layout is refused with the reason.
SavedGameResult decodeSavedGame(const std::vector<std::uint8_t> &bytes);

} // namespace pomble

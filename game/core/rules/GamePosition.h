#pragma once
// The position: what undo keeps, a saved game holds and a replay rebuilds. Everything
// else Game holds can be thrown away and rebuilt from it without changing the game.

#include "BoardCodes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pomble {

// One cell of the board, or one flying copy of a removed ball. The record keeps its
// fields in their traditional order, but of a board cell only Kind is the position (an
// undo entry and a saved game take Kind alone); Selected marks the group a press is
// removing until it vanishes, Hinted the group the player asked to preview, and X, Y,
// DX, DY and Scale are the frame's: grid position or drift, velocity, vanish size.
struct TBall {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t DX = 0;
    std::int32_t DY = 0;
    std::int32_t Kind = 0;
    std::uint8_t Selected = 0;
    std::int32_t Scale = 0;
    std::uint8_t Hinted = 0;
};

// Invariants: cells outside columns 1..ColumnCount and rows 13 - RowCount..12 are empty;
// ColourCount is the one LevelIndex gives (7, 5, 3 for 0, 1, 2). The shown position is
// Cells and Punkty; 0 <= UndoTop <= UndoMark <= HistorySize, entries below UndoTop hold the
// position before each move up to the shown one, those above it below UndoMark what a redo
// brings back, and ListBoxRuch the labels of the moves up to the shown position. LRuchVal,
// MemoRuch, BtnBackEnabled, BtnNextEnabled and RowLabelTag follow from the rest and are
// kept so the window can show them without recounting.
struct GamePosition {
    std::array<TBall, CellCount + 1> Cells{}; // 1..240 by KtorySpeed
    int ColumnCount = 18;
    int RowCount = 12;
    int LevelIndex = 1;
    int ColourCount = 5;

    int Punkty = 0;                       // running score
    int LastScore = 0;                    // the score handed to Zapisz_Wynik
    std::string LRuchVal = "???";         // moves label caption
    std::vector<std::string> ListBoxRuch; // move log, oldest first
    std::string MemoRuch;

    std::array<TUndoEntry, HistorySize> UndoHistory{};
    int UndoTop = 0;
    int UndoMark = 0;
    bool BtnBackEnabled = false;
    bool BtnNextEnabled = false;
    std::array<int, 12> RowLabelTag{0, 0, 0, 0, 0, 0, 0, 7, 8, 9, 10, 11}; // LRow7..LRow11 at [7]..[11]
};

} // namespace pomble

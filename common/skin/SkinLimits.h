#pragma once
// What a skin may ask for: sizes that keep both programs' memory bounded and a board that can
// still be played.

#include <QRect>
#include <QSize>

namespace pomble::skin {

// No picture and no component of a skin is wider or higher than this.
inline constexpr int LargestSkinSide = 4096;
// Every window of the game, and the skin creator's replica of it, is this large.
inline constexpr QSize SkinWindowSize(1024, 768);
// The board's cells are never smaller than this, whatever the column count (at most 20).
inline constexpr int SmallestBoardCell = 8;
inline constexpr int MostBoardColumns = 20;

bool FitsSkinLimit(const QSize &size);
bool FitsSkinLimit(int side);

enum class TBoardFrameFault { None, OutsideWindow, CellsTooSmall };

// A board frame must lie inside its window and leave room for cells of SmallestBoardCell.
// Bounds come straight from a skin, so any int is taken without overflow.
TBoardFrameFault CheckBoardFrame(int left, int top, int width, int height);

} // namespace pomble::skin

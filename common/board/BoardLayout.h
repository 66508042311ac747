#pragma once
// How a board rectangle (the designed one, or what a skin's "[Board]" gives) becomes the board
// the game draws: the one rule of the game and of the skin creator's board preview. Plain C++,
// so the game's rules can use it.

namespace pomble {

struct TBoardLayout {
    int CellSize = 0;
    // The board frame: one pixel up and left of the rectangle, its cells plus a 4-pixel edge.
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// The designed board rectangle of the main window.
constexpr int DesignedBoardLeft = 225;
constexpr int DesignedBoardTop = 105;
constexpr int DesignedBoardWidth = 787;
constexpr int DesignedBoardHeight = 532;

// Cells are drawn this far inside the frame, so the first cell starts where the rectangle does.
constexpr int BoardCellInset = 1;

// Always computed from the rectangle, never from a previous frame, so laying out again gives
// the same frame. columns is at least 1.
constexpr TBoardLayout LayOutBoard(int left, int top, int width, int columns, int rows)
{
    const int cell = width / (columns > 0 ? columns : 1);
    return {cell, left - 1, top - 1, cell * columns + 4, cell * rows + 4};
}

} // namespace pomble

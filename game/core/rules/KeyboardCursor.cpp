#include "Game.h"

#include <algorithm>

namespace pomble {

namespace {

int firstRowInPlay(int rowCount) { return GridRows + 1 - std::clamp(rowCount, 1, GridRows); }

} // namespace

void Game::moveCursor(int dColumn, int dRow)
{
    const int lastColumn = std::clamp(ColumnCount, 1, GridColumns);
    const int firstRow = firstRowInPlay(RowCount);
    if (!CursorVisible) {
        // It appears where a keyboard player starts: the lowest ball, leftmost.
        CursorVisible = true;
        CursorCol = 1;
        CursorRow = GridRows;
        for (int r = GridRows; r >= firstRow; --r)
            for (int c = 1; c <= lastColumn; ++c)
                if (kindAt(c, r) != 0) {
                    CursorCol = c;
                    CursorRow = r;
                    return;
                }
        return;
    }
    CursorCol = std::clamp(CursorCol + dColumn, 1, lastColumn);
    CursorRow = std::clamp(CursorRow + dRow, firstRow, GridRows);
}

void Game::hideCursor()
{
    if (!CursorVisible)
        return;
    clearHinted();
    CursorVisible = false;
}

void Game::pressAtCursor(MouseButton button)
{
    if (!CursorVisible || CellSize <= 0)
        return;
    DXDrawMouseUp(button, (CursorCol - 1) * CellSize + PointerOffset + CellSize / 2,
                  (CursorRow - 1) * CellSize + PointerOffset + CellSize / 2);
}

} // namespace pomble

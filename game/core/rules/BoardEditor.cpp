#include "Game.h"

namespace pomble {

void Game::editCell(int column, int row, int paletteCode, bool xMark)
{
    if (column < 1 || column > GridColumns || row < 1 || row > GridRows)
        return;
    if (waitWhileSettling([=] { editCell(column, row, paletteCode, xMark); }))
        return;
    clearHinted();
    proof_.lose();
    TBall &c = cellRef(column, row);
    if (xMark) {
        // Only a plain ball takes the mark: 16 on an empty cell, 26 on a line or a second
        // mark make codes no rule of the game knows.
        const int colour = c.Kind & 0xF;
        if (c.Kind < KindXMark && colour >= 1 && colour <= KindBomb)
            c.Kind += KindXMark;
    } else {
        c.Kind = paletteCode;
    }
    host_.stateChanged();
}

void Game::VqButton1Click()
{
    if (waitWhileSettling([this] { VqButton1Click(); }))
        return;
    clearHinted();
    proof_.lose();
    for (int i = 0; i <= CellCount; ++i)
        Cells[i].Kind = KindEmpty;
    host_.stateChanged();
}

void Game::LRowClick(int labelNumber)
{
    if (labelNumber < 7 || labelNumber > 11)
        return;
    if (waitWhileSettling([this, labelNumber] { LRowClick(labelNumber); }))
        return;
    const int k = RowLabelTag[labelNumber];
    if (k == 0)
        return;
    proof_.lose();
    recordMove("Lin" + std::to_string(k));
    for (int n = 7; n <= 11; ++n)
        RowLabelTag[n] = 0;
    for (int c = 1; c <= ColumnCount; ++c)
        cellRef(c, 13 - k).Kind = KindLine;
    host_.stateChanged();
    TimerCzyscTimer();
}

} // namespace pomble

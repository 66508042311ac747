#include "Game.h"

namespace pomble {

namespace {

constexpr int Pause = 500; // WaitMS divides by ten: 50 ms

} // namespace

bool Game::Spadnijcie()
{
    bool fell = false;
    auto lineRow = [this](int c) {
        for (int r = GridRows; r >= 1; --r)
            if (kindAt(c, r) == KindLine)
                return r;
        return 0;
    };

    for (int c = 1; c <= GridColumns; ++c) {
        const int found = lineRow(c);
        const int last = found > 0 ? found : GridRows;
        bool seen = false;
        for (int r = 1; r <= last; ++r) {
            if (kindAt(c, r) > 0)
                seen = true;
            if (kindAt(c, r) == 0 && seen) {
                host_.WaitMS(Pause);
                for (int k = r; k >= 2; --k)
                    cell(c, k).Kind = kindAt(c, k - 1);
                cell(c, 1).Kind = 0;
                fell = true;
            }
        }
    }

    // Balls under a line fall on their own and never cross it.
    for (int c = 1; c <= GridColumns; ++c) {
        const int line = lineRow(c);
        bool seen = false;
        for (int r = line + 1; r <= GridRows; ++r) {
            if (kindAt(c, r) > 0)
                seen = true;
            if (kindAt(c, r) == 0 && seen) {
                host_.WaitMS(Pause);
                for (int k = r; k >= line + 2; --k)
                    cell(c, k).Kind = kindAt(c, k - 1);
                cell(c, line + 1).Kind = 0;
                fell = true;
            }
        }
    }
    return fell;
}

bool Game::ShiftColumnLeft(int column, int firstRow, int lastRow)
{
    if (column < 1 || column >= GridColumns)
        return false;
    bool moved = false;
    for (int r = firstRow < 1 ? 1 : firstRow; r <= lastRow && r <= GridRows; ++r) {
        const int e = kindAt(column + 1, r);
        if (e != kindAt(column, r) && e != KindLine)
            cell(column, r).Kind = e;
        if (e > 0 && e != KindLine) {
            cell(column + 1, r).Kind = 0;
            moved = true;
        }
    }
    return moved;
}

bool Game::closeColumns(int firstRow, int lastRow)
{
    bool moved = false;
    for (int pass = 1; pass <= 20; ++pass) {
        moved = false;
        for (int c = 1; c <= GridColumns - 1; ++c) {
            bool occupied = false;
            for (int r = firstRow; r <= lastRow; ++r)
                if (kindAt(c, r) > 0)
                    occupied = true;
            if (!occupied) {
                ShiftColumnLeft(c, firstRow, lastRow);
                moved = true;
            }
        }
        if (pass == 20)
            break;
        if (moved && Spadnijcie()) {
            TimerCzyscTimer();
            return true;
        }
    }
    if (moved)
        host_.WaitMS(Pause);
    return false;
}

void Game::TimerCzyscTimer()
{
    struct Depth {
        int &n;
        explicit Depth(int &d) : n(d) { ++n; }
        ~Depth() { --n; }
    } depth(collapseDepth_);
    Spadnijcie();

    int lineRow = 0;
    for (int i = 1; i <= CellCount; ++i) {
        if (Cells[i].Kind == KindLine) {
            lineRow = (i - 1) / GridColumns + 1;
            break;
        }
    }

    if (lineRow > 0 && closeColumns(1, lineRow - 1))
        return;
    if (closeColumns(lineRow + 1, GridRows))
        return;

    if (!CzyJestRuch()) {
        LRuchVal = "0";
        Kom.Text = "GAME OVER";
        Kom.Life = 127;
        Kom.FontSize = 10;
        Kom.CenterX = painter_.surfaceWidth() / 2;
        Kom.CenterY = painter_.surfaceHeight() / 2;
        host_.stateChanged();
    }
    AnimPhase = 0;
}

} // namespace pomble

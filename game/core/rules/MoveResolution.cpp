#include "Game.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pomble {

namespace {

bool insideGrid(int column, int row)
{
    return column >= 1 && column <= GridColumns && row >= 1 && row <= GridRows;
}

} // namespace

void Game::clearHinted()
{
    for (int i = 1; i <= CellCount; ++i)
        Cells[i].Hinted = 0;
}

void Game::DXDrawMouseUp(MouseButton button, int x, int y)
{
    if (CellSize <= 0)
        return;
    const int column = cellAtPixel(x);
    const int row = cellAtPixel(y);
    // A release outside the surface (the pointer was captured) maps below column or row 1.
    if (!insideGrid(column, row))
        return;
    // A release ends the rest the hint timer waits for.
    host_.stopHintTimer();
    // The cell pressed may hold another ball by the time the board settles, so a press, a
    // preview or an edit of a settling board is refused (presses and previews below).
    if (PanelEditVisible) {
        if (settling())
            return;
        if (onEditorRelease_)
            onEditorRelease_(column, row);
        return;
    }
    TargetCol = column;
    TargetRow = row;
    clearHinted();
    if (button == MouseButton::Left)
        SpeedButtonClick();
    else
        PokazIleBedzie();
}

void Game::DXDrawMouseMove(int x, int y)
{
    // A move event with the pointer where it was (a window shown under it) is not the mouse
    // taking over from the keyboard.
    if (x != lastMouseX || y != lastMouseY)
        CursorVisible = false;
    lastMouseX = x;
    lastMouseY = y;
    HoverCol = -1;
    HoverRow = -1;
    if (CellSize <= 0)
        return;
    const int column = cellAtPixel(x);
    const int row = cellAtPixel(y);
    if (!insideGrid(column, row)) {
        clearHinted();
        host_.stopHintTimer();
        return;
    }
    const TBall &c = cellRef(column, row);
    if (c.Kind == 0) {
        clearHinted();
        host_.stopHintTimer();
        return;
    }
    HoverCol = column;
    HoverRow = row;
    // Still on the group being shown, the preview stays.
    if (!c.Hinted)
        clearHinted();
    host_.restartHintTimer();
}

void Game::DXDrawMouseLeave()
{
    HoverCol = -1;
    HoverRow = -1;
    clearHinted();
    host_.stopHintTimer();
}

void Game::TimerPodpowiedzTimer()
{
    if (HoverCol < 0)
        return;
    TargetCol = HoverCol;
    TargetRow = HoverRow;
    PokazIleBedzie();
}

bool Game::removalPending() const
{
    for (int i = 1; i <= CellCount; ++i)
        if (Cells[i].Selected)
            return true;
    return false;
}

bool Game::boardBusy() const { return AnimPhase > 0 || collapseRunning() || removalPending(); }

int Game::Kulka_Trafiona(int column, int row)
{
    for (int e = 1; e <= HitQueueEntries; ++e) {
        if (HitQueue[e].Col == 0) {
            HitQueue[e].Col = static_cast<std::uint8_t>(column);
            HitQueue[e].Row = static_cast<std::uint8_t>(row);
            return e;
        }
    }
    return 0;
}

void Game::clearHitQueue()
{
    for (int e = 1; e <= HitQueueEntries; ++e)
        HitQueue[e].Col = 0;
}

bool Game::hitQueueBusy() const
{
    // A search takes each cell once, so a wave fills at most its first CellCount entries.
    for (int e = 1; e <= CellCount; ++e)
        if (HitQueue[e].Col != 0)
            return true;
    return false;
}

template <class Take>
int Game::searchWave(Take take)
{
    // The wave just taken becomes the previous one, in the upper half of the queue.
    for (int e = 1; e <= CellCount; ++e) {
        HitQueue[WaveEntries + e] = HitQueue[e];
        HitQueue[e].Col = 0;
    }
    int taken = 0;
    static constexpr int dc[4] = {-1, 1, 0, 0}; // left, right, below, above
    static constexpr int dr[4] = {0, 0, 1, -1};
    for (int e = WaveEntries + 1; e <= HitQueueEntries; ++e) {
        if (HitQueue[e].Col == 0)
            continue;
        const int col = HitQueue[e].Col;
        const int row = HitQueue[e].Row;
        HitQueue[e].Col = 0;
        for (int n = 0; n < 4; ++n) {
            const int nc = col + dc[n];
            const int nr = row + dr[n];
            if (insideGrid(nc, nr) && take(nc, nr)) {
                Kulka_Trafiona(nc, nr);
                ++taken;
            }
        }
    }
    return taken;
}

void Game::markWave(int colour, std::uint8_t TBall::*mark)
{
    const int taken = searchWave([&](int c, int r) {
        TBall &b = cellRef(c, r);
        if ((b.Kind & 0xF) != colour || b.*mark)
            return false;
        b.*mark = 1;
        return true;
    });
    GroupCount += 1 + taken;
}

void Game::Trafiony(int colour) { markWave(colour, &TBall::Selected); }

void Game::Trafiony2(int colour) { markWave(colour, &TBall::Hinted); }

void Game::TrafionyRuch(int colour)
{
    searchWave([&](int c, int r) {
        std::uint8_t &v = ScratchGrid[scratchIndex(c, r)];
        if (v != colour)
            return false;
        v = 0;
        return true;
    });
}

void Game::groupSearch(std::uint8_t TBall::*mark)
{
    TBall &t = cellRef(TargetCol, TargetRow);
    const int colour = t.Kind & 0xF;
    clearHitQueue();
    HitQueue[1].Col = static_cast<std::uint8_t>(TargetCol);
    HitQueue[1].Row = static_cast<std::uint8_t>(TargetRow);
    t.*mark = 1;
    while (hitQueueBusy()) {
        if (mark == &TBall::Selected)
            Trafiony(colour);
        else
            Trafiony2(colour);
    }
}

int Game::removalPoints(std::uint8_t TBall::*mark) const
{
    std::int64_t n = 0;
    int x = 0;
    bool bomb = false;
    for (int i = 1; i <= CellCount; ++i) {
        const TBall &b = Cells[i];
        if (!(b.*mark))
            continue;
        ++n;
        if (b.Kind & KindXMark)
            ++x;
        if ((b.Kind & 0xF) == KindBomb)
            bomb = true;
    }
    if (bomb)
        return 30;
    // Enough X marks overflow 32 bits; the points stop at the largest score there is.
    constexpr std::int64_t maxPoints = std::numeric_limits<std::int32_t>::max();
    std::int64_t points = n * n;
    for (int k = 0; k < x && points <= maxPoints; ++k)
        points *= 2;
    return static_cast<int>(std::min(points, maxPoints));
}

void Game::setKomOnAnchor(int points)
{
    Kom.Text = std::to_string(points);
    Kom.FontSize = 15;
    Kom.Life = 15;
    Kom.CenterX = (AnchorCol - 1) * CellSize + CellSize / 2 + PointerOffset;
    Kom.CenterY = (AnchorRow - 1) * CellSize + CellSize / 2 + PointerOffset;
}

TBall *Game::targetToActOn()
{
    if (settling() || !insideGrid(TargetCol, TargetRow))
        return nullptr;
    GroupCount = 0;
    TBall &t = cellRef(TargetCol, TargetRow);
    return t.Kind == 0 ? nullptr : &t;
}

void Game::SpeedButtonClick()
{
    TBall *target = targetToActOn();
    if (!target)
        return;
    TBall &t = *target;

    const std::string label =
        LWspCaption.size() > 4 ? LWspCaption.substr(LWspCaption.size() - 4) : LWspCaption;

    if ((t.Kind & 0xF) == KindBomb) {
        AnchorCol = TargetCol;
        AnchorRow = TargetRow;
        for (int c = std::max(1, TargetCol - 1); c <= std::min(ColumnCount, TargetCol + 1); ++c) {
            for (int r = std::max(1, TargetRow - 1); r <= std::min(GridRows, TargetRow + 1); ++r) {
                TBall &b = cellRef(c, r);
                if (b.Kind > 0 && b.Kind != KindLine) {
                    b.Selected = 1;
                    ++GroupCount;
                }
            }
        }
    } else if (t.Kind == KindLine) {
        recordMove(label);
        t.Kind = 0;
        if (TargetCol > 1 && kindAt(TargetCol - 1, TargetRow) == KindLine)
            cellRef(TargetCol - 1, TargetRow).Kind = 0;
        if (TargetCol < GridColumns && kindAt(TargetCol + 1, TargetRow) == KindLine)
            cellRef(TargetCol + 1, TargetRow).Kind = 0;
        TimerCzyscTimer();
    } else {
        AnchorCol = TargetCol;
        AnchorRow = TargetRow;
        groupSearch(&TBall::Selected);
    }

    if (GroupCount <= 1) {
        // A bomb past the last column in play is outside its own block, so the one marked
        // cell need not be the target.
        for (int i = 1; i <= CellCount; ++i)
            Cells[i].Selected = 0;
        return;
    }

    recordMove(label);
    const int points = removalPoints(&TBall::Selected);
    setKomOnAnchor(points);
    const std::int64_t sum = static_cast<std::int64_t>(Punkty) + points;
    Punkty = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
    host_.stateChanged();
    host_.Kursor_Na_Wynik();
    host_.startVanishTimer();
}

void Game::PokazIleBedzie()
{
    TBall *target = targetToActOn();
    if (!target)
        return;
    TBall &t = *target;
    AnchorCol = TargetCol;
    AnchorRow = TargetRow;
    clearHinted();
    groupSearch(&TBall::Hinted);
    if (GroupCount <= 1) {
        t.Hinted = 0;
        return;
    }
    setKomOnAnchor(removalPoints(&TBall::Hinted));
}

void Game::ShowMoveLog()
{
    std::string line;
    const int n = std::min<int>(UndoTop, static_cast<int>(ListBoxRuch.size()));
    for (int i = 0; i < n; ++i)
        line += ListBoxRuch[i] + ",";
    MemoRuch = line;
    host_.stateChanged();
}

} // namespace pomble

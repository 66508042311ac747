#include "Game.h"

namespace pomble {

namespace {

// Every pause of the collapse lasts 50 ms; the frame clock ticks every 20 ms.
constexpr int PauseMs = 50;
constexpr int TickMs = 20;
constexpr int ClosingPasses = 20;

} // namespace

int Game::bottomLineRow(int column) const
{
    for (int r = GridRows; r >= 1; --r)
        if (kindAt(column, r) == KindLine)
            return r;
    return 0;
}

// Upper pass: every column down to its line row (or to the floor); lower pass: the rows
// under the line. Each hole under a ball is one step.
bool Game::nextFall(FallScan &s) const
{
    while (s.pass < 2) {
        if (s.column == 0 || s.row > s.last) {
            if (++s.column > GridColumns) {
                ++s.pass;
                s.column = 0;
                continue;
            }
            const int line = bottomLineRow(s.column);
            s.top = s.pass == 0 ? 1 : line + 1;
            s.last = s.pass == 0 && line > 0 ? line : GridRows;
            s.row = s.top;
            s.seen = false;
            continue;
        }
        const int kind = kindAt(s.column, s.row);
        if (kind > 0)
            s.seen = true;
        if (kind == 0 && s.seen)
            return true;
        ++s.row;
    }
    return false;
}

void Game::applyFall(FallScan &s)
{
    for (int k = s.row; k > s.top; --k)
        cellRef(s.column, k).Kind = kindAt(s.column, k - 1);
    cellRef(s.column, s.top).Kind = 0;
    ++s.row;
}

bool Game::Spadnijcie()
{
    FallScan scan;
    bool fell = false;
    while (nextFall(scan)) {
        applyFall(scan);
        fell = true;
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
            cellRef(column, r).Kind = e;
        if (e > 0 && e != KindLine) {
            cellRef(column + 1, r).Kind = 0;
            moved = true;
        }
    }
    return moved;
}

bool Game::closeEmptyColumns(int firstRow, int lastRow)
{
    bool moved = false;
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
    return moved;
}

void Game::TimerCzyscTimer()
{
    collapse_ = CollapseRun{};
    collapse_.stage = CollapseStage::Falling;
    runCollapse();
}

void Game::runCollapse()
{
    CollapseRun &run = collapse_;
    for (;;) {
        switch (run.stage) {
        case CollapseStage::Idle: return;
        case CollapseStage::Falling:
            if (nextFall(run.fall)) {
                run.pause = CollapsePause::Fall;
                return;
            }
            if (!run.fallAfterPass) {
                // The line row of the board: the first line cell in index order.
                run.lineRow = 0;
                for (int i = 1; i <= CellCount && run.lineRow == 0; ++i)
                    if (Cells[i].Kind == KindLine)
                        run.lineRow = (i - 1) / GridColumns + 1;
                run.section = run.lineRow > 0 ? 0 : 1;
                run.pass = 0;
                run.stage = CollapseStage::Closing;
            } else if (run.fell) {
                // A fall after closing starts the whole collapse again.
                const int carried = run.elapsedMs;
                run = CollapseRun{};
                run.stage = CollapseStage::Falling;
                run.elapsedMs = carried;
            } else {
                run.stage = CollapseStage::Closing;
            }
            break;
        case CollapseStage::Closing: {
            const int first = run.section == 0 ? 1 : run.lineRow + 1;
            const int last = run.section == 0 ? run.lineRow - 1 : GridRows;
            const bool moved = closeEmptyColumns(first, last);
            if (++run.pass == ClosingPasses) {
                run.stage = CollapseStage::SectionClosed;
                if (moved) {
                    run.pause = CollapsePause::Closing;
                    return;
                }
            } else if (moved) {
                run.fall = FallScan{};
                run.fallAfterPass = true;
                run.fell = false;
                run.stage = CollapseStage::Falling;
            }
            break;
        }
        case CollapseStage::SectionClosed:
            if (run.section == 0) {
                run.section = 1;
                run.pass = 0;
                run.stage = CollapseStage::Closing;
                break;
            }
            run.stage = CollapseStage::Idle;
            endCollapse();
            return;
        }
    }
}

void Game::advanceCollapse()
{
    CollapseRun &run = collapse_;
    if (run.pause == CollapsePause::None)
        return;
    run.elapsedMs += TickMs;
    if (run.elapsedMs < PauseMs)
        return;
    run.elapsedMs -= PauseMs;
    if (run.pause == CollapsePause::Fall) {
        applyFall(run.fall);
        run.fell = true;
    }
    run.pause = CollapsePause::None;
    runCollapse();
}

void Game::finishCollapse()
{
    while (collapseRunning()) {
        collapse_.elapsedMs = PauseMs - TickMs;
        advanceCollapse();
    }
}

void Game::endCollapse()
{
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

bool Game::settling() const { return boardBusy() || !waiting_.empty(); }

bool Game::waitWhileSettling(std::function<void()> request)
{
    if (carryingOut_ || !settling())
        return false;
    waiting_.push_back(std::move(request));
    return true;
}

void Game::carryOutNext()
{
    auto request = std::move(waiting_.front());
    waiting_.pop_front();
    // Cleared even when the request throws, or nothing would ever wait again.
    struct Carrying {
        bool &flag;
        explicit Carrying(bool &f) : flag(f) { flag = true; }
        ~Carrying() { flag = false; }
    } carrying(carryingOut_);
    request();
}

void Game::carryOutWaiting()
{
    // One at a time: a placed line starts a new collapse, and the rest wait for its end.
    while (!waiting_.empty() && !boardBusy() && !carryingOut_)
        carryOutNext();
}

void Game::vanishAtOnce()
{
    for (int i = 1; i <= CellCount; ++i) {
        TBall &c = Cells[i];
        if (c.Scale > 0 || c.Selected) {
            c.Scale = 0;
            c.Kind = 0;
            c.Selected = 0;
            c.Hinted = 0;
        }
    }
}

void Game::settleNow()
{
    // A request being carried out is itself in the order: what waits behind it stays there.
    if (carryingOut_) {
        finishCollapse();
        return;
    }
    for (;;) {
        // What the vanish timer of a pending removal would start; without one, nothing.
        TimerZnikajTimer();
        if (AnimPhase == 1) {
            vanishAtOnce();
            AnimPhase = 2;
            TimerCzyscTimer();
        }
        finishCollapse();
        if (waiting_.empty())
            return;
        carryOutNext();
    }
}

} // namespace pomble

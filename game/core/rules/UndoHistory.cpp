#include "Game.h"

#include <algorithm>

namespace pomble {

namespace {

// An undo entry is the shown position: the cells' codes, the score and the last move's label.
TUndoEntry snapshotOf(const GamePosition &p)
{
    TUndoEntry entry;
    for (int i = 1; i <= CellCount; ++i)
        entry.BoardCodes[i - 1] = static_cast<std::uint8_t>(p.Cells[i].Kind);
    entry.Score = p.Punkty;
    entry.Move = p.ListBoxRuch.empty() ? std::string() : p.ListBoxRuch.back().substr(0, 4);
    return entry;
}

} // namespace

void Game::ZapiszCofnij()
{
    // Only a caller that skipped recordMove can get here with a full history.
    if (UndoTop >= HistorySize)
        dropOldestEntry();
    if (UndoTop < 0)
        UndoTop = 0;
    UndoHistory[UndoTop] = snapshotOf(position());
    ++UndoTop;
    UndoMark = std::max(UndoMark, UndoTop);
}

void Game::dropOldestEntry()
{
    // The deal goes with the oldest entry.
    proof_.lose();
    std::move(UndoHistory.begin() + 1, UndoHistory.end(), UndoHistory.begin());
    UndoHistory.back() = TUndoEntry{};
    UndoTop = std::max(0, UndoTop - 1);
    UndoMark = std::max(0, UndoMark - 1);
    if (!ListBoxRuch.empty())
        ListBoxRuch.erase(ListBoxRuch.begin());
}

void Game::recordMove(const std::string &label)
{
    // The shown position would need entry 201: forget the oldest move to make room.
    if (UndoTop >= HistorySize - 1)
        dropOldestEntry();
    clearHinted();
    // A recorded move is a press on the target cell (a placed line ends the proof first).
    proof_.press(TargetCol, TargetRow);
    ListBoxRuch.push_back(label);
    ZapiszCofnij();
    ShowMoveLog();
    UndoMark = UndoTop;
    BtnNextEnabled = false;
    BtnBackEnabled = true;
    host_.stateChanged();
}

bool Game::restoreEntry(int t)
{
    if (t < 0 || t >= HistorySize)
        return false;
    const TUndoEntry &entry = UndoHistory[t];
    bool line = false;
    clearHinted();
    for (int i = 1; i <= CellCount; ++i) {
        TBall &c = Cells[i];
        c.Kind = entry.BoardCodes[i - 1];
        c.Selected = 0;
        c.Scale = 0;
        if (c.Kind == KindLine)
            line = true;
    }
    return line;
}

void Game::BCofnijClick()
{
    if (waitWhileSettling([this] { BCofnijClick(); }))
        return;
    // The disabled button is the guard; a stray call must not walk below entry 0.
    if (UndoTop <= 0)
        return;
    ZapiszCofnij();
    UndoTop -= 2;
    proof_.undo();
    const bool line = restoreEntry(UndoTop);
    for (int k = 7; k <= 11; ++k)
        RowLabelTag[k] = line ? 0 : k;
    Punkty = UndoHistory[UndoTop].Score;
    if (UndoTop == 0)
        BtnBackEnabled = false;
    CzyJestRuch();
    host_.stateChanged();
    host_.Kursor_Na_Wynik();
    if (!ListBoxRuch.empty())
        ListBoxRuch.pop_back();
    ShowMoveLog();
    BtnNextEnabled = true;
    host_.stateChanged();
}

void Game::BtnNextClick()
{
    if (waitWhileSettling([this] { BtnNextClick(); }))
        return;
    // Likewise: nothing to replay beyond UndoMark - 1.
    if (UndoTop + 1 > UndoMark - 1 || UndoTop + 1 >= HistorySize)
        return;
    BtnBackEnabled = true;
    UndoTop += 1;
    proof_.redo();
    const bool line = restoreEntry(UndoTop);
    for (int k = 7; k <= 11; ++k)
        RowLabelTag[k] = line ? 0 : k;
    Punkty = UndoHistory[UndoTop].Score;
    ListBoxRuch.push_back(UndoHistory[UndoTop].Move);
    ShowMoveLog();
    if (UndoMark - 1 == UndoTop)
        BtnNextEnabled = false;
    CzyJestRuch();
    host_.stateChanged();
    host_.Kursor_Na_Wynik();
}

} // namespace pomble

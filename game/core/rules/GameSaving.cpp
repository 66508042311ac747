#include "Game.h"
#include "SavedGame.h"

#include <algorithm>

namespace pomble {

void Game::storeShownPosition()
{
    // The position kept is the settled one, after everything asked before the save.
    settleNow();
    const int mark = UndoMark;
    ZapiszCofnij();
    UndoTop -= 1;
    UndoMark = mark;
}

namespace {

// A saved game is made of the position alone.
Game::SavedHistory historyOf(const GamePosition &p)
{
    constexpr int MaxMark = HistorySize - 1;
    Game::SavedHistory h;
    const int over = std::max(0, p.UndoMark - MaxMark);
    const int first = p.UndoTop >= over ? over : 0;
    h.mark = std::min(p.UndoMark - first, MaxMark);
    h.top = std::min(p.UndoTop - first, h.mark);
    for (int t = 0; t <= h.mark; ++t)
        h.entries.push_back(t + first < HistorySize ? p.UndoHistory[std::size_t(t + first)] : TUndoEntry{});
    return h;
}

} // namespace

Game::SavedHistory Game::historyForSaving() const { return historyOf(position()); }

void Game::applySavedGame(int levelIndex, int undoTop, int undoMark, int columns, int rows,
                          const std::vector<TUndoEntry> &entries)
{
    // The board is replaced, after everything asked before the load: nothing of the old
    // one may go on moving.
    settleNow();
    // The file holds no deal.
    proof_.lose();
    LevelIndex = levelIndex;
    if (levelIndex >= 0 && levelIndex <= 2)
        BtnLevelClick(levelIndex + 1, false);
    UndoTop = undoTop;
    UndoMark = undoMark;
    ColumnCount = EKolValue = columns;
    RowCount = ERowValue = rows;
    host_.PokazWsp();

    const int count = std::min<int>(int(entries.size()), HistorySize);
    for (int t = 0; t < count; ++t)
        UndoHistory[t] = entries[t];
    restoreEntry(UndoTop);
    CursorVisible = false;

    ListBoxRuch.clear();
    for (int t = 0; t < UndoTop; ++t)
        ListBoxRuch.push_back(UndoHistory[t].Move);
    ShowMoveLog();

    BtnNextEnabled = UndoMark - 1 > UndoTop;
    BtnBackEnabled = UndoTop != 0;
    Punkty = UndoHistory[UndoTop].Score;
    CzyJestRuch();
    host_.stateChanged();
    host_.Kursor_Na_Wynik();
}

SavedGameData Game::savedGame()
{
    storeShownPosition();
    const GamePosition &p = position();
    SavedHistory history = historyOf(p);
    SavedGameData data;
    data.LevelIndex = p.LevelIndex;
    data.UndoTop = history.top;
    data.UndoMark = history.mark;
    data.ColumnCount = p.ColumnCount;
    data.RowCount = p.RowCount;
    data.entries = std::move(history.entries);
    return data;
}

void Game::loadSavedGame(const SavedGameData &data)
{
    applySavedGame(data.LevelIndex, data.UndoTop, data.UndoMark, data.ColumnCount, data.RowCount,
                   data.entries);
}

void Game::setNewGameSize(int columns, int rows)
{
    EKolValue = columns;
    ERowValue = rows;
}

void Game::resetForNewPlayer()
{
    settleNow();
    for (int i = 1; i <= CellCount; ++i)
        Cells[i].Kind = 0;
    Punkty = 0;
    LevelIndex = 1;
    ColourCount = 5;
    invalidateFrame();
}

void Game::startWithoutSavedGame()
{
    settleNow();
    LevelIndex = 1;
    ColourCount = 5;
    newGame();
}

} // namespace pomble

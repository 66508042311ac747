#include "Game.h"
#include "SavedGame.h"

#include <algorithm>

namespace pomble {

void Game::storeShownPosition()
{
    // The position kept is the settled one.
    finishCollapse();
    const int mark = UndoMark;
    ZapiszCofnij();
    UndoTop -= 1;
    UndoMark = mark;
}

void Game::applySavedGame(int levelIndex, int undoTop, int undoMark, int columns, int rows,
                          const std::vector<TUndoEntry> &entries)
{
    // The board is replaced: nothing of the old one may go on moving or wait to be pressed.
    finishCollapse();
    waiting_.clear();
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
    SavedGameData data;
    data.LevelIndex = LevelIndex;
    // An undo at the very top of the history counts one entry past the last one written.
    data.UndoMark = std::min(UndoMark, SavedGameMaxUndoMark);
    data.UndoTop = std::min(UndoTop, data.UndoMark);
    data.ColumnCount = ColumnCount;
    data.RowCount = RowCount;
    data.entries.assign(UndoHistory.begin(), UndoHistory.begin() + data.UndoMark + 1);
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

void Game::startWithoutSavedGame()
{
    finishCollapse();
    waiting_.clear();
    LevelIndex = 1;
    ColourCount = 5;
    newGame();
}

} // namespace pomble

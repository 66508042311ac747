#pragma once
// A refused saved game in the player's words.

#include "SavedGame.h"

#include <QString>

namespace pomble {

// "Plik zapisu gry jest uszkodzony: ..." for a file that cannot be loaded, in the language of
// the program's texts.
QString DamagedSavedGameText(const SavedGameProblem &problem);
// "Nie można zapisać gry: ..." for a game that would not load again once written.
QString UnsavableGameText(const SavedGameProblem &problem);

} // namespace pomble

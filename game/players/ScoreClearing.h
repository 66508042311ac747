#pragma once

#include <QString>

namespace pomble {

class Registry;
class ScoreTable;

// Clearing the own table from the settings window. The window asks first; `confirmed` is
// false when the player answered No (or closed the dialog), and then nothing changes.
// Both store the table under `currentUser` and return whether they did anything; the caller
// then runs `Kursor_Na_Wynik` and re-renders.
bool KasujWszystkieWyniki(bool confirmed, ScoreTable &grid, Registry &registry, int currentUser);
// `WyborMenuKasuj` for colour count n (7, 5 or 3).
bool WyborMenuKasuj(int n, bool confirmed, ScoreTable &grid, Registry &registry, int currentUser);
// The question of the level clearing dialog: message 15 followed by n.
QString ClearLevelQuestion(const QString &message15, int n);

} // namespace pomble

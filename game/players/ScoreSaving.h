#pragma once

#include "WebScoreRecord.h"

#include <QDate>

namespace pomble {

class Registry;
class ScoreTable;

// `Zapisz_Wynik`: inserts record.lastScore (`LastScore`) into the own table as it is stored
// now (read again under the registry's lock, so that scores another copy of the game stored
// meanwhile are kept; `grid` then holds that table), stores the table under `currentUser` and, when the score
// tops the table and is at least the stored best of its colour count, keeps the web score record. Clears
// `ScoreQualifies`. The record's proof is kept beside it, or an older proof removed. Returns the row the
// score went to, or -1.
int Zapisz_Wynik(bool &ScoreQualifies, ScoreTable &grid, Registry &registry, int currentUser, int colourCount,
                 const QDate &today, const WebScoreInput &record);

} // namespace pomble

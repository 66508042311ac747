#include "ScoreSaving.h"

#include "Registry.h"
#include "ScoreTable.h"

int Zapisz_Wynik(bool &ScoreQualifies, ScoreTable &grid, Registry &registry, int currentUser,
                 int colourCount, const QDate &today, const WebScoreInput &record)
{
    ScoreQualifies = false;
    const int r = grid.Insert(record.lastScore, today, colourCount);
    grid.Store(registry, currentUser);
    if (r != 0)
        return r;
    registry.OpenKey(Registry::PlayerKey(currentUser), true);
    const QString name = WebScoreRecord::ValueName(colourCount);
    qint32 best = 0;
    try {
        best = WebScoreRecord::StoredBest(registry.ReadString(name));
    } catch (const RegistryError &) {
        // Not a text: no usable best, the new record replaces it.
    }
    if (record.lastScore >= best)
        registry.WriteString(name, WebScoreRecord::Build(record));
    registry.CloseKey();
    return r;
}

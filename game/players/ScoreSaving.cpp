#include "ScoreSaving.h"

#include "Registry.h"
#include "ScoreTable.h"

namespace pomble {

int Zapisz_Wynik(bool &ScoreQualifies, ScoreTable &grid, Registry &registry, int currentUser, int colourCount,
                 const QDate &today, const WebScoreInput &record)
{
    ScoreQualifies = false;
    int r = -1;
    registry.Update([&] {
        // Another copy of the game may have stored scores since this table was loaded.
        grid.ReloadStored(registry, currentUser);
        r = grid.Insert(record.lastScore, today, colourCount);
        grid.Store(registry, currentUser);
        if (r != 0)
            return;
        registry.OpenKey(Registry::PlayerKey(currentUser), true);
        const QString name = WebScoreRecord::ValueName(colourCount);
        const qint32 best = WebScoreRecord::StoredBest(registry.ReadString(name));
        if (record.lastScore >= best) {
            registry.WriteString(name, WebScoreRecord::Build(record));
            // The proof of an earlier record would not prove this one.
            const QString proofName = WebScoreRecord::ProofValueName(colourCount);
            if (record.proof.isEmpty())
                registry.DeleteValue(proofName);
            else
                registry.WriteString(proofName, record.proof);
        }
        registry.CloseKey();
    });
    return r;
}

} // namespace pomble

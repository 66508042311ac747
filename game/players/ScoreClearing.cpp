#include "ScoreClearing.h"

#include "Registry.h"
#include "ScoreTable.h"

namespace pomble {

bool KasujWszystkieWyniki(bool confirmed, ScoreTable &grid, Registry &registry, int currentUser)
{
    if (!confirmed)
        return false;
    grid.SetDefault();
    registry.Update([&] { grid.Store(registry, currentUser); });
    return true;
}

bool WyborMenuKasuj(int n, bool confirmed, ScoreTable &grid, Registry &registry, int currentUser)
{
    if (!confirmed)
        return false;
    registry.Update([&] {
        grid.ReloadStored(registry, currentUser);
        grid.ClearLevel(n);
        grid.Store(registry, currentUser);
    });
    return true;
}

QString ClearLevelQuestion(const QString &message15, int n) { return message15 + QString::number(n); }

} // namespace pomble

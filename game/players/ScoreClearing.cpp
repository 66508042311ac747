#include "ScoreClearing.h"

#include "ScoreTable.h"

bool KasujWszystkieWyniki(bool confirmed, ScoreTable &grid, Registry &registry, int currentUser)
{
    if (!confirmed)
        return false;
    grid.SetDefault();
    grid.Store(registry, currentUser);
    return true;
}

bool WyborMenuKasuj(int n, bool confirmed, ScoreTable &grid, Registry &registry, int currentUser)
{
    if (!confirmed)
        return false;
    grid.ClearLevel(n);
    grid.Store(registry, currentUser);
    return true;
}

QString ClearLevelQuestion(const QString &message15, int n)
{
    return message15 + QString::number(n);
}

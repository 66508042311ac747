#pragma once
// The player window ("Wybierz Gracza"): its background and its buttons.
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include "Plates.h"

namespace pomble {

namespace gen {

QImage userBackground(bool english = false);

// A player's plate; the guest's is sky-blue. Down marks the chosen player.
QImage userPlateImage(QSize size, bool guest, PlateState state);
// A wide level tab carrying one little ball per colour the level deals.
QImage levelTabImage(QSize size, int dots, PlateState state);
QImage playImage(QSize size, PlateState state);
QImage settingsImage(QSize size, PlateState state);

// The player window's buttons into `dir`; their names, in window order, to `names`.
bool writeUserButtons(const QString &dir, QStringList *names);
bool writeUserWindow(const QString &outDir);

} // namespace gen

} // namespace pomble

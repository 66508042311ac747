#pragma once
// The settings window ("Ustawienia"): its background, its buttons, and the info window's
// close button.
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include "Plates.h"

namespace pomble {

namespace gen {

enum class SettingsSymbol { None, Sound, Graphics, Bin, Globe, Info, Tick, Hide, Sun };

QImage settingsBackground(bool english = false);

// A cream plate with a small symbol at its left end, where the centred caption leaves room.
QImage symbolPlateImage(QSize size, SettingsSymbol symbol, PlateState state);
// An on/off switch: its lamp is dark when up and lit green with a tick when down.
QImage toggleImage(QSize size, SettingsSymbol symbol, PlateState state);

// The info window's close button; the settings window's close button is the same.
QImage closeImage(PlateState state);

// The settings window's buttons into `dir`; their names, in window order, to `names`.
bool writeSettingsButtons(const QString &dir, QStringList *names);
bool writeSettingsWindow(const QString &outDir);

} // namespace gen

} // namespace pomble

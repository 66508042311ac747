#pragma once
// Applying a skin to the game's windows.

#include "SkinError.h"
#include "TSkinContext.h"

#include <QList>

class QWidget;

namespace pomble::skin {

// Applies the skin context.SkinName to one window. The main window ("Form1") also swaps the
// skin's font. A fault of the skin's files throws SkinError at its line; what the lines before
// it changed stays. Without the skins folder nothing happens at all.
void WczytajSkorke(QWidget *window, TSkinContext &context);

// Applies the skin to the windows in order (the main window first); the first SkinError ends
// the run and is thrown on, so the windows after it keep their look.
void WczytajSkorkeDoOkien(const QList<QWidget *> &windows, TSkinContext &context);

} // namespace pomble::skin

#pragma once
// The order in which Tab walks a window's controls.

#include <QList>

class QWidget;

namespace pomble {

// Tab goes from each widget to the next, from the last back to the first (through the window
// itself when the window takes the focus). The window gives the first one the focus when it
// opens.
void setTabOrderOf(const QList<QWidget *> &widgets);

} // namespace pomble

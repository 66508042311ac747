#pragma once
// A window as large as it asks to be, but never past the screen's free area: at 200 % a
// window designed in pixels can be taller than the screen.

#include <QSize>

class QWidget;

namespace pomble {

// Sizes `window` to `wanted`, or smaller where the free area of its screen is smaller (its
// frame counted), and centres it there. Its minimum size shrinks with it when it must.
void fitWindowToScreen(QWidget &window, QSize wanted);

} // namespace pomble

#pragma once
// The old platform's system colours (a skin colour with top byte 0xFF names one by its index).
//
// Indices that have a counterpart in QPalette follow the application's palette, so a skin that
// asks for "button face" gets this desktop's button face:
//    0 scroll bar, 4 menu, 10/11 window borders, 15 button face, 30 menu bar -> Button
//    2 active caption, 13 highlight, 29 menu highlight -> Highlight
//    9 caption text, 14 highlight text -> HighlightedText
//    5 window -> Base              8 window text -> Text        7 menu text -> WindowText
//    6 window frame, 21 3-D dark shadow -> Shadow               12 application workspace,
//   16 button shadow -> Dark       17 grey text -> Text (Disabled)  18 button text -> ButtonText
//   20 button highlight -> Light   22 3-D light -> Midlight     23 tooltip text -> ToolTipText
//   24 tooltip background -> ToolTipBase                         26 hot-track -> Link
// The rest have no palette role and keep the old platform's classic colours:
//    1 desktop #3A6EA5, 3 inactive caption #808080, 19 inactive caption text #C0C0C0,
//   27 active caption gradient #A6CAF0, 28 inactive caption gradient #C0C0C0.
// An index the old platform does not define (25, above 30) is black, as it was there.
// Without a running application every index gives its classic colour.

#include <QColor>

namespace pomble::skin {

QColor SystemColour(int index);

} // namespace pomble::skin

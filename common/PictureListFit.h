#pragma once
// A list whose items show a picture before their text: the pictures shrink, keeping their
// shape, until the longest text shows whole beside them in the closed list.

#include <QSize>

class QComboBox;

namespace pomble {

void fitPicturesToText(QComboBox &list, QSize largest);

} // namespace pomble

#pragma once
// A country's flag as an icon that reads its picture when first drawn: a list of all the
// countries shows only a few of them until it opens.

#include <QIcon>

namespace pomble {

// The icon of flag(index).
QIcon flagIcon(int index);

} // namespace pomble

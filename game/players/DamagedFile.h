#pragma once

#include <QString>

namespace pomble {

// Moves a file the game cannot read out of the way as "<path>.damaged-<yyyyMMdd-HHmmss>",
// with "-2", "-3", ... when that name is taken, so a second damaged file in the same second
// never stays in place to be overwritten. Returns the new path, or an empty string when the
// file could not be moved.
QString MoveDamagedFileAside(const QString &path);

} // namespace pomble

#pragma once
// Finding a file that "skin.all" names.

#include <QString>

namespace pomble::skin {

// The path of the file that value names inside skinFolder. Skins come from a platform whose
// file names ignore case and use "\": backslashes are taken as folder separators, and when the
// exact name does not exist each part is matched without regard to case. When nothing matches,
// the exact path is returned (and will fail to open).
QString ResolveSkinFile(const QString &skinFolder, const QString &value);

} // namespace pomble::skin

#include "Assets.h"

#include <QFile>

namespace pomble {

bool assetsAvailable() { return QFile::exists(QStringLiteral(":/balls/builtin.png")); }

} // namespace pomble

#pragma once
// The programs' menu icons at the hicolor sizes, each size drawn for itself.
#include <QImage>
#include <QString>

namespace pomble {

namespace gen {

enum class IconKind { Game, Creator };

inline const int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

QImage paintIcon(IconKind kind, int size);

// Writes "<size>x<size>/apps/<gameId>.png" and the creator's beside it into themeDir.
bool writeIcons(const QString &themeDir, const QString &gameId, const QString &creatorId);

} // namespace gen

} // namespace pomble

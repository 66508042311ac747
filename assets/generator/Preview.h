#pragma once
// Pictures of the main, player and settings windows as the game will show them, composed from the generated files,
// for looking at the assets together. Not part of the resources.
#include <QString>

namespace gen {

bool writePreview(const QString &outDir, const QString &previewPath);

} // namespace gen

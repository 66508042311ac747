#pragma once
// A picture of the main window as the game will show it, composed from the generated files,
// for looking at the assets together. Not part of the resources.
#include <QString>

namespace gen {

bool writePreview(const QString &outDir, const QString &previewPath);

} // namespace gen

#pragma once
// The window backgrounds: main window, splash and info window.
#include <QImage>
#include <QString>

namespace pomble {

namespace gen {

QImage mainBackground(bool english = false);
QImage splashBackground(bool english);
QImage infoBackground(bool english);

bool writeBackgrounds(const QString &outDir);

} // namespace gen

} // namespace pomble

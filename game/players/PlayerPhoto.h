#pragma once
// Reading a player's photo from a file the player picked: JPEG only, whatever the file's name.

#include <QImage>
#include <QString>

namespace pomble {

// A null image when the file is not a readable JPEG.
QImage ReadJpegPhoto(const QString &path);

} // namespace pomble

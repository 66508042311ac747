#pragma once
// The two fixed sprites of the board: the line segment and the unused placeholder.
#include <QImage>
#include <QString>

namespace pomble {

namespace gen {

QImage lineSegment();       // 60 x 28, 8-bit indexed, black = transparent
QImage placeholderSprite(); // 16 x 16

// An uncompressed 8-bit BMP; Qt's own writer may not keep an indexed picture indexed.
QByteArray indexedBmp(const QImage &indexed);

bool writeSprites(const QString &outDir);

} // namespace gen

} // namespace pomble

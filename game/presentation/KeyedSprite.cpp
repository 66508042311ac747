#include "KeyedSprite.h"

namespace pomble {

QImage keyedSprite(const QImage &picture, QRgb key)
{
    QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb keyRgb = key & 0x00ffffff;
    for (int y = 0; y < argb.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if ((line[x] & 0x00ffffff) == keyRgb)
                line[x] = 0;
        }
    }
    return argb.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage ballSprite(const QImage &ballPicture, int size)
{
    if (size <= 0)
        return {};
    QImage scaled = ballPicture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (scaled.isNull()) {
        scaled = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
        scaled.fill(Qt::transparent);
    } else if (scaled.size() != QSize(size, size)) {
        scaled = scaled.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // Over black a premultiplied pixel shows its own colour values, so "pure black on the
    // black square" is exactly a pixel whose colour values are all zero.
    for (int y = 0; y < scaled.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(scaled.scanLine(y));
        for (int x = 0; x < scaled.width(); ++x) {
            if ((line[x] & 0x00ffffff) == 0)
                line[x] = 0;
        }
    }
    return scaled;
}

} // namespace pomble

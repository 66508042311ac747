#include "BallStrip.h"

#include <QPainter>

#include <algorithm>

namespace pomble {

BallPictureSet cutBallStrip(const QImage &strip)
{
    // Non-premultiplied so the colour of pixels a transparency chunk hides survives.
    const QImage source = strip.convertToFormat(QImage::Format_ARGB32);
    // A strip painted for 200 % has cells of twice the side.
    const int side = source.size() == QSize(18, 2) * BallPictureSide ? 2 * BallPictureSide : BallPictureSide;
    BallPictureSet pictures;
    for (int i = 0; i < 9; ++i) {
        QImage cell(side, side, QImage::Format_ARGB32);
        cell.fill(Qt::transparent);
        const int left = side * i;
        const int width = std::min(side, source.width() - left);
        const int height = std::min(side, source.height());
        if (width > 0 && height > 0) {
            const QRgb key = source.pixel(left, 0) & 0x00ffffff;
            for (int y = 0; y < height; ++y) {
                const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y)) + left;
                auto *out = reinterpret_cast<QRgb *>(cell.scanLine(y));
                for (int x = 0; x < width; ++x) {
                    const QRgb rgb = in[x] & 0x00ffffff;
                    out[x] = rgb == key ? rgb : (rgb | 0xff000000);
                }
            }
        }
        pictures[static_cast<std::size_t>(i)] = cell;
    }
    return pictures;
}

QImage ballSetPreview(const QImage &strip, QSize size)
{
    const BallPictureSet cells = cutBallStrip(strip);
    QImage preview(size, QImage::Format_ARGB32_Premultiplied);
    preview.fill(Qt::transparent);
    QPainter p(&preview);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const int side = size.width() / 6;
    for (int i = 1; i <= 6; ++i)
        p.drawImage(QRect((i - 1) * side, 0, side, side), cells[std::size_t(i)]);
    return preview;
}

} // namespace pomble

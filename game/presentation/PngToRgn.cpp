#include "PngToRgn.h"

#include <QVector>

namespace pomble {

std::optional<QRegion> PngToRgn(const QImage &picture, int threshold)
{
    if (picture.isNull() || !picture.hasAlphaChannel())
        return std::nullopt;
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QVector<QRect> runs;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        int x = 0;
        while (x < argb.width()) {
            const int start = x;
            while (x < argb.width() && qAlpha(line[x]) >= threshold)
                ++x;
            if (x > start)
                runs.append(QRect(start, y, x - start, 1));
            ++x;
        }
    }
    // One-pixel-high runs, row by row, left to right: already the banded order setRects wants.
    QRegion region;
    if (!runs.isEmpty())
        region.setRects(runs.constData(), int(runs.size()));
    return region;
}

} // namespace pomble

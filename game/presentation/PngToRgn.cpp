#include "PngToRgn.h"

#include <QVector>
#include <QtMath>

#include <QWidget>
#include <algorithm>

namespace pomble {

std::optional<QRegion> PngToRgn(const QImage &picture, int threshold)
{
    if (picture.isNull() || !picture.hasAlphaChannel())
        return std::nullopt;
    // Both 32-bit alpha formats keep the alpha in the top byte, so a window-sized picture is
    // read in place instead of through a converted copy.
    const QImage::Format format = picture.format();
    const QImage argb = format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied
                            ? picture
                            : picture.convertToFormat(QImage::Format_ARGB32);
    const int step = std::max(1, qRound(picture.devicePixelRatio()));
    const int width = argb.width() / step;
    const int height = argb.height() / step;

    // Rows with the same runs as the row above lengthen its rectangles instead of adding
    // new ones: the same pixels, but a region of a few dozen rectangles rather than one per
    // row, which painting through it would otherwise pay for on every repaint.
    QVector<QRect> rects;
    QVector<QPair<int, int>> previous, current;
    int firstOfPrevious = 0; // index in rects where the previous row's rectangles start
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y * step));
        current.clear();
        int x = 0;
        while (x < width) {
            const int start = x;
            while (x < width && qAlpha(line[x * step]) >= threshold)
                ++x;
            if (x > start)
                current.append({start, x});
            ++x;
        }
        if (!current.isEmpty() && current == previous) {
            for (int i = firstOfPrevious; i < rects.size(); ++i)
                rects[i].setBottom(y);
            continue;
        }
        firstOfPrevious = int(rects.size());
        for (const auto &run : current)
            rects.append(QRect(run.first, y, run.second - run.first, 1));
        previous = current;
    }
    QRegion region;
    if (!rects.isEmpty())
        region.setRects(rects.constData(), int(rects.size()));
    return region;
}

void ShapeWindow(QWidget &window, const QImage &background, const QSize &shown)
{
    QImage picture = background;
    if (!background.isNull() && background.deviceIndependentSize() != QSizeF(shown) && !shown.isEmpty()) {
        picture = background.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        picture.setDevicePixelRatio(1.0);
    }
    if (const std::optional<QRegion> region = PngToRgn(picture, 200))
        window.setMask(*region);
    else
        window.clearMask();
}

} // namespace pomble

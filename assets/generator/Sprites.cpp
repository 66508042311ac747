#include "Sprites.h"

#include "Balls.h"
#include "Canvas.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtEndian>

namespace pomble {

namespace gen {

namespace {

// Index 0 is pure black, the transparent colour; the rest of the palette is the picture's own
// colours, coarsened only as far as needed to fit, and never pure black.
QImage toIndexed(const QImage &rgb)
{
    for (int shift = 0; shift <= 5; ++shift) {
        QVector<QRgb> table{qRgb(0, 0, 0)};
        QHash<QRgb, int> index{{qRgb(0, 0, 0), 0}};
        QImage out(rgb.size(), QImage::Format_Indexed8);
        out.setColorCount(256);
        bool fits = true;
        for (int y = 0; y < rgb.height() && fits; ++y) {
            for (int x = 0; x < rgb.width(); ++x) {
                const QRgb c = rgb.pixel(x, y) | 0xFF000000u;
                QRgb q = qRgb(0, 0, 0);
                if (c != qRgb(0, 0, 0)) {
                    const int mask = 0xFF & ~((1 << shift) - 1);
                    q = qRgb(qMax(qRed(c) & mask, 4), qMax(qGreen(c) & mask, 4), qBlue(c) & mask);
                }
                auto it = index.find(q);
                if (it == index.end()) {
                    if (table.size() == 256) {
                        fits = false;
                        break;
                    }
                    it = index.insert(q, int(table.size()));
                    table.append(q);
                }
                out.setPixel(x, y, uint(it.value()));
            }
        }
        if (fits) {
            out.setColorTable(table);
            return out;
        }
    }
    return rgb.convertToFormat(QImage::Format_Indexed8);
}

} // namespace

QImage lineSegment()
{
    // Painted without anti-aliasing at the outline: a smoothed edge would blend into the
    // black key and leave a dark fringe on the board.
    QImage rgb(60, 28, QImage::Format_RGB32);
    rgb.fill(Qt::black);
    QPainter p(&rgb);
    const QRect plank(0, 8, 60, 15);
    QLinearGradient wood(plank.topLeft(), plank.bottomLeft());
    wood.setColorAt(0.0, QColor(246, 214, 150));
    wood.setColorAt(0.18, QColor(222, 170, 96));
    wood.setColorAt(0.7, QColor(178, 116, 52));
    wood.setColorAt(1.0, QColor(118, 70, 30));
    p.fillRect(plank, wood);

    // Grain runs along the plank, so segments placed side by side join without a seam.
    Rng rng(0x4C494E4941ull);
    for (int line = 0; line < 5; ++line) {
        const int y = plank.top() + 3 + line * 2 + (line > 2 ? 1 : 0);
        for (int x = 0; x < 60; ++x) {
            if (rng.uniform() < 0.78)
                rgb.setPixel(x, y, gen::darker(QColor::fromRgb(rgb.pixel(x, y)), 0.12).rgb());
        }
    }
    p.setPen(QColor(255, 240, 200));
    p.drawLine(0, plank.top(), 59, plank.top());
    p.setPen(QColor(96, 56, 24));
    p.drawLine(0, plank.bottom(), 59, plank.bottom());

    // Brass bolts, both inside the part of the segment that stays visible.
    p.setRenderHint(QPainter::Antialiasing);
    for (int bx : {11, 32}) {
        const QPointF c(bx + 0.5, plank.center().y() + 0.5);
        p.setPen(QPen(QColor(90, 60, 20), 1.0));
        QRadialGradient brass(c + QPointF(-1, -1), 3.2);
        brass.setColorAt(0.0, QColor(255, 244, 190));
        brass.setColorAt(1.0, QColor(190, 140, 50));
        p.setBrush(brass);
        p.drawEllipse(c, 2.6, 2.6);
    }
    p.setRenderHint(QPainter::Antialiasing, false);

    // A rounded end, seen only on the last segment of a line.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(58, plank.top(), 2, 2);
    p.drawRect(59, plank.top() + 2, 1, 1);
    p.drawRect(58, plank.bottom() - 1, 2, 2);
    p.drawRect(59, plank.bottom() - 2, 1, 1);
    p.end();

    return toIndexed(rgb);
}

QImage placeholderSprite()
{
    QImage image = transparentImage(16, 16);
    QPainter p(&image);
    paintBall(p, QPointF(8, 8), 7, QColor(150, 150, 160));
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray indexedBmp(const QImage &indexed)
{
    const int w = indexed.width();
    const int h = indexed.height();
    const int stride = (w + 3) & ~3;
    QVector<QRgb> table = indexed.colorTable();
    table.resize(256);
    const quint32 headers = 14 + 40 + 256 * 4;
    const quint32 size = headers + quint32(stride * h);

    QByteArray out(int(size), '\0');
    uchar *d = reinterpret_cast<uchar *>(out.data());
    auto u16 = [&](int at, quint16 v) { qToLittleEndian(v, d + at); };
    auto u32 = [&](int at, quint32 v) { qToLittleEndian(v, d + at); };
    d[0] = 'B';
    d[1] = 'M';
    u32(2, size);
    u32(10, headers);
    u32(14, 40);
    u32(18, quint32(w));
    u32(22, quint32(h)); // positive: rows bottom-up
    u16(26, 1);
    u16(28, 8);
    u32(30, 0); // no compression
    u32(34, quint32(stride * h));
    u32(38, 2835); // 72 dpi
    u32(42, 2835);
    u32(46, 256);
    u32(50, 0);
    for (int i = 0; i < 256; ++i) {
        uchar *e = d + 54 + i * 4;
        e[0] = uchar(qBlue(table[i]));
        e[1] = uchar(qGreen(table[i]));
        e[2] = uchar(qRed(table[i]));
        e[3] = 0;
    }
    for (int y = 0; y < h; ++y)
        memcpy(d + headers + (h - 1 - y) * stride, indexed.constScanLine(y), size_t(w));
    return out;
}

bool writeSprites(const QString &outDir)
{
    return writeFile(outDir + "/sprites/linia.bmp", indexedBmp(lineSegment())) &&
           writePng(outDir + "/sprites/placeholder.png", placeholderSprite());
}

} // namespace gen

} // namespace pomble

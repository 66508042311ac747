#include "Scenery.h"

#include "Balls.h"
#include "Canvas.h"
#include "Look.h"
#include "Plates.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace pomble {

namespace gen {

void cutShape(QImage &image, double margin, double radius)
{
    // The outline is decided per window pixel, also at 200 %: the window's shape comes from
    // the same alpha in window pixels, so the finer picture must not be opaque anywhere else.
    const int scale = qRound(image.devicePixelRatio());
    const QSize shown = image.size() / scale;
    QImage mask(shown, QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter m(&mask);
        m.setRenderHint(QPainter::Antialiasing);
        m.setPen(Qt::NoPen);
        m.setBrush(Qt::white);
        m.drawRoundedRect(QRectF(margin, margin, shown.width() - 2 * margin, shown.height() - 2 * margin),
                          radius, radius);
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const uchar *in = mask.constScanLine(y / scale);
        for (int x = 0; x < image.width(); ++x)
            line[x] = in[x / scale] >= 128 ? (line[x] | 0xFF000000u) : 0u;
    }
}

namespace {

// The evening: deep blue overhead turning violet towards the ground, and seeded stars, the
// brighter ones with a little four-pointed glint.
void paintEveningSky(QPainter &p, const QRectF &r, quint64 seed, int bubbles)
{
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0.0, QColor(10, 18, 60));
    sky.setColorAt(0.5, QColor(34, 36, 112));
    sky.setColorAt(1.0, QColor(88, 52, 138));
    p.fillRect(r, sky);

    QRadialGradient dusk(r.bottomLeft() + QPointF(r.width() * 0.55, 0), r.width() * 0.75);
    dusk.setColorAt(0.0, QColor(190, 110, 200, 60));
    dusk.setColorAt(1.0, QColor(190, 110, 200, 0));
    p.fillRect(r, dusk);

    Rng rng(seed);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const int stars = bubbles * 7;
    for (int i = 0; i < stars; ++i) {
        const QPointF c(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom()));
        const double size = rng.uniform();
        const int alpha = int(rng.range(140, 255));
        const QColor tint = rng.uniform() < 0.3 ? QColor(255, 236, 190, alpha) : QColor(236, 240, 255, alpha);
        const double radius = 0.7 + size * size * 1.7;
        p.setBrush(tint);
        p.drawEllipse(c, radius, radius);
        if (size > 0.86) {
            QColor ray = tint;
            ray.setAlpha(alpha / 2);
            p.setPen(QPen(ray, 0.9, Qt::SolidLine, Qt::RoundCap));
            const double reach = radius * 4.5;
            p.drawLine(c - QPointF(reach, 0), c + QPointF(reach, 0));
            p.drawLine(c - QPointF(0, reach), c + QPointF(0, reach));
            p.setPen(Qt::NoPen);
        }
    }
}

} // namespace

void paintMoon(QPainter &p, const QPointF &c, double r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QRadialGradient halo(c, r * 2.6);
    halo.setColorAt(0.0, QColor(255, 244, 200, 90));
    halo.setColorAt(0.4, QColor(255, 240, 200, 40));
    halo.setColorAt(1.0, QColor(255, 240, 200, 0));
    p.setBrush(halo);
    p.drawEllipse(c, r * 2.6, r * 2.6);

    // A crescent: the disc less a disc shifted towards the upper right.
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    QPainterPath bite;
    bite.addEllipse(c + QPointF(r * 0.48, -r * 0.22), r * 0.86, r * 0.86);
    const QPainterPath crescent = disc.subtracted(bite);
    QRadialGradient fill(c + QPointF(-r * 0.4, -r * 0.2), r * 1.3);
    fill.setColorAt(0.0, QColor(255, 252, 226));
    fill.setColorAt(0.7, QColor(250, 230, 160));
    fill.setColorAt(1.0, QColor(226, 190, 110));
    p.setBrush(fill);
    p.drawPath(crescent);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 250, 220, 160), 1.0));
    p.drawPath(crescent);
    p.restore();
}

void paintSky(QPainter &p, const QRectF &r, quint64 seed, int bubbles)
{
    if (night()) {
        paintEveningSky(p, r, seed, bubbles);
        return;
    }
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0.0, QColor(132, 206, 244));
    sky.setColorAt(0.45, QColor(94, 160, 226));
    sky.setColorAt(1.0, QColor(66, 104, 190));
    p.fillRect(r, sky);

    // A wide soft light from the upper left.
    QRadialGradient light(r.topLeft() + QPointF(r.width() * 0.25, r.height() * 0.1), r.width() * 0.7);
    light.setColorAt(0.0, QColor(255, 255, 255, 70));
    light.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(r, light);

    Rng rng(seed);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < bubbles; ++i) {
        const QPointF c(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom()));
        const double radius = rng.range(8, r.width() / 14.0 + 10);
        const int alpha = int(rng.range(18, 46));
        QRadialGradient b(c, radius);
        b.setColorAt(0.0, QColor(255, 255, 255, alpha / 3));
        b.setColorAt(0.85, QColor(255, 255, 255, alpha / 2));
        b.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(b);
        p.drawEllipse(c, radius, radius);
        p.setBrush(QColor(255, 255, 255, alpha + 30));
        p.drawEllipse(c + QPointF(-radius * 0.4, -radius * 0.45), radius * 0.18, radius * 0.12);
    }
}

void paintOutlinedText(QPainter &p, const QPointF &baseline, const QString &text, const QFont &f,
                       const QBrush &fill, const QColor &outline, double outlineWidth)
{
    QPainterPath path;
    path.addText(baseline, f, text);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 30, 70), outlineWidth * 2 + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path.translated(1.5, 2.5));
    p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

// "Super POMBLER": the word Super in gold, POMBLER in the ball colours, its O a ball.
// Returns the width it took.
double paintLogo(QPainter &p, const QPointF &baselineLeft, double scale)
{
    const QFont small = font("Liberation Serif", qRound(30 * scale), true, true);
    const QFont big = font("Liberation Serif", qRound(50 * scale), true, true);
    QLinearGradient gold(baselineLeft + QPointF(0, -26 * scale), baselineLeft);
    gold.setColorAt(0.0, QColor(255, 250, 200));
    gold.setColorAt(0.5, QColor(255, 210, 70));
    gold.setColorAt(1.0, QColor(230, 150, 20));
    const QString super = QStringLiteral("Super");
    paintOutlinedText(p, baselineLeft, super, small, gold, Outline, 2.2 * scale);
    double x = baselineLeft.x() + QFontMetricsF(small).horizontalAdvance(super) + 10 * scale;

    const QString word = QStringLiteral("POMBLER");
    const int colours[] = {3, 0, 4, 6, 2, 5, 1};
    const QFontMetricsF fm(big);
    for (int i = 0; i < word.size(); ++i) {
        const QString letter = word.mid(i, 1);
        if (colours[i] == 0) {
            const double r = 17 * scale;
            const QPointF c(x + r + 1 * scale, baselineLeft.y() - r + 1 * scale);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(Outline);
            p.drawEllipse(c, r + 2.2 * scale, r + 2.2 * scale);
            paintBall(p, c, r, ballColour(2));
            x += 2 * r + 5 * scale;
            continue;
        }
        const QColor base = ballColour(colours[i]);
        QLinearGradient g(QPointF(0, baselineLeft.y() - 36 * scale), QPointF(0, baselineLeft.y()));
        g.setColorAt(0.0, lighter(base, 0.55));
        g.setColorAt(0.55, base);
        g.setColorAt(1.0, darker(base, 0.25));
        paintOutlinedText(p, QPointF(x, baselineLeft.y()), letter, big, g, QColor(255, 255, 255),
                          2.6 * scale);
        paintOutlinedText(p, QPointF(x, baselineLeft.y()), letter, big, g, Outline, 1.3 * scale);
        x += fm.horizontalAdvance(letter) - 1 * scale;
    }
    return x - baselineLeft.x();
}

double logoWidth(double scale)
{
    QImage scratch(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&scratch);
    return paintLogo(p, QPointF(0, 0), scale);
}

// A small pyramid of balls, as a finished game might leave on the board.
void paintPyramid(QPainter &p, const QPointF &bottomCentre, double r)
{
    const int kinds[3][3] = {{3, 1, 4}, {2, 6, 0}, {5, 0, 0}};
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - row; ++i) {
            const double x = bottomCentre.x() + (i - (2 - row) / 2.0) * 2 * r;
            const double y = bottomCentre.y() - r - row * r * 1.75;
            paintBall(p, QPointF(x, y), r - 0.5, ballColour(kinds[row][i]));
        }
}

void paintCandleGlow(QPainter &p, const QRectF &r, double radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 5; i >= 1; --i) {
        const double grow = i * 3.0;
        p.setBrush(QColor(255, 196, 100, 13));
        p.drawRoundedRect(r.adjusted(-grow, -grow, grow, grow), radius + grow, radius + grow);
    }
    p.restore();
}

void paintCreamPanel(QPainter &p, const QRectF &r, double radius)
{
    if (night())
        paintCandleGlow(p, r, radius);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 30, 80, 60));
    p.drawRoundedRect(r.translated(0, 3), radius, radius);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0.0, night() ? QColor(255, 244, 214) : QColor(255, 250, 230));
    fill.setColorAt(1.0, night() ? QColor(242, 214, 156) : QColor(246, 230, 186));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
    p.restore();
    paintGoldFrame(p, r, radius, 4);
}

namespace {

// At night a recess is a darker pool with a moonlit rim, so it still shows on the dark sky.
QPen socketRim()
{
    return night() ? QPen(QColor(196, 186, 255, 110), 1.0) : QPen(QColor(255, 255, 255, 90), 1.0);
}

void fillSocket(QLinearGradient &fill)
{
    const QColor deep = night() ? QColor(4, 6, 30) : QColor(14, 30, 80);
    fill.setColorAt(0.0, QColor(deep.red(), deep.green(), deep.blue(), 110));
    fill.setColorAt(1.0, QColor(deep.red(), deep.green(), deep.blue(), night() ? 80 : 60));
}

} // namespace

void paintSocket(QPainter &p, const QRectF &r, double radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(socketRim());
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fillSocket(fill);
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
    p.restore();
}

void paintBoardPanel(QPainter &p, const QRectF &inner)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = inner.adjusted(-7, -7, 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 20, 60, 80));
    p.drawRoundedRect(frame.translated(0, 4), 14, 14);
    paintGoldFrame(p, frame, 14, 7);

    QPainterPath clip;
    clip.addRoundedRect(inner, 7, 7);
    p.setClipPath(clip);
    QRadialGradient deep(inner.center() + QPointF(0, -inner.height() * 0.15), inner.width() * 0.62);
    if (night()) {
        deep.setColorAt(0.0, QColor(26, 36, 98));
        deep.setColorAt(0.6, QColor(16, 22, 70));
        deep.setColorAt(1.0, QColor(8, 10, 42));
    } else {
        deep.setColorAt(0.0, QColor(22, 70, 92));
        deep.setColorAt(0.6, QColor(14, 48, 70));
        deep.setColorAt(1.0, QColor(8, 28, 46));
    }
    p.fillRect(inner, deep);
    // A faint woven texture keeps the panel from looking like a flat fill.
    p.setPen(QPen(QColor(255, 255, 255, 7), 1.0));
    for (double d = -inner.height(); d < inner.width(); d += 9)
        p.drawLine(QPointF(inner.left() + d, inner.top()),
                   QPointF(inner.left() + d + inner.height(), inner.bottom()));
    p.setPen(QPen(QColor(0, 0, 0, 10), 1.0));
    for (double d = 0; d < inner.width() + inner.height(); d += 9)
        p.drawLine(QPointF(inner.left() + d, inner.top()),
                   QPointF(inner.left() + d - inner.height(), inner.bottom()));
    // Inner shadow along the upper edge: the panel lies below the frame.
    QLinearGradient shade(inner.topLeft(), inner.topLeft() + QPointF(0, 16));
    shade.setColorAt(0.0, QColor(0, 0, 0, 90));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(inner.left(), inner.top(), inner.width(), 16), shade);
    p.restore();
}

void paintCaption(QPainter &p, const QRectF &r, const QString &text, int pixelSize, Qt::Alignment align,
                  const QColor &colour)
{
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font("Comic Neue", pixelSize, true));
    p.setPen(QColor(255, 255, 255, 200));
    p.drawText(r.translated(0, 1), align, text);
    p.setPen(colour);
    p.drawText(r, align, text);
    p.restore();
}

void paintTick(QPainter &p, const QPointF &c, double r)
{
    paintBall(p, c, r, ballColour(4));
    QPainterPath tick;
    tick.moveTo(c + QPointF(-r * 0.45, r * 0.02));
    tick.lineTo(c + QPointF(-r * 0.1, r * 0.38));
    tick.lineTo(c + QPointF(r * 0.5, -r * 0.36));
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(10, 70, 20, 150), r * 0.34, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick.translated(0, 0.8));
    p.setPen(QPen(QColor(255, 255, 255), r * 0.26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.restore();
}

QPainterPath gearPath(const QPointF &c, double outer, double root, int teeth, double hole)
{
    QPainterPath path;
    const double step = 2 * M_PI / teeth;
    for (int i = 0; i < teeth; ++i) {
        const double a = i * step - M_PI / 2;
        const double pts[][2] = {
            {a - step * 0.5, root},   {a - step * 0.2, root}, {a - step * 0.14, outer},
            {a + step * 0.14, outer}, {a + step * 0.2, root},
        };
        for (const auto &pt : pts) {
            const QPointF q = c + QPointF(std::cos(pt[0]), std::sin(pt[0])) * pt[1];
            if (i == 0 && &pt == &pts[0])
                path.moveTo(q);
            else
                path.lineTo(q);
        }
    }
    path.closeSubpath();
    path.addEllipse(c, hole, hole);
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

void paintTitle(QPainter &p, const QPointF &baselineCentre, const QString &text, int pixelSize)
{
    const QFont f = font("Liberation Serif", pixelSize, true, true);
    const double w = QFontMetricsF(f).horizontalAdvance(text);
    const QPointF at(baselineCentre.x() - w / 2, baselineCentre.y());
    QLinearGradient gold(at + QPointF(0, -pixelSize * 0.75), at);
    gold.setColorAt(0.0, QColor(255, 250, 200));
    gold.setColorAt(0.5, QColor(255, 210, 70));
    gold.setColorAt(1.0, QColor(230, 150, 20));
    paintOutlinedText(p, at, text, f, gold, Outline, 2.4);
}

void paintSkyWord(QPainter &p, const QPointF &baselineCentre, const QString &text, int pixelSize)
{
    const QFont f = font("Comic Neue", pixelSize, true);
    const double w = QFontMetricsF(f).horizontalAdvance(text);
    paintOutlinedText(p, QPointF(baselineCentre.x() - w / 2, baselineCentre.y()), text, f,
                      QColor(255, 252, 236), Outline, 1.8);
}

void paintSockets(QPainter &p, const QVector<QRectF> &rects, double radius)
{
    QPainterPath shape;
    for (const QRectF &r : rects) {
        QPainterPath one;
        one.addRoundedRect(r, radius, radius);
        shape = shape.united(one);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(socketRim());
    const QRectF all = shape.boundingRect();
    QLinearGradient fill(all.topLeft(), all.bottomLeft());
    fillSocket(fill);
    p.setBrush(fill);
    p.drawPath(shape);
    p.restore();
}

void paintBubble(QPainter &p, const QRectF &r, const QPointF &tip, const QString &text)
{
    QPainterPath bubble;
    bubble.addRoundedRect(r, r.height() / 2, r.height() / 2);
    QPainterPath tail;
    tail.moveTo(tip.x() - 12, r.bottom() - 4);
    tail.quadTo(tip.x() - 4, r.bottom() + 8, tip.x(), tip.y());
    tail.quadTo(tip.x() + 6, r.bottom() + 6, tip.x() + 14, r.bottom() - 4);
    tail.closeSubpath();
    bubble = bubble.united(tail);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 30, 80, 60));
    p.drawPath(bubble.translated(0, 3));
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0.0, QColor(255, 255, 250));
    fill.setColorAt(1.0, QColor(250, 238, 204));
    p.setBrush(fill);
    p.setPen(QPen(QColor(150, 110, 45), 1.6));
    p.drawPath(bubble);
    p.restore();
    paintCaption(p, r, text, 20);
}

} // namespace gen

} // namespace pomble

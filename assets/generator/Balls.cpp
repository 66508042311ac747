#include "Balls.h"

#include "Canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace pomble {

namespace gen {

namespace {

constexpr int Cell = 45;
constexpr double Radius = 20.5; // 41 px across
const QColor Key(255, 0, 255);
const QColor EdgeGround(44, 44, 50); // what ball edges are smoothed against
const QColor EmptyCell(150, 150, 150);

void paintMarble(QPainter &p, QPointF c, double r, const QColor &base, int kind)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Clear glass tinted by the colour, darker towards the edge.
    QRadialGradient glass(c + QPointF(-0.15 * r, -0.2 * r), 1.2 * r);
    glass.setColorAt(0.0, mix(base, QColor(255, 255, 255), 0.62));
    glass.setColorAt(0.7, mix(base, QColor(255, 255, 255), 0.25));
    glass.setColorAt(1.0, darker(base, 0.4));
    p.setBrush(glass);
    p.drawEllipse(c, r, r);

    // The cat's eye: three vanes of deep colour; their turn differs per kind.
    const double turn = kind * 37.0;
    for (int vane = 0; vane < 3; ++vane) {
        const double a = qDegreesToRadians(turn + vane * 120.0);
        const QPointF dir(std::cos(a), std::sin(a));
        const QPointF perp(-dir.y(), dir.x());
        const double len = 0.78 * r;
        QPainterPath petal;
        petal.moveTo(c);
        petal.quadTo(c + dir * len * 0.5 + perp * r * 0.32, c + dir * len);
        petal.quadTo(c + dir * len * 0.5 - perp * r * 0.12, c);
        QLinearGradient ink(c, c + dir * len);
        ink.setColorAt(0.0, darker(base, 0.35));
        ink.setColorAt(1.0, lighter(base, 0.1));
        p.setBrush(ink);
        p.setPen(QPen(QColor(255, 255, 255, 110), 0.7));
        p.drawPath(petal);
    }

    p.setPen(Qt::NoPen);
    // Light gathered by the glass at the lower right.
    QRadialGradient caustic(c + QPointF(0.4 * r, 0.5 * r), 0.45 * r);
    caustic.setColorAt(0.0, QColor(255, 255, 255, 110));
    caustic.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(caustic);
    p.drawEllipse(c + QPointF(0.4 * r, 0.5 * r), 0.45 * r, 0.3 * r);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(darker(base, 0.55), 1.1));
    p.drawEllipse(c, r - 0.55, r - 0.55);

    p.setPen(Qt::NoPen);
    const QPointF hl = c + QPointF(-0.35 * r, -0.45 * r);
    QRadialGradient shine(hl, 0.42 * r);
    shine.setColorAt(0.0, QColor(255, 255, 255, 245));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawEllipse(hl, 0.42 * r, 0.3 * r);
    p.restore();
}

QPainterPath symbolPath(int kind, QPointF c, double s)
{
    QPainterPath path;
    switch (kind) {
    case 1: { // triangle
        path.moveTo(c + QPointF(0, -s));
        path.lineTo(c + QPointF(s * 0.95, s * 0.7));
        path.lineTo(c + QPointF(-s * 0.95, s * 0.7));
        path.closeSubpath();
        break;
    }
    case 2: // square
        path.addRect(QRectF(c - QPointF(s * 0.72, s * 0.72), QSizeF(s * 1.44, s * 1.44)));
        break;
    case 3: { // ring
        path.addEllipse(c, s * 0.85, s * 0.85);
        QPainterPath hole;
        hole.addEllipse(c, s * 0.42, s * 0.42);
        path = path.subtracted(hole);
        break;
    }
    case 4: { // five-pointed star
        for (int i = 0; i < 10; ++i) {
            const double a = qDegreesToRadians(-90.0 + i * 36.0);
            const double rr = (i % 2 == 0) ? s : s * 0.45;
            QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * rr;
            if (i == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        path.closeSubpath();
        break;
    }
    case 5: { // diamond
        path.moveTo(c + QPointF(0, -s));
        path.lineTo(c + QPointF(s * 0.7, 0));
        path.lineTo(c + QPointF(0, s));
        path.lineTo(c + QPointF(-s * 0.7, 0));
        path.closeSubpath();
        break;
    }
    case 6: { // plus
        const double t = s * 0.32;
        path.addRect(QRectF(c.x() - t, c.y() - s * 0.85, 2 * t, s * 1.7));
        path.addRect(QRectF(c.x() - s * 0.85, c.y() - t, s * 1.7, 2 * t));
        path.setFillRule(Qt::WindingFill);
        path = path.simplified();
        break;
    }
    case 7: { // heart
        path.moveTo(c + QPointF(0, s * 0.9));
        path.cubicTo(c + QPointF(-s * 1.3, 0), c + QPointF(-s * 0.6, -s * 1.1), c + QPointF(0, -s * 0.35));
        path.cubicTo(c + QPointF(s * 0.6, -s * 1.1), c + QPointF(s * 1.3, 0), c + QPointF(0, s * 0.9));
        path.closeSubpath();
        break;
    }
    default: break;
    }
    return path;
}

void paintSymbol(QPainter &p, int kind, QPointF c, double s)
{
    const QPainterPath path = symbolPath(kind, c, s);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 40, 110));
    p.drawPath(path.translated(1.0, 1.2));
    p.setBrush(QColor(255, 255, 255));
    p.setPen(QPen(QColor(255, 255, 255, 90), 0.8));
    p.drawPath(path);
    p.restore();
}

// Lays one cell's picture (painted on transparency) over the key colour. Edge pixels are
// smoothed against a dark neutral, so no trace of the key survives inside the ball.
void settleOnKey(QImage &strip, const QImage &layer, int cellIndex)
{
    const int cell = layer.height();
    const int x0 = cellIndex * cell;
    for (int y = 0; y < cell; ++y) {
        for (int x = 0; x < cell; ++x) {
            const QColor src = QColor::fromRgba(layer.pixel(x, y));
            QRgb out;
            if (src.alpha() < 72) {
                out = Key.rgb();
            } else {
                const double a = src.alphaF();
                int r = qRound(src.red() * a + EdgeGround.red() * (1 - a));
                int g = qRound(src.green() * a + EdgeGround.green() * (1 - a));
                int b = qRound(src.blue() * a + EdgeGround.blue() * (1 - a));
                if (r == 0 && g == 0 && b == 0)
                    r = g = b = 1; // pure black would let the board show through
                if (qRgb(r, g, b) == Key.rgb())
                    g = 1;
                out = qRgb(r, g, b);
            }
            strip.setPixel(x0 + x, y, out);
        }
    }
    // The key must be the cell's top-left pixel whatever the picture does near the corner.
    strip.setPixel(x0, 0, Key.rgb());
}

} // namespace

QColor ballColour(int kind)
{
    switch (kind) {
    case 1: return QColor(20, 196, 226); // cyan
    case 2: return QColor(255, 180, 20); // yellow-orange
    case 3: return QColor(226, 34, 40);  // red
    case 4: return QColor(48, 176, 56);  // green
    case 5: return QColor(208, 40, 190); // magenta
    case 6: return QColor(38, 78, 220);  // blue
    case 7: return QColor(176, 100, 48); // copper-brown
    default: return QColor(78, 80, 88);  // bomb grey
    }
}

void paintBall(QPainter &p, QPointF c, double r, const QColor &base)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    QRadialGradient body(c + QPointF(-0.35 * r, -0.42 * r), 1.45 * r);
    body.setColorAt(0.0, lighter(base, 0.6));
    body.setColorAt(0.32, lighter(base, 0.08));
    body.setColorAt(0.75, darker(base, 0.22));
    body.setColorAt(1.0, darker(base, 0.55));
    p.setBrush(body);
    p.drawEllipse(c, r, r);

    // Light bounced up from below keeps the lower half from going flat.
    QRadialGradient bounce(c + QPointF(0.15 * r, 0.72 * r), 0.55 * r);
    bounce.setColorAt(0.0, QColor(255, 255, 255, 70));
    bounce.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(bounce);
    p.drawEllipse(c + QPointF(0.15 * r, 0.62 * r), 0.6 * r, 0.32 * r);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(darker(base, 0.6), qMax(1.0, r * 0.06)));
    p.drawEllipse(c, r - 0.5, r - 0.5);

    p.setPen(Qt::NoPen);
    const QPointF hl = c + QPointF(-0.32 * r, -0.45 * r);
    QRadialGradient shine(hl, 0.5 * r);
    shine.setColorAt(0.0, QColor(255, 255, 255, 235));
    shine.setColorAt(0.45, QColor(255, 255, 255, 120));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawEllipse(hl, 0.5 * r, 0.36 * r);
    p.setBrush(QColor(255, 255, 255, 245));
    p.drawEllipse(hl + QPointF(-0.06 * r, -0.02 * r), 0.12 * r, 0.09 * r);
    p.restore();
}

void paintBomb(QPainter &p, QPointF topLeft, double cell)
{
    const double u = cell / 45.0;
    const QPointF c = topLeft + QPointF(21 * u, 24.5 * u);
    const double r = 18.5 * u;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // Fuse first, so the cap and body cover its root.
    QPainterPath fuse;
    fuse.moveTo(topLeft + QPointF(33 * u, 11 * u));
    fuse.cubicTo(topLeft + QPointF(36 * u, 5 * u), topLeft + QPointF(40 * u, 9 * u),
                 topLeft + QPointF(39.5 * u, 5 * u));
    p.setPen(QPen(QColor(214, 186, 130), 2.2 * u, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(fuse);

    paintBall(p, c, r, ballColour(8));

    // Metal cap where the fuse enters.
    p.save();
    p.translate(c + QPointF(r * 0.62, -r * 0.68));
    p.rotate(42);
    QLinearGradient metal(QPointF(-4 * u, 0), QPointF(4 * u, 0));
    metal.setColorAt(0.0, QColor(110, 112, 120));
    metal.setColorAt(0.4, QColor(210, 212, 220));
    metal.setColorAt(1.0, QColor(80, 82, 90));
    p.setBrush(metal);
    p.setPen(QPen(QColor(50, 50, 56), 0.8 * u));
    p.drawRoundedRect(QRectF(-4.5 * u, -3.5 * u, 9 * u, 6 * u), 1.5 * u, 1.5 * u);
    p.restore();

    // The spark: a warm glow with a star of rays.
    const QPointF s = topLeft + QPointF(39.5 * u, 5 * u);
    QRadialGradient glow(s, 5.5 * u);
    glow.setColorAt(0.0, QColor(255, 250, 200, 255));
    glow.setColorAt(0.35, QColor(255, 200, 60, 230));
    glow.setColorAt(1.0, QColor(255, 120, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(s, 5.5 * u, 5.5 * u);
    p.setPen(QPen(QColor(255, 230, 120), 1.1 * u, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        const double a = qDegreesToRadians(i * 45.0 + 10.0);
        const double len = (i % 2 ? 3.0 : 5.0) * u;
        p.drawLine(s, s + QPointF(std::cos(a), std::sin(a)) * len);
    }
    p.restore();
}

QImage ballStrip(BallStyle style, int scale)
{
    QImage strip(9 * Cell * scale, Cell * scale, QImage::Format_RGB32);
    strip.fill(EmptyCell);
    for (int kind = 1; kind <= 8; ++kind) {
        QImage layer = transparentImage(Cell * scale, Cell * scale);
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        const QPointF centre(Cell / 2.0, Cell / 2.0);
        if (kind == 8) {
            paintBomb(p, QPointF(0, 0), Cell);
        } else if (style == BallStyle::Marble) {
            paintMarble(p, centre, Radius, ballColour(kind), kind);
        } else {
            paintBall(p, centre, Radius, ballColour(kind));
            if (style == BallStyle::Symbol)
                paintSymbol(p, kind, centre + QPointF(0.5, 1.0), 9.5);
        }
        p.end();
        settleOnKey(strip, layer, kind);
    }
    return strip.convertToFormat(QImage::Format_RGB888);
}

bool writeBalls(const QString &outDir)
{
    return writePng(outDir + "/balls/builtin.png", ballStrip(BallStyle::Glossy)) &&
           writePng(outDir + "/balls/builtin@2x.png", ballStrip(BallStyle::Glossy, 2)) &&
           writePng(outDir + "/balls/marbles.png", ballStrip(BallStyle::Marble)) &&
           writePng(outDir + "/balls/symbols.png", ballStrip(BallStyle::Symbol));
}

} // namespace gen

} // namespace pomble

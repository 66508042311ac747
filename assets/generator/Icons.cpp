#include "Icons.h"

#include "Balls.h"
#include "Canvas.h"

#include <QPainter>
#include <QPainterPath>

namespace pomble {

namespace gen {

namespace {

// Below this a ball is a few pixels across: shading turns to mud, so it is drawn as a flat
// disc with a hard rim and a one-pixel highlight on the pixel grid.
constexpr int SmallIcon = 24;

void paintSmallBall(QPainter &p, QPointF centre, double r, const QColor &base)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(darker(base, 0.55), 1.0));
    QRadialGradient body(centre + QPointF(-0.4 * r, -0.4 * r), 1.6 * r);
    body.setColorAt(0.0, lighter(base, 0.35));
    body.setColorAt(1.0, darker(base, 0.2));
    p.setBrush(body);
    p.drawEllipse(centre, r - 0.5, r - 0.5);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 240));
    const int side = r >= 5 ? 2 : 1;
    p.drawRect(QRectF(std::floor(centre.x() - 0.45 * r), std::floor(centre.y() - 0.5 * r), side, side));
    p.restore();
}

void ball(QPainter &p, int size, QPointF centre, double r, int kind)
{
    if (size <= SmallIcon)
        paintSmallBall(p, centre, r, ballColour(kind));
    else
        paintBall(p, centre, r, ballColour(kind));
}

void shadow(QPainter &p, QPointF centre, double rx, double ry)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(centre, rx);
    g.setColorAt(0.0, QColor(0, 0, 0, 90));
    g.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.save();
    p.translate(centre);
    p.scale(1.0, ry / rx);
    p.drawEllipse(QPointF(0, 0), rx, rx);
    p.restore();
    p.restore();
}

// A pyramid of glossy balls; three at the small sizes, six above.
void paintGame(QPainter &p, int s)
{
    if (s <= SmallIcon) {
        const double r = s / 4.0;
        ball(p, s, {r, s - r}, r, 6);
        ball(p, s, {s - r, s - r}, r, 4);
        ball(p, s, {s / 2.0, s - r - 1.72 * r}, r, 3);
        return;
    }
    const double r = s * 0.15;
    const double step = r * 1.74;
    const double bottom = s * 0.88 - r;
    shadow(p, {s / 2.0, s * 0.9}, s * 0.46, s * 0.06);
    const int kinds[3][3] = {{3, 0, 0}, {1, 2, 0}, {6, 4, 5}};
    for (int row = 0; row < 3; ++row) {
        const double y = bottom - (2 - row) * step;
        const double left = s / 2.0 - row * r * 1.02;
        for (int i = 0; i <= row; ++i)
            ball(p, s, {left + i * 2.04 * r, y}, r, kinds[row][i]);
    }
}

// A ball being painted: a brush across its upper right, its tip wet with a second colour.
void paintCreator(QPainter &p, int s)
{
    if (s <= SmallIcon) {
        const double r = s * 0.34;
        ball(p, s, {r + 0.5, s - r - 0.5}, r, 1);
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        const int w = s <= 16 ? 2 : 3;
        p.setPen(Qt::NoPen);
        // Handle from the top right corner down to the ferrule, drawn pixel by pixel.
        for (int i = 0; i < s / 3; ++i)
            p.fillRect(QRect(s - w - i, i, w, w), QColor(150, 92, 40));
        const int f = s / 3;
        p.fillRect(QRect(s - w - f, f, w, w), QColor(200, 204, 212));
        p.fillRect(QRect(s - w - f - w, f + w - 1, w + 1, w + 1), ballColour(5));
        p.restore();
        return;
    }
    const double r = s * 0.34;
    const QPointF centre(s * 0.4, s * 0.6);
    shadow(p, {centre.x(), s * 0.95}, r * 1.05, s * 0.04);
    ball(p, s, centre, r, 1);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(s * 0.62, s * 0.38);
    p.rotate(-45);
    const double w = s * 0.085;
    // Handle, ferrule, then the bristles narrowing to the wet tip (pointing down-left).
    QLinearGradient wood(0, -w, 0, w);
    wood.setColorAt(0, QColor(196, 128, 62));
    wood.setColorAt(1, QColor(120, 70, 30));
    p.setPen(QPen(QColor(90, 50, 20), qMax(1.0, s / 128.0)));
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(s * 0.12, -w / 2, s * 0.42, w), w / 2, w / 2);
    QLinearGradient metal(0, -w, 0, w);
    metal.setColorAt(0, QColor(236, 238, 242));
    metal.setColorAt(1, QColor(140, 146, 156));
    p.setBrush(metal);
    p.drawRect(QRectF(s * 0.02, -w * 0.6, s * 0.11, w * 1.2));
    QPainterPath tip;
    tip.moveTo(s * 0.02, -w * 0.6);
    tip.cubicTo(-s * 0.06, -w * 0.6, -s * 0.1, -w * 0.1, -s * 0.14, 0);
    tip.cubicTo(-s * 0.1, w * 0.1, -s * 0.06, w * 0.6, s * 0.02, w * 0.6);
    tip.closeSubpath();
    QLinearGradient paint(-s * 0.14, 0, s * 0.02, 0);
    paint.setColorAt(0, ballColour(5));
    paint.setColorAt(0.55, ballColour(5));
    paint.setColorAt(1, QColor(120, 96, 70));
    p.setBrush(paint);
    p.drawPath(tip);
    p.restore();

    // A fresh stroke of the brush's colour on the ball.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen stroke(lighter(ballColour(5), 0.1), s * 0.05, Qt::SolidLine, Qt::RoundCap);
    p.setPen(stroke);
    QPainterPath arc;
    arc.moveTo(centre + QPointF(-r * 0.55, r * 0.3));
    arc.quadTo(centre + QPointF(-r * 0.05, r * 0.62), centre + QPointF(r * 0.5, r * 0.22));
    p.drawPath(arc);
    p.restore();
}

} // namespace

QImage paintIcon(IconKind kind, int size)
{
    QImage image = transparentImage(size, size);
    QPainter p(&image);
    if (kind == IconKind::Game)
        paintGame(p, size);
    else
        paintCreator(p, size);
    return image;
}

bool writeIcons(const QString &themeDir, const QString &gameId, const QString &creatorId)
{
    for (int size : IconSizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps/").arg(themeDir).arg(size);
        if (!writePng(folder + gameId + QStringLiteral(".png"), paintIcon(IconKind::Game, size)) ||
            !writePng(folder + creatorId + QStringLiteral(".png"), paintIcon(IconKind::Creator, size)))
            return false;
    }
    return true;
}

} // namespace gen

} // namespace pomble

#include "PlateSymbols.h"

#include "Balls.h"
#include "Canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace pomble {

namespace gen {

namespace {

const QColor Ink(28, 58, 150);

// Blue ink with a light line under it, pressed into the plate like the window buttons' icons.
void stroke(QPainter &p, const QPainterPath &path, double width)
{
    QPen pen(QColor(255, 255, 255, 160), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen);
    p.drawPath(path.translated(0, 1));
    pen.setColor(Ink);
    p.setPen(pen);
    p.drawPath(path);
}

void fillInk(QPainter &p, const QPainterPath &path)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 160));
    p.drawPath(path.translated(0, 1));
    p.setBrush(Ink);
    p.drawPath(path);
}

// Head and shoulders, in a colour of the balls.
void paintPerson(QPainter &p, const QPointF &c, double s, const QColor &base)
{
    QPainterPath body;
    body.addEllipse(c + QPointF(0, -s * 0.22), s * 0.2, s * 0.2);
    QPainterPath shoulders;
    shoulders.moveTo(c + QPointF(-s * 0.42, s * 0.5));
    shoulders.cubicTo(c + QPointF(-s * 0.42, s * 0.02), c + QPointF(s * 0.42, s * 0.02),
                      c + QPointF(s * 0.42, s * 0.5));
    shoulders.closeSubpath();
    body = body.united(shoulders);
    QRadialGradient fill(c + QPointF(-s * 0.15, -s * 0.3), s * 0.8);
    fill.setColorAt(0.0, lighter(base, 0.5));
    fill.setColorAt(1.0, darker(base, 0.15));
    p.setPen(QPen(darker(base, 0.45), qMax(1.0, s * 0.035)));
    p.setBrush(fill);
    p.drawPath(body);
}

void paintPlayers(QPainter &p, const QPointF &c, double s)
{
    paintPerson(p, c + QPointF(-s * 0.2, -s * 0.04), s * 0.8, ballColour(2));
    paintPerson(p, c + QPointF(s * 0.2, s * 0.06), s * 0.8, ballColour(6));
}

void paintRestart(QPainter &p, const QPointF &c, double s)
{
    const double r = s * 0.36;
    QPainterPath arc;
    const QRectF box(c - QPointF(r, r), QSizeF(2 * r, 2 * r));
    arc.arcMoveTo(box, 110);
    arc.arcTo(box, 110, 290);
    stroke(p, arc, qMax(2.0, s * 0.11));
    // The arrow head where the circle ends, pointing on round it.
    const double end = qDegreesToRadians(110.0 + 290.0);
    const QPointF tip = c + QPointF(std::cos(end), -std::sin(end)) * r;
    const QPointF along(-std::sin(end), -std::cos(end)); // direction of travel
    const QPointF out(std::cos(end), -std::sin(end));
    const double h = s * 0.2;
    QPainterPath head;
    head.moveTo(tip + along * h * 0.9);
    head.lineTo(tip + out * h * 0.7);
    head.lineTo(tip - out * h * 0.7);
    head.closeSubpath();
    fillInk(p, head);
    // A fresh board: three balls in the middle.
    const double b = s * 0.09;
    paintBall(p, c + QPointF(0, -b * 1.1), b, ballColour(2));
    paintBall(p, c + QPointF(-b * 1.05, b * 0.75), b, ballColour(3));
    paintBall(p, c + QPointF(b * 1.05, b * 0.75), b, ballColour(4));
}

void paintHide(QPainter &p, const QPointF &c, double s)
{
    // A little window going down into the tray.
    const QRectF window(c.x() - s * 0.34, c.y() - s * 0.46, s * 0.68, s * 0.44);
    p.setPen(QPen(Ink, qMax(1.4, s * 0.05)));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRoundedRect(window, s * 0.06, s * 0.06);
    p.fillRect(QRectF(window.left(), window.top(), window.width(), s * 0.1), Ink);
    QPainterPath shaft;
    shaft.moveTo(c + QPointF(0, -s * 0.12));
    shaft.lineTo(c + QPointF(0, s * 0.22));
    stroke(p, shaft, qMax(2.0, s * 0.1));
    QPainterPath head;
    head.moveTo(c + QPointF(-s * 0.18, s * 0.16));
    head.lineTo(c + QPointF(s * 0.18, s * 0.16));
    head.lineTo(c + QPointF(0, s * 0.36));
    head.closeSubpath();
    fillInk(p, head);
    QPainterPath tray;
    tray.moveTo(c + QPointF(-s * 0.42, s * 0.46));
    tray.lineTo(c + QPointF(s * 0.42, s * 0.46));
    stroke(p, tray, qMax(2.0, s * 0.1));
}

} // namespace

void paintPlateSymbol(QPainter &p, PlateSymbol symbol, const QPointF &centre, double s)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    switch (symbol) {
    case PlateSymbol::None: break;
    case PlateSymbol::Players: paintPlayers(p, centre, s); break;
    case PlateSymbol::Restart: paintRestart(p, centre, s); break;
    case PlateSymbol::Hide: paintHide(p, centre, s); break;
    }
    p.restore();
}

} // namespace gen

} // namespace pomble

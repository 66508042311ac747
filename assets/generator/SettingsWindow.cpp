#include "SettingsWindow.h"

#include "Balls.h"
#include "Canvas.h"
#include "Look.h"
#include "Photo.h"
#include "PlateSymbols.h"
#include "Scenery.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

namespace pomble {

namespace gen {

namespace {

const QColor SymbolInk(28, 58, 150);

QPainterPath roundedUnion(const QVector<QRectF> &rects, double radius)
{
    QPainterPath shape;
    for (const QRectF &r : rects) {
        QPainterPath one;
        one.addRoundedRect(r, radius, radius);
        shape = shape.united(one);
    }
    return shape.simplified();
}

// The cream panel of paintCreamPanel() for a group whose outline is not a plain rectangle.
void paintCreamShape(QPainter &p, const QVector<QRectF> &rects, double radius)
{
    const double frame = 4;
    const QPainterPath shape = roundedUnion(rects, radius);
    QVector<QRectF> insetRects;
    for (const QRectF &r : rects)
        insetRects << r.adjusted(frame, frame, -frame, -frame);
    const QPainterPath inner = roundedUnion(insetRects, radius - frame);
    const QRectF all = shape.boundingRect();

    if (night()) {
        for (const QRectF &r : rects)
            paintCandleGlow(p, r, radius);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 30, 80, 60));
    p.drawPath(shape.translated(0, 3));
    QLinearGradient fill(all.topLeft(), all.bottomLeft());
    fill.setColorAt(0.0, night() ? QColor(255, 244, 214) : QColor(255, 250, 230));
    fill.setColorAt(1.0, night() ? QColor(242, 214, 156) : QColor(246, 230, 186));
    p.setBrush(fill);
    p.drawPath(shape);

    QLinearGradient gold(all.topLeft(), all.bottomRight());
    gold.setColorAt(0.0, QColor(255, 236, 160));
    gold.setColorAt(0.3, QColor(214, 160, 60));
    gold.setColorAt(0.55, QColor(255, 226, 140));
    gold.setColorAt(1.0, QColor(168, 112, 34));
    p.setBrush(gold);
    p.drawPath(shape.subtracted(inner));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 70, 20, 200), 1.0));
    p.drawPath(shape);
    p.drawPath(inner);
    p.restore();
}

// A group's name with a short gold rule under it.
// The text shrinks and the rule is cut to the rectangle, so a longer translation stays on its panel.
void paintHeading(QPainter &p, const QRectF &r, const QString &text)
{
    const auto widest = [&text](const QFontMetricsF &fm) {
        double w = 0;
        for (const QString &line : text.split('\n'))
            w = qMax(w, fm.horizontalAdvance(line));
        return w;
    };
    int size = 22;
    while (size > 12 && widest(QFontMetricsF(font("Comic Neue", size, true))) > r.width() - 8)
        --size;
    paintCaption(p, r, text, size, Qt::AlignCenter);
    const QFontMetricsF fm(font("Comic Neue", size, true));
    const double w = qMin(widest(fm) + 20, r.width()) - 20;
    const double lines = text.count('\n') + 1;
    const double y = r.center().y() + lines * fm.height() / 2 + 3;
    QLinearGradient rule(QPointF(r.center().x() - w / 2 - 10, 0), QPointF(r.center().x() + w / 2 + 10, 0));
    rule.setColorAt(0.0, QColor(214, 160, 60, 0));
    rule.setColorAt(0.25, QColor(214, 160, 60, 220));
    rule.setColorAt(0.75, QColor(214, 160, 60, 220));
    rule.setColorAt(1.0, QColor(214, 160, 60, 0));
    p.fillRect(QRectF(r.center().x() - w / 2 - 10, y, w + 20, 2), rule);
    p.fillRect(QRectF(r.center().x() - w / 2 - 10, y + 2, w + 20, 1), QColor(255, 255, 255, 150));
}

// A shallow tray pressed into a panel, holding a row of buttons.
void paintTray(QPainter &p, const QRectF &r, double radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(r.translated(0, 1.2), radius, radius);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0.0, QColor(180, 130, 50, 80));
    fill.setColorAt(0.12, QColor(180, 130, 50, 45));
    fill.setColorAt(1.0, QColor(180, 130, 50, 30));
    p.setBrush(fill);
    p.setPen(QPen(QColor(150, 110, 45, 120), 1.0));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.restore();
}

// A steel gear beside the heading: the same one the player window's settings button shows.
void paintGear(QPainter &p, const QPointF &c, double outer)
{
    const QPainterPath gear = gearPath(c, outer, outer * 0.76, 9, outer * 0.3);
    const QColor steel = ballColour(6);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 20, 60, 80));
    p.drawPath(gear.translated(1.2, 2.5));
    QLinearGradient fill(c + QPointF(-outer, -outer), c + QPointF(outer, outer));
    fill.setColorAt(0.0, lighter(steel, 0.5));
    fill.setColorAt(0.5, steel);
    fill.setColorAt(1.0, darker(steel, 0.35));
    p.setPen(QPen(Outline, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(gear);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 110), outer * 0.08));
    p.drawEllipse(c, outer * 0.55, outer * 0.55);
    p.restore();
}

void paintLabel(QPainter &p, const QRectF &r, const QString &text)
{
    paintCaption(p, r, text, 17, Qt::AlignVCenter | Qt::AlignLeft);
}

// A gilt frame straight around a picture, with a dark line where frame and picture meet.
void paintPictureFrame(QPainter &p, const QRectF &picture)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = picture.adjusted(-8, -8, 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 10, 60));
    p.drawRoundedRect(outer.translated(0, 3), 6, 6);
    p.restore();
    paintGoldFrame(p, outer, 6, 8);
    // An empty frame still looks meant: a calm mat with a little landscape.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient mat(picture.topLeft(), picture.bottomLeft());
    mat.setColorAt(0.0, night() ? QColor(44, 46, 116) : QColor(226, 240, 250));
    mat.setColorAt(1.0, night() ? QColor(24, 24, 72) : QColor(196, 220, 240));
    p.fillRect(picture, mat);
    const QPointF c = picture.center();
    QPainterPath hills;
    hills.moveTo(c + QPointF(-40, 24));
    hills.lineTo(c + QPointF(-14, -6));
    hills.lineTo(c + QPointF(2, 10));
    hills.lineTo(c + QPointF(16, -2));
    hills.lineTo(c + QPointF(40, 24));
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(night() ? QColor(70, 66, 140) : QColor(150, 184, 214));
    p.drawPath(hills);
    p.setBrush(QColor(255, 236, 170));
    p.drawEllipse(c + QPointF(22, -20), 7, 7);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 40, 10, 170), 1.0));
    p.drawRect(picture.adjusted(-0.5, -0.5, 0.5, 0.5));
    p.restore();
}

// A cup with two handles on a plinth, for the scores.
void paintTrophy(QPainter &p, const QPointF &top, double s)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gold(top + QPointF(-s * 0.5, 0), top + QPointF(s * 0.5, 0));
    gold.setColorAt(0.0, QColor(200, 140, 30));
    gold.setColorAt(0.35, QColor(255, 236, 150));
    gold.setColorAt(0.6, QColor(240, 190, 60));
    gold.setColorAt(1.0, QColor(170, 110, 20));
    const QPen rim(QColor(120, 76, 10), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Handles first, so the bowl covers their ends.
    p.setBrush(Qt::NoBrush);
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath handle;
        handle.moveTo(top + QPointF(side * s * 0.34, s * 0.08));
        handle.cubicTo(top + QPointF(side * s * 0.62, s * 0.06), top + QPointF(side * s * 0.62, s * 0.42),
                       top + QPointF(side * s * 0.24, s * 0.5));
        p.setPen(QPen(QColor(120, 76, 10), s * 0.09, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(handle);
        p.setPen(QPen(QColor(250, 210, 100), s * 0.05, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(handle);
    }
    QPainterPath bowl;
    bowl.moveTo(top + QPointF(-s * 0.38, 0));
    bowl.lineTo(top + QPointF(s * 0.38, 0));
    bowl.cubicTo(top + QPointF(s * 0.38, s * 0.42), top + QPointF(s * 0.16, s * 0.6),
                 top + QPointF(s * 0.07, s * 0.64));
    bowl.lineTo(top + QPointF(s * 0.07, s * 0.78));
    bowl.lineTo(top + QPointF(s * 0.2, s * 0.86));
    bowl.lineTo(top + QPointF(-s * 0.2, s * 0.86));
    bowl.lineTo(top + QPointF(-s * 0.07, s * 0.78));
    bowl.lineTo(top + QPointF(-s * 0.07, s * 0.64));
    bowl.cubicTo(top + QPointF(-s * 0.16, s * 0.6), top + QPointF(-s * 0.38, s * 0.42),
                 top + QPointF(-s * 0.38, 0));
    bowl.closeSubpath();
    p.setPen(rim);
    p.setBrush(gold);
    p.drawPath(bowl);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QRectF(top + QPointF(-s * 0.26, s * 0.06), QSizeF(s * 0.1, s * 0.3)));
    // The plinth.
    QLinearGradient wood(top + QPointF(0, s * 0.86), top + QPointF(0, s * 1.06));
    wood.setColorAt(0.0, QColor(150, 86, 44));
    wood.setColorAt(1.0, QColor(96, 52, 24));
    p.setPen(QPen(QColor(70, 36, 14), 1.0));
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(top + QPointF(-s * 0.3, s * 0.86), QSizeF(s * 0.6, s * 0.2)), 2, 2);
    p.setBrush(QColor(250, 220, 120));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(top + QPointF(-s * 0.14, s * 0.92), QSizeF(s * 0.28, s * 0.07)));
    // A ball in the cup: it is a ball game's trophy.
    paintBall(p, top + QPointF(0, -s * 0.1), s * 0.17, ballColour(3));
    p.restore();
}

void paintSpeaker(QPainter &p, const QPointF &c, double s)
{
    QPainterPath cone;
    cone.moveTo(c + QPointF(-s * 0.5, -s * 0.18));
    cone.lineTo(c + QPointF(-s * 0.26, -s * 0.18));
    cone.lineTo(c + QPointF(s * 0.04, -s * 0.44));
    cone.lineTo(c + QPointF(s * 0.04, s * 0.44));
    cone.lineTo(c + QPointF(-s * 0.26, s * 0.18));
    cone.lineTo(c + QPointF(-s * 0.5, s * 0.18));
    cone.closeSubpath();
    QLinearGradient fill(c + QPointF(0, -s * 0.44), c + QPointF(0, s * 0.44));
    fill.setColorAt(0.0, QColor(90, 130, 230));
    fill.setColorAt(1.0, SymbolInk);
    p.setPen(QPen(darker(SymbolInk, 0.3), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(cone);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(SymbolInk, qMax(1.6, s * 0.09), Qt::SolidLine, Qt::RoundCap));
    for (double r : {s * 0.26, s * 0.48}) {
        const QRectF arc(c.x() + s * 0.06 - r, c.y() - r, 2 * r, 2 * r);
        p.drawArc(arc, -50 * 16, 100 * 16);
    }
}

void paintMonitor(QPainter &p, const QPointF &c, double s)
{
    const QRectF screen(c.x() - s * 0.55, c.y() - s * 0.46, s * 1.1, s * 0.74);
    p.setPen(Qt::NoPen);
    p.setBrush(SymbolInk);
    QPainterPath stand;
    stand.moveTo(c + QPointF(-s * 0.1, s * 0.26));
    stand.lineTo(c + QPointF(s * 0.1, s * 0.26));
    stand.lineTo(c + QPointF(s * 0.2, s * 0.46));
    stand.lineTo(c + QPointF(-s * 0.2, s * 0.46));
    stand.closeSubpath();
    p.drawPath(stand);
    p.setPen(QPen(darker(SymbolInk, 0.3), 1.0));
    p.drawRoundedRect(screen, 2.5, 2.5);
    QLinearGradient glass(screen.topLeft(), screen.bottomLeft());
    glass.setColorAt(0.0, QColor(40, 110, 130));
    glass.setColorAt(1.0, QColor(14, 48, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    const QRectF inner = screen.adjusted(s * 0.09, s * 0.09, -s * 0.09, -s * 0.09);
    p.drawRect(inner);
    paintBall(p, inner.center() + QPointF(-s * 0.16, 0), s * 0.13, ballColour(2));
    paintBall(p, inner.center() + QPointF(s * 0.16, 0), s * 0.13, ballColour(1));
}

void paintBin(QPainter &p, const QPointF &c, double s)
{
    const QColor red(176, 52, 40);
    const QPen edge(darker(red, 0.35), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPainterPath body;
    body.moveTo(c + QPointF(-s * 0.34, -s * 0.26));
    body.lineTo(c + QPointF(s * 0.34, -s * 0.26));
    body.lineTo(c + QPointF(s * 0.26, s * 0.5));
    body.lineTo(c + QPointF(-s * 0.26, s * 0.5));
    body.closeSubpath();
    QLinearGradient fill(c + QPointF(-s * 0.34, 0), c + QPointF(s * 0.34, 0));
    fill.setColorAt(0.0, lighter(red, 0.25));
    fill.setColorAt(0.4, lighter(red, 0.45));
    fill.setColorAt(1.0, darker(red, 0.1));
    p.setPen(edge);
    p.setBrush(fill);
    p.drawPath(body);
    p.setPen(QPen(darker(red, 0.3), qMax(1.0, s * 0.07), Qt::SolidLine, Qt::RoundCap));
    for (double x : {-0.14, 0.0, 0.14})
        p.drawLine(c + QPointF(s * x, -s * 0.12), c + QPointF(s * x * 0.85, s * 0.38));
    p.setPen(edge);
    p.setBrush(lighter(red, 0.3));
    p.drawRoundedRect(QRectF(c.x() - s * 0.44, c.y() - s * 0.4, s * 0.88, s * 0.13), 1.5, 1.5);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(c.x() - s * 0.12, c.y() - s * 0.5, s * 0.24, s * 0.12), 1.5, 1.5);
}

// The board of the day: a sun, a golden ball in its rays.
void paintSun(QPainter &p, const QPointF &c, double r)
{
    p.save();
    p.setPen(QPen(QColor(255, 190, 30), std::max(1.5, r * 0.16), Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 8; ++k) {
        const double a = k * 3.14159265358979 / 4;
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(c + d * (r * 0.72), c + d * r);
    }
    p.restore();
    paintBall(p, c, r * 0.58, ballColour(2));
}

void paintGlobe(QPainter &p, const QPointF &c, double r)
{
    paintBall(p, c, r, ballColour(6));
    p.save();
    QPainterPath clip;
    clip.addEllipse(c, r - 1, r - 1);
    p.setClipPath(clip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.2));
    p.drawEllipse(c, r * 0.45, r);
    p.drawLine(c + QPointF(0, -r), c + QPointF(0, r));
    p.drawLine(c + QPointF(-r, 0), c + QPointF(r, 0));
    for (double y : {-0.5, 0.5})
        p.drawLine(c + QPointF(-r, r * y), c + QPointF(r, r * y));
    p.restore();
    // Sent out: a little arrow leaving the globe.
    QPainterPath arrow;
    arrow.moveTo(c + QPointF(r * 0.45, -r * 0.45));
    arrow.lineTo(c + QPointF(r * 1.2, -r * 1.0));
    p.setPen(QPen(QColor(255, 255, 255), r * 0.34, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arrow);
    p.setPen(QPen(QColor(230, 120, 10), r * 0.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arrow);
    QPainterPath head;
    head.moveTo(c + QPointF(r * 1.38, -r * 1.16));
    head.lineTo(c + QPointF(r * 0.72, -r * 1.08));
    head.lineTo(c + QPointF(r * 1.22, -r * 0.56));
    head.closeSubpath();
    p.setPen(QPen(QColor(255, 255, 255), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(230, 120, 10));
    p.drawPath(head);
}

void paintInfoBall(QPainter &p, const QPointF &c, double r)
{
    paintBall(p, c, r, ballColour(6));
    const QFont f = font("Liberation Serif", qRound(r * 1.5), true, true);
    QPainterPath letter;
    letter.addText(0, 0, f, QStringLiteral("i"));
    const QRectF box = letter.boundingRect();
    letter.translate(c - box.center() + QPointF(0, 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(letter);
}

void paintSymbol(QPainter &p, SettingsSymbol symbol, const QPointF &c, double s)
{
    switch (symbol) {
    case SettingsSymbol::None: break;
    case SettingsSymbol::Sound: paintSpeaker(p, c, s); break;
    case SettingsSymbol::Graphics: paintMonitor(p, c, s); break;
    case SettingsSymbol::Bin: paintBin(p, c, s); break;
    case SettingsSymbol::Globe: paintGlobe(p, c, s * 0.5); break;
    case SettingsSymbol::Info: paintInfoBall(p, c, s * 0.5); break;
    case SettingsSymbol::Tick: paintTick(p, c, s * 0.5); break;
    case SettingsSymbol::Hide: paintPlateSymbol(p, PlateSymbol::Hide, c, s); break;
    case SettingsSymbol::Sun: paintSun(p, c, s * 0.5); break;
    }
}

// The lamp of a switch: a dark glass bead when off, lit green with a tick and a halo when on.
void paintLamp(QPainter &p, const QPointF &c, double r, bool on)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 44, 14, 110));
    p.drawEllipse(c + QPointF(0, 0.4), r + 2.2, r + 2.2);
    if (on) {
        QRadialGradient halo(c, r * 2.1);
        halo.setColorAt(0.0, QColor(170, 255, 150, 220));
        halo.setColorAt(0.55, QColor(120, 240, 100, 110));
        halo.setColorAt(1.0, QColor(120, 240, 100, 0));
        p.setBrush(halo);
        p.drawEllipse(c, r * 2.1, r * 2.1);
        paintTick(p, c, r);
    } else {
        paintBall(p, c, r, QColor(112, 124, 118));
    }
    p.restore();
}

} // namespace

QImage closeImage(PlateState state) { return iconImage(QSize(33, 35), Icon::Close, state); }

QImage symbolPlateImage(QSize size, SettingsSymbol symbol, PlateState state)
{
    return plateWithSymbol(size, PlateTone::Cream, state, [&](QPainter &p, const QRectF &body) {
        if (symbol == SettingsSymbol::None)
            return;
        // The large hide plate matches the main window's.
        const double s =
            symbol == SettingsSymbol::Hide ? qMin(body.height() * 0.5, 48.0) : qMin(body.height() - 8, 30.0);
        paintSymbol(p, symbol, QPointF(body.left() + 8 + s / 2, body.center().y()), s);
    });
}

QImage toggleImage(QSize size, SettingsSymbol symbol, PlateState state)
{
    return plateWithSymbol(size, PlateTone::Cream, state, [&](QPainter &p, const QRectF &body) {
        const double s = body.height() - 8;
        paintSymbol(p, symbol, QPointF(body.left() + 8 + s / 2, body.center().y()), s);
        const double r = body.height() * 0.3;
        paintLamp(p, QPointF(body.right() - 10 - r, body.center().y()), r, state == PlateState::Down);
    });
}

QImage settingsBackground(bool english)
{
    QImage image = transparentImage(1024, 768);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF shape(4, 4, 1016, 760);
    paintSky(p, shape, 0x5553544157ull, 30);
    if (night())
        paintMoon(p, QPointF(878, 86), 28);

    paintSocket(p, QRectF(962, 10, 46, 47), 22);
    paintTitle(p, QPointF(432, 108), english ? QStringLiteral("Settings") : QStringLiteral("Ustawienia"), 48);
    paintGear(p, QPointF(284, 90), 21);
    paintGear(p, QPointF(582, 90), 21);

    // Looks: the skin column on the left, the ball sets along the top.
    paintCreamShape(p, {QRectF(96, 136, 672, 126), QRectF(96, 136, 252, 284)}, 16);
    paintHeading(p, QRectF(380, 142, 104, 32), english ? QStringLiteral("Look") : QStringLiteral("Wygląd"));
    paintLabel(p, QRectF(122, 182, 200, 26), english ? QStringLiteral("Skin:") : QStringLiteral("Skórka:"));
    paintField(p, QRectF(116, 206, 268, 34), 6);
    paintPictureFrame(p, QRectF(120, 250, 205, 155));
    paintLabel(p, QRectF(472, 182, 200, 26), english ? QStringLiteral("Balls:") : QStringLiteral("Kulki:"));
    paintField(p, QRectF(466, 206, 278, 48), 7);

    // Sound and graphics fit the notch the looks panel leaves.
    paintCreamPanel(p, QRectF(360, 270, 408, 150), 16);
    paintHeading(p, QRectF(366, 284, 100, 60),
                 english ? QStringLiteral("Sound\n& graphics") : QStringLiteral("Dźwięk\ni grafika"));
    paintTray(p, QRectF(464, 284, 276, 90), 12);
    p.save();
    p.setFont(font("Comic Neue", 14, true));
    p.setPen(QColor(70, 90, 150));
    p.drawText(QRectF(380, 378, 370, 30), Qt::AlignCenter,
               english ? QStringLiteral("Green light: on") : QStringLiteral("Zielona lampka: włączone"));
    p.restore();

    // Scores: the clearing buttons, the trophy, and sending along the bottom.
    paintCreamShape(p, {QRectF(96, 428, 488, 252), QRectF(96, 604, 510, 76)}, 16);
    paintHeading(p, QRectF(372, 444, 200, 32), english ? QStringLiteral("Scores") : QStringLiteral("Wyniki"));
    paintTrophy(p, QPointF(472, 506), 82);
    paintTray(p, QRectF(114, 434, 252, 164), 12);

    // A quiet corner for info, OK and hiding the game.
    paintSockets(p, {QRectF(587, 432, 280, 108), QRectF(755, 553, 260, 142)}, 16);
    paintPyramid(p, QPointF(680, 690), 16);

    paintBubble(p, QRectF(800, 150, 196, 50), QPointF(884, 222),
                english ? QStringLiteral("What to change?") : QStringLiteral("Co zmieniamy?"));
    paintMascot(p, QPointF(892, 300), 56);
    paintLogo(p, QPointF(351 - logoWidth(0.9) / 2, 744), 0.9);

    paintGoldFrame(p, shape, 24, 4);
    p.end();
    cutShape(image, 4, 24);
    return image;
}

bool writeSettingsButtons(const QString &folder, QStringList *names)
{
    const QString dir = folder + "/";
    const struct {
        const char *name;
        int w, h;
        SettingsSymbol symbol;
        bool toggle;
    } buttons[] = {
        {"BtnSSound", 264, 32, SettingsSymbol::Sound, true},
        {"BtnSGrafikError", 264, 32, SettingsSymbol::Graphics, true},
        {"BtnSClearScore7", 240, 32, SettingsSymbol::Bin, false},
        {"BtnSClearScore5", 240, 32, SettingsSymbol::Bin, false},
        {"BtnSClearScore3", 240, 32, SettingsSymbol::Bin, false},
        {"BtnSClearScoreALL", 240, 32, SettingsSymbol::Bin, false},
        {"BtnSendScore", 470, 44, SettingsSymbol::Globe, false},
        {"BtnDaily", 264, 32, SettingsSymbol::Sun, false},
        {"BtnSInfo", 264, 32, SettingsSymbol::Info, false},
        {"BtnSSave", 264, 44, SettingsSymbol::Tick, false},
        {"BtnSHide", 250, 130, SettingsSymbol::Hide, false},
    };
    for (const auto &b : buttons) {
        if (names)
            names->append(QString::fromLatin1(b.name));
        const QSize size(b.w, b.h);
        const bool ok = writeButtonStates(dir + b.name, [&](PlateState s) {
            return b.toggle ? toggleImage(size, b.symbol, s) : symbolPlateImage(size, b.symbol, s);
        });
        if (!ok)
            return false;
    }
    if (names)
        names->append(QStringLiteral("BtnSClose"));
    return writeButtonStates(dir + "BtnSClose", closeImage);
}

bool writeSettingsWindow(const QString &outDir)
{
    return writePng(outDir + "/skin/set/ImageSBgn.png", settingsBackground()) &&
           writePng(outDir + "/skin/set/ImageSBgnEn.png", settingsBackground(true)) &&
           writeSettingsButtons(outDir + "/skin/set", nullptr) &&
           writeButtonStates(outDir + "/info/BtnClose", closeImage);
}

} // namespace gen

} // namespace pomble

#include "Plates.h"

#include "PlateSymbols.h"

#include "Balls.h"
#include "Canvas.h"
#include "Look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace pomble {

namespace gen {

namespace {

struct Palette {
    QColor top, middle, bottom, border;
};

Palette palette(PlateTone tone)
{
    // At night the cream warms towards candle-lit gold and the sky tone turns moonlit lavender;
    // both stay light so the blue italic captions read.
    if (night() && tone == PlateTone::Sky)
        return {QColor(246, 244, 255), QColor(222, 218, 250), QColor(186, 180, 238), QColor(84, 76, 160)};
    if (night())
        return {QColor(255, 246, 220), QColor(248, 220, 150), QColor(224, 170, 82), QColor(140, 88, 24)};
    if (tone == PlateTone::Sky)
        return {QColor(246, 252, 255), QColor(214, 236, 252), QColor(168, 206, 240), QColor(70, 112, 170)};
    return {QColor(255, 251, 232), QColor(250, 232, 170), QColor(228, 190, 96), QColor(150, 104, 30)};
}

double cornerRadius(const QRectF &r) { return qMin(qMin(r.width(), r.height()) * 0.32, 16.0); }

int marginFor(QSize size) { return qMin(size.width(), size.height()) >= 30 ? 3 : 2; }

void paintShadow(QPainter &p, const QRectF &r, double radius, PlateState state)
{
    if (state == PlateState::Down)
        return; // a pressed plate lies flat
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 10, 38));
    p.drawRoundedRect(r.translated(0, 1.8).adjusted(-0.6, -0.3, 0.6, 0.6), radius, radius);
    p.setBrush(QColor(40, 30, 10, 50));
    p.drawRoundedRect(r.translated(0, 1.0), radius, radius);
}

void paintGlow(QPainter &p, const QRectF &r, double radius, double reach)
{
    p.setPen(Qt::NoPen);
    const int rings = 4;
    for (int i = rings; i >= 1; --i) {
        const double grow = reach * i / rings;
        p.setBrush(night() ? QColor(255, 210, 120, 40) : QColor(255, 246, 190, 34));
        p.drawRoundedRect(r.adjusted(-grow, -grow, grow, grow), radius + grow, radius + grow);
    }
}

} // namespace

void fadeToDisabled(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(qUnpremultiply(line[x]));
            if (c.alpha() == 0)
                continue;
            const int grey = qGray(c.rgb());
            QColor g(grey, grey, grey, c.alpha());
            QColor out = lighter(mix(c, g, 0.8), 0.35);
            line[x] = qPremultiply(out.rgba());
        }
    }
}

namespace {

QImage finish(QImage image, PlateState state)
{
    if (state == PlateState::Disable)
        fadeToDisabled(image);
    return image;
}

} // namespace

void paintPlate(QPainter &p, const QRectF &r, PlateTone tone, PlateState state)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    Palette pal = palette(tone);
    if (state == PlateState::Over) {
        pal.top = lighter(pal.top, 0.4);
        pal.middle = lighter(pal.middle, 0.3);
        pal.bottom = lighter(pal.bottom, 0.22);
    } else if (state == PlateState::Down) {
        pal.top = darker(pal.top, 0.16);
        pal.middle = darker(pal.middle, 0.12);
        pal.bottom = darker(pal.bottom, 0.08);
        pal.border = tone == PlateTone::Sky ? QColor(28, 70, 150) : QColor(190, 100, 10);
    }
    const double radius = cornerRadius(r);

    paintShadow(p, r, radius, state);

    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    if (state == PlateState::Down) {
        fill.setColorAt(0.0, pal.bottom);
        fill.setColorAt(0.55, pal.middle);
        fill.setColorAt(1.0, pal.top);
    } else {
        fill.setColorAt(0.0, pal.top);
        fill.setColorAt(0.5, pal.middle);
        fill.setColorAt(1.0, pal.bottom);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);

    QPainterPath body;
    body.addRoundedRect(r, radius, radius);
    p.setClipPath(body);
    if (state == PlateState::Down) {
        // Shade along the top edge: the plate is sunk into its place.
        QLinearGradient sink(r.topLeft(), r.topLeft() + QPointF(0, qMin(r.height() * 0.4, 14.0)));
        sink.setColorAt(0.0, QColor(80, 50, 0, 90));
        sink.setColorAt(1.0, QColor(80, 50, 0, 0));
        p.setBrush(sink);
        p.drawRect(r);
    } else {
        // Gloss on the upper half.
        const QRectF gloss(r.left() + 1.5, r.top() + 1.2, r.width() - 3, r.height() * 0.46);
        QLinearGradient sheen(gloss.topLeft(), gloss.bottomLeft());
        sheen.setColorAt(0.0, QColor(255, 255, 255, state == PlateState::Over ? 210 : 170));
        sheen.setColorAt(1.0, QColor(255, 255, 255, 20));
        p.setBrush(sheen);
        p.drawRoundedRect(gloss, radius * 0.8, radius * 0.8);
    }
    p.setClipping(false);

    // A second, finer line inside large plates, like the inlay of a framed plaque.
    if (r.height() >= 50) {
        const QRectF inlay = r.adjusted(5, 5, -5, -5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(pal.border.red(), pal.border.green(), pal.border.blue(), 90), 1.0));
        p.drawRoundedRect(inlay, radius * 0.7, radius * 0.7);
    }

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, state == PlateState::Down ? 60 : 150), 1.0));
    p.drawRoundedRect(r.adjusted(1.4, 1.4, -1.4, -1.4), radius - 1.2, radius - 1.2);
    p.setPen(QPen(pal.border, state == PlateState::Down ? 1.8 : 1.3));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.restore();
}

void paintField(QPainter &p, const QRectF &r, double radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRoundedRect(r.translated(0, 1.2), radius, radius);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0.0, night() ? QColor(236, 220, 184) : QColor(238, 230, 204));
    fill.setColorAt(0.25, night() ? QColor(255, 248, 226) : QColor(255, 252, 238));
    fill.setColorAt(1.0, night() ? QColor(255, 250, 236) : QColor(255, 255, 248));
    p.setBrush(fill);
    p.setPen(QPen(QColor(150, 110, 45), 1.2));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.restore();
}

void paintGoldFrame(QPainter &p, const QRectF &r, double radius, double width)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gold(r.topLeft(), r.bottomRight());
    gold.setColorAt(0.0, QColor(255, 236, 160));
    gold.setColorAt(0.3, QColor(214, 160, 60));
    gold.setColorAt(0.55, QColor(255, 226, 140));
    gold.setColorAt(1.0, QColor(168, 112, 34));
    QPainterPath ring;
    ring.addRoundedRect(r, radius, radius);
    QPainterPath inner;
    inner.addRoundedRect(r.adjusted(width, width, -width, -width), qMax(0.0, radius - width),
                         qMax(0.0, radius - width));
    ring = ring.subtracted(inner);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(ring);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 70, 20, 200), 1.0));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.drawRoundedRect(r.adjusted(width - 0.5, width - 0.5, -width + 0.5, -width + 0.5),
                      qMax(0.0, radius - width), qMax(0.0, radius - width));
    p.restore();
}

QImage plateImage(QSize size, PlateTone tone, PlateState state)
{
    QImage image = transparentImage(size.width(), size.height());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int m = marginFor(size);
    const QRectF body(m, m - 1, size.width() - 2 * m, size.height() - 2 * m);
    if (state == PlateState::Over)
        paintGlow(p, body, cornerRadius(body), m);
    paintPlate(p, body, tone, state);
    p.end();
    return finish(image, state);
}

QRectF plateBody(QSize size)
{
    const int m = marginFor(size);
    return QRectF(m, m - 1, size.width() - 2 * m, size.height() - 2 * m);
}

double plateRadius(const QRectF &body) { return cornerRadius(body); }

QImage plateWithSymbol(QSize size, PlateTone tone, PlateState state,
                       const std::function<void(QPainter &, const QRectF &body)> &paintSymbol)
{
    QImage image = plateImage(size, tone, state == PlateState::Disable ? PlateState::Up : state);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintSymbol(p, plateBody(size));
    p.end();
    if (state == PlateState::Disable)
        fadeToDisabled(image);
    return image;
}

QImage tokenImage(QSize size, int dots, PlateState state)
{
    QImage image = transparentImage(size.width(), size.height());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(2, 1.5, size.width() - 4, size.height() - 4);
    if (state == PlateState::Over)
        paintGlow(p, body, body.height() / 2, 2);
    // A round token: the plate with its corners at half the height.
    p.save();
    Palette pal = palette(PlateTone::Sky);
    p.setPen(Qt::NoPen);
    if (state != PlateState::Down) {
        p.setBrush(QColor(20, 30, 60, 60));
        p.drawEllipse(body.translated(0, 1.2));
    }
    QRadialGradient fill(body.center() + QPointF(-body.width() * 0.2, -body.height() * 0.25),
                         body.width() * 0.8);
    fill.setColorAt(0.0, state == PlateState::Over ? QColor(255, 255, 255) : pal.top);
    fill.setColorAt(1.0, state == PlateState::Down ? darker(pal.bottom, 0.15) : pal.bottom);
    p.setBrush(fill);
    p.drawEllipse(body);
    if (state == PlateState::Down) {
        // Selected: a warm ring inside the rim.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 170, 20), 2.0));
        p.drawEllipse(body.adjusted(1.5, 1.5, -1.5, -1.5));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(state == PlateState::Down ? QColor(150, 80, 0) : pal.border, 1.2));
    p.drawEllipse(body.adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();

    // The dots are little balls of the colours the level deals.
    const QPointF c = body.center();
    const double dotR = dots <= 3 ? 4.6 : (dots <= 5 ? 4.0 : 3.4);
    QVector<QPointF> at;
    if (dots == 3) {
        for (int i = 0; i < 3; ++i) {
            const double a = qDegreesToRadians(-90.0 + i * 120.0);
            at << c + QPointF(std::cos(a), std::sin(a)) * 5.6 + QPointF(0, 0.8);
        }
    } else if (dots == 5) {
        at << c;
        for (int i = 0; i < 4; ++i) {
            const double a = qDegreesToRadians(45.0 + i * 90.0);
            at << c + QPointF(std::cos(a), std::sin(a)) * 7.6;
        }
    } else {
        at << c;
        for (int i = 0; i < 6; ++i) {
            const double a = qDegreesToRadians(i * 60.0);
            at << c + QPointF(std::cos(a), std::sin(a)) * 7.2;
        }
    }
    const int order[7] = {3, 1, 4, 2, 6, 5, 7};
    for (int i = 0; i < at.size(); ++i)
        paintBall(p, at[i], dotR, ballColour(order[i]));
    p.end();
    return finish(image, state);
}

namespace {

// The round cream plate under a window button's symbol.
void paintRoundPlate(QPainter &p, const QRectF &body, PlateState state)
{
    const double d = body.width();
    if (state == PlateState::Over)
        paintGlow(p, body, d / 2, 2);
    p.setPen(Qt::NoPen);
    if (state != PlateState::Down) {
        p.setBrush(QColor(20, 30, 60, 70));
        p.drawEllipse(body.translated(0, 1.3));
    }
    Palette pal = palette(PlateTone::Cream);
    QRadialGradient fill(body.center() + QPointF(-d * 0.18, -d * 0.25), d * 0.75);
    if (state == PlateState::Down) {
        fill.setColorAt(0.0, darker(pal.middle, 0.1));
        fill.setColorAt(1.0, darker(pal.bottom, 0.2));
    } else {
        fill.setColorAt(0.0, state == PlateState::Over ? QColor(255, 255, 250) : pal.top);
        fill.setColorAt(0.6, state == PlateState::Over ? lighter(pal.middle, 0.3) : pal.middle);
        fill.setColorAt(1.0, pal.bottom);
    }
    p.setBrush(fill);
    p.drawEllipse(body);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(state == PlateState::Down ? QColor(190, 100, 10) : pal.border,
                  state == PlateState::Down ? 1.8 : 1.3));
    p.drawEllipse(body.adjusted(0.5, 0.5, -0.5, -0.5));
    if (state != PlateState::Down) {
        QRectF gloss(body.left() + d * 0.2, body.top() + d * 0.08, d * 0.6, d * 0.36);
        QLinearGradient sheen(gloss.topLeft(), gloss.bottomLeft());
        sheen.setColorAt(0.0, QColor(255, 255, 255, 190));
        sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(sheen);
        p.drawEllipse(gloss);
    }
}

} // namespace

QImage iconImage(QSize size, Icon icon, PlateState state)
{
    QImage image = transparentImage(size.width(), size.height());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double d = qMin(size.width(), size.height()) - 4;
    const QRectF body(size.width() / 2.0 - d / 2, size.height() / 2.0 - d / 2 - 0.5, d, d);
    paintRoundPlate(p, body, state);

    const QPointF c = body.center();
    const double s = d * 0.22;
    const QColor ink = icon == Icon::Close ? QColor(196, 40, 36) : QColor(28, 58, 150);
    QPen pen(ink, qMax(2.2, d * 0.1), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setBrush(Qt::NoBrush);
    auto stroke = [&](const QPainterPath &path) {
        QPen under = pen;
        under.setColor(QColor(255, 255, 255, 150));
        p.setPen(under);
        p.drawPath(path.translated(0, 1));
        p.setPen(pen);
        p.drawPath(path);
    };
    QPainterPath path;
    switch (icon) {
    case Icon::Minimise:
        path.moveTo(c + QPointF(-s, s * 0.9));
        path.lineTo(c + QPointF(s, s * 0.9));
        break;
    case Icon::FullScreen: {
        const double k = s * 0.55;
        for (int sx = -1; sx <= 1; sx += 2) {
            for (int sy = -1; sy <= 1; sy += 2) {
                const QPointF corner = c + QPointF(sx * s, sy * s);
                path.moveTo(corner - QPointF(sx * k, 0));
                path.lineTo(corner);
                path.lineTo(corner - QPointF(0, sy * k));
            }
        }
        pen.setWidthF(qMax(2.0, d * 0.085));
        break;
    }
    case Icon::Close:
        path.moveTo(c + QPointF(-s * 0.85, -s * 0.85));
        path.lineTo(c + QPointF(s * 0.85, s * 0.85));
        path.moveTo(c + QPointF(s * 0.85, -s * 0.85));
        path.lineTo(c + QPointF(-s * 0.85, s * 0.85));
        break;
    }
    stroke(path);
    p.end();
    return finish(image, state);
}

namespace {

// A captionless plate: a row of little balls keeps it from looking empty.
QImage decorImage(QSize size, PlateState state)
{
    QImage image = plateImage(size, PlateTone::Cream, state == PlateState::Disable ? PlateState::Up : state);
    QPainter p(&image);
    const int kinds[] = {3, 2, 4, 1, 6, 5, 7};
    const double r = 6.0;
    const double step = 17.0;
    const double x0 = size.width() / 2.0 - 3 * step;
    const double y = size.height() / 2.0 - 0.5 + (state == PlateState::Down ? 0.5 : 0.0);
    for (int i = 0; i < 7; ++i)
        paintBall(p, QPointF(x0 + i * step, y), r, ballColour(kinds[i]));
    p.end();
    return finish(image, state);
}

// A decor plate whose first `inset` columns stay clear: the plate under the score list
// starts left of the list, and a rounded end there would peek out over the list's frame.
QImage insetDecorImage(QSize size, PlateState state, int inset)
{
    if (inset <= 0)
        return decorImage(size, state);
    QImage image = transparentImage(size.width(), size.height());
    QPainter p(&image);
    p.drawImage(QPointF(inset, 0), decorImage(QSize(size.width() - inset, size.height()), state));
    p.end();
    return image;
}

struct ButtonPictures {
    const char *name;
    int w, h;
    enum Kind { Plate, Decor, Tab, Token, IconButton, SymbolPlate } kind;
    int extra; // dots of a token, Icon of an icon button, PlateSymbol of a symbol plate, clear
               // columns at a decor plate's left
};

const ButtonPictures MainButtons[] = {
    {"PunktyPanel", 147, 33, ButtonPictures::Decor, 0},
    {"SpeedButton1", 147, 33, ButtonPictures::Decor, 7}, // under the list, which starts at x 13
    {"BtnRestart", 173, 100, ButtonPictures::SymbolPlate, int(PlateSymbol::Restart)},
    {"BtnBack", 161, 38, ButtonPictures::Plate, 0},
    {"BtnNext", 107, 37, ButtonPictures::Plate, 0},
    {"BtnLevel3", 31, 30, ButtonPictures::Token, 3},
    {"BtnLevel2", 34, 31, ButtonPictures::Token, 5},
    {"BtnLevel1", 31, 30, ButtonPictures::Token, 7},
    {"BtnUserChange", 148, 94, ButtonPictures::SymbolPlate, int(PlateSymbol::Players)},
    {"BtnSetting", 168, 51, ButtonPictures::Plate, 0},
    {"BtnListOnline", 61, 21, ButtonPictures::Tab, 0},
    {"BtnListALL", 61, 21, ButtonPictures::Tab, 0},
    {"BtnListOne", 74, 21, ButtonPictures::Tab, 0},
    {"BtnHide", 34, 35, ButtonPictures::IconButton, int(Icon::Minimise)},
    {"BtnFullscreen", 36, 35, ButtonPictures::IconButton, int(Icon::FullScreen)},
    {"BtnClose", 33, 35, ButtonPictures::IconButton, int(Icon::Close)},
    {"BtnHide2", 234, 118, ButtonPictures::SymbolPlate, int(PlateSymbol::Hide)},
    {"BtnEdit", 42, 36, ButtonPictures::Plate, 0},
    {"BtnLoad", 42, 36, ButtonPictures::Plate, 0},
    {"BtnSave", 42, 36, ButtonPictures::Plate, 0},
    {"VqButton1", 169, 27, ButtonPictures::Plate, 0}, // "Czyść Planszę" on the editor panel
};

const struct {
    const char *suffix;
    PlateState state;
} States[] = {
    {"_GlyphUp", PlateState::Up},
    {"_GlyphDown", PlateState::Down},
    {"_GlyphOver", PlateState::Over},
    {"_GlyphDisable", PlateState::Disable},
};

} // namespace

bool writeButtonStates(const QString &pathPrefix, const std::function<QImage(PlateState)> &paint)
{
    for (const auto &s : States) {
        if (!writePng(pathPrefix + s.suffix + ".png", paint(s.state)))
            return false;
    }
    return true;
}

bool writeMainButtons(const QString &dir, QStringList *names)
{
    for (const auto &b : MainButtons) {
        if (names)
            names->append(QString::fromLatin1(b.name));
        const QSize size(b.w, b.h);
        for (const auto &s : States) {
            QImage image;
            switch (b.kind) {
            case ButtonPictures::Plate: image = plateImage(size, PlateTone::Cream, s.state); break;
            case ButtonPictures::Decor: image = insetDecorImage(size, s.state, b.extra); break;
            case ButtonPictures::Tab: image = plateImage(size, PlateTone::Sky, s.state); break;
            case ButtonPictures::Token: image = tokenImage(size, b.extra, s.state); break;
            case ButtonPictures::IconButton: image = iconImage(size, Icon(b.extra), s.state); break;
            case ButtonPictures::SymbolPlate:
                image =
                    plateWithSymbol(size, PlateTone::Cream, s.state, [&](QPainter &p, const QRectF &body) {
                        // Beside the caption, which the button centres on the plate; above it
                        // where the caption leaves no room at its sides.
                        const bool above = PlateSymbol(b.extra) == PlateSymbol::Players;
                        const double side = above ? body.height() * 0.38 : qMin(body.height() * 0.5, 48.0);
                        const QPointF at =
                            above ? QPointF(body.center().x(), body.center().y() - 12 - side * 0.46)
                                  : QPointF(body.left() + 10 + side / 2, body.center().y());
                        paintPlateSymbol(p, PlateSymbol(b.extra), at, side);
                    });
                break;
            }
            const QString path = dir + "/" + b.name + s.suffix + ".png";
            if (!writePng(path, image))
                return false;
        }
    }
    return true;
}

bool writePlates(const QString &outDir)
{
    // The message boxes' buttons: one plate for OK, Tak and Nie.
    return writeMainButtons(outDir + "/skin/main", nullptr) &&
           writeButtonStates(outDir + "/dialog/Button",
                             [](PlateState s) { return plateImage(QSize(112, 36), PlateTone::Cream, s); });
}

} // namespace gen

} // namespace pomble

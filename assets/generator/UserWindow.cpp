#include "UserWindow.h"

#include "Balls.h"
#include "Canvas.h"
#include "Look.h"
#include "Photo.h"
#include "Scenery.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace pomble {

namespace gen {

namespace {

// Head and shoulders in a round badge.
void paintAvatar(QPainter &p, const QPointF &c, double r, bool guest, PlateState state)
{
    p.save();
    const QColor base = guest ? QColor(150, 140, 200)
                              : (state == PlateState::Down ? QColor(255, 160, 30) : QColor(70, 150, 230));
    QRadialGradient fill(c + QPointF(-r * 0.35, -r * 0.4), r * 1.5);
    fill.setColorAt(0.0, lighter(base, 0.55));
    fill.setColorAt(1.0, darker(base, 0.15));
    p.setPen(QPen(darker(base, 0.4), 1.1));
    p.setBrush(fill);
    p.drawEllipse(c, r, r);
    QPainterPath clip;
    clip.addEllipse(c, r - 0.8, r - 0.8);
    p.setClipPath(clip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(c + QPointF(0, -r * 0.2), r * 0.34, r * 0.36);
    p.drawEllipse(c + QPointF(0, r * 0.82), r * 0.68, r * 0.56);
    p.restore();
}

// A warm ring inside the rim: the same "chosen" mark the level tokens carry.
void paintChosenRing(QPainter &p, const QRectF &body, double width)
{
    const double radius = plateRadius(body);
    const double in = width / 2 + 1.0;
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 150, 10), width));
    p.drawRoundedRect(body.adjusted(in, in, -in, -in), radius - in * 0.7, radius - in * 0.7);
    p.restore();
}

void paintLabel(QPainter &p, const QRectF &r, const QString &text)
{
    paintCaption(p, r, text, 17, Qt::AlignVCenter | Qt::AlignRight);
}

} // namespace

QImage userPlateImage(QSize size, bool guest, PlateState state)
{
    return plateWithSymbol(
        size, guest ? PlateTone::Sky : PlateTone::Cream, state, [&](QPainter &p, const QRectF &body) {
            const double r = qBound(9.0, (body.height() - 12) / 2, 14.0);
            const double sink = state == PlateState::Down ? 0.5 : 0.0;
            paintAvatar(p, QPointF(body.left() + 8 + r, body.center().y() + sink), r, guest, state);
            if (state == PlateState::Down) {
                paintChosenRing(p, body, 2.6);
                paintTick(p, QPointF(body.right() - 9 - r, body.center().y() + sink), r);
            }
        });
}

QImage levelTabImage(QSize size, int dots, PlateState state)
{
    return plateWithSymbol(size, PlateTone::Sky, state, [&](QPainter &p, const QRectF &body) {
        if (state == PlateState::Down)
            paintChosenRing(p, body, 1.8);
        const double r = dots >= 7 ? 3.4 : (dots >= 5 ? 3.7 : 4.1);
        const double step = dots >= 7 ? 10.0 : (dots >= 5 ? 12.0 : 14.0);
        const int order[7] = {3, 1, 4, 2, 6, 5, 7};
        const QPointF c = body.center() + QPointF(0, state == PlateState::Down ? 0.3 : 0.0);
        for (int i = 0; i < dots; ++i)
            paintBall(p, c + QPointF((i - (dots - 1) / 2.0) * step, 0), r, ballColour(order[i]));
    });
}

// The plate sits low in its picture: the level tabs end just above and left of its top corner.
constexpr int PlayPlateDrop = 12;

QImage playPlate(QSize size, PlateState state)
{
    return plateWithSymbol(size, PlateTone::Cream, state, [&](QPainter &p, const QRectF &body) {
        const QPointF c = body.center();
        const double r = qMin(body.width(), body.height()) * 0.36;
        QColor green = ballColour(4);
        if (state == PlateState::Over)
            green = lighter(green, 0.15);
        else if (state == PlateState::Down)
            green = darker(green, 0.1);
        paintBall(p, c, r, green);
        QPainterPath tri;
        const QPointF t = c + QPointF(r * 0.1, 0);
        tri.moveTo(t + QPointF(-r * 0.36, -r * 0.5));
        tri.lineTo(t + QPointF(r * 0.52, 0));
        tri.lineTo(t + QPointF(-r * 0.36, r * 0.5));
        tri.closeSubpath();
        p.setPen(QPen(QColor(10, 70, 20, 140), r * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(10, 70, 20, 140));
        p.drawPath(tri.translated(r * 0.03, r * 0.06));
        QLinearGradient white(t + QPointF(0, -r * 0.5), t + QPointF(0, r * 0.5));
        white.setColorAt(0.0, QColor(255, 255, 255));
        white.setColorAt(1.0, QColor(226, 246, 222));
        p.setPen(QPen(QBrush(white), r * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(white);
        p.drawPath(tri);
    });
}

QImage playImage(QSize size, PlateState state)
{
    // transparentImage follows the paint scale, so the 200 % picture gets its pixels too.
    QImage image = transparentImage(size.width(), size.height());
    QPainter p(&image);
    p.drawImage(QPointF(0, PlayPlateDrop),
                playPlate(QSize(size.width(), size.height() - PlayPlateDrop), state));
    p.end();
    return image;
}

QImage settingsImage(QSize size, PlateState state)
{
    return plateWithSymbol(size, PlateTone::Cream, state, [&](QPainter &p, const QRectF &body) {
        const QPointF c = body.center();
        const double outer = qMin(body.width(), body.height()) * 0.36;
        const QPainterPath gear = gearPath(c, outer, outer * 0.76, 9, outer * 0.3);
        const QColor steel = state == PlateState::Over ? QColor(86, 130, 236) : ballColour(6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 30, 80, 70));
        p.drawPath(gear.translated(0.8, 1.8));
        QLinearGradient fill(c + QPointF(-outer, -outer), c + QPointF(outer, outer));
        fill.setColorAt(0.0, lighter(steel, 0.5));
        fill.setColorAt(0.5, steel);
        fill.setColorAt(1.0, darker(steel, 0.35));
        p.setPen(QPen(darker(steel, 0.5), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(fill);
        p.drawPath(gear);
        // A raised ring between the teeth and the hole.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 110), outer * 0.08));
        p.drawEllipse(c, outer * 0.55, outer * 0.55);
        p.setPen(QPen(darker(steel, 0.45), 1.0));
        p.drawEllipse(c, outer * 0.3, outer * 0.3);
    });
}

namespace {

// The photo's frame and the hint that a click changes it.
void paintPhotoPlace(QPainter &p, bool english)
{
    paintField(p, QRectF(822, 124, 89, 89), 4);
    paintGoldFrame(p, QRectF(818, 120, 97, 97), 9, 5);
    // The hint stands beside the photo: below it the name field follows too closely.
    p.save();
    p.setFont(font("Comic Neue", 14, true));
    p.setPen(QColor(70, 90, 150));
    p.drawText(QRectF(600, 140, 190, 44), Qt::AlignRight | Qt::AlignVCenter,
               english ? QStringLiteral("Click to\nchange the photo")
                       : QStringLiteral("Kliknij, aby\nzmienić zdjęcie"));
    QPainterPath arrow;
    arrow.moveTo(742, 190);
    arrow.quadTo(760, 204, 800, 190);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 90, 150), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arrow);
    QPainterPath head;
    head.moveTo(792, 185);
    head.lineTo(801, 189.5);
    head.lineTo(795, 197);
    p.drawPath(head);
    p.restore();
}

} // namespace

QImage userBackground(bool english)
{
    QImage image = transparentImage(1024, 768);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF shape(4, 4, 1016, 760);
    paintSky(p, shape, 0x5553455257494Eull, 30);
    if (night())
        paintMoon(p, QPointF(118, 86), 30);

    paintSocket(p, QRectF(962, 10, 46, 47), 22);

    // One card holds the chooser on the left and the chosen player's details on the right.
    const QRectF card(244, 100, 716, 480);
    paintCreamPanel(p, card, 18);
    paintTitle(p, QPointF(412, 170),
               english ? QStringLiteral("Choose Player") : QStringLiteral("Wybierz Gracza"), 44);
    paintBoardPanel(p, QRectF(270, 270, 284, 284));

    QLinearGradient rule(QPointF(0, 130), QPointF(0, 556));
    rule.setColorAt(0.0, QColor(214, 160, 60, 0));
    rule.setColorAt(0.2, QColor(214, 160, 60, 200));
    rule.setColorAt(0.8, QColor(214, 160, 60, 200));
    rule.setColorAt(1.0, QColor(214, 160, 60, 0));
    p.fillRect(QRectF(582, 130, 2, 426), rule);
    p.fillRect(QRectF(584, 130, 1, 426), QColor(255, 255, 255, 140));

    paintPhotoPlace(p, english);

    // The fields with their labels before them.
    paintLabel(p, QRectF(592, 226, 108, 30), english ? QStringLiteral("Name:") : QStringLiteral("Imię:"));
    paintField(p, QRectF(706, 228, 177, 26), 5);
    paintLabel(p, QRectF(592, 291, 112, 30),
               english ? QStringLiteral("Year of birth:") : QStringLiteral("Rok urodzenia:"));
    paintField(p, QRectF(707, 293, 105, 26), 5);
    paintLabel(p, QRectF(592, 356, 108, 30), english ? QStringLiteral("Country:") : QStringLiteral("Kraj:"));
    paintField(p, QRectF(704, 354, 178, 34), 6);
    // The level is a choice of its own, apart from who the player is.
    QLinearGradient across(QPointF(606, 0), QPointF(940, 0));
    across.setColorAt(0.0, QColor(214, 160, 60, 0));
    across.setColorAt(0.2, QColor(214, 160, 60, 200));
    across.setColorAt(0.8, QColor(214, 160, 60, 200));
    across.setColorAt(1.0, QColor(214, 160, 60, 0));
    p.fillRect(QRectF(606, 436, 334, 2), across);
    p.fillRect(QRectF(606, 438, 334, 1), QColor(255, 255, 255, 140));
    paintLabel(p, QRectF(592, 506, 136, 30), english ? QStringLiteral("Level:") : QStringLiteral("Poziom:"));

    // The level tabs and the big play button share one recess; settings sits in the left column.
    paintSockets(p, {QRectF(731, 484, 109, 74), QRectF(816, 537 + PlayPlateDrop, 126, 134 - PlayPlateDrop)},
                 14);
    paintSkyWord(p, QPointF(879, 698), english ? QStringLiteral("Play!") : QStringLiteral("Graj!"), 22);
    paintSocket(p, QRectF(71, 537, 125, 133), 22);
    paintSkyWord(p, QPointF(133, 698), english ? QStringLiteral("Settings") : QStringLiteral("Ustawienia"),
                 22);

    paintBubble(p, QRectF(26, 190, 206, 50), QPointF(150, 262),
                english ? QStringLiteral("Who is playing?") : QStringLiteral("Kto dziś gra?"));
    paintMascot(p, QPointF(130, 340), 62);
    paintLogo(p, QPointF((1024 - logoWidth(1.0)) / 2, 712), 1.0);

    paintGoldFrame(p, shape, 24, 4);
    p.end();
    cutShape(image, 4, 24);
    return image;
}

bool writeUserButtons(const QString &folder, QStringList *names)
{
    const QString dir = folder + "/";
    const struct {
        const char *name;
        int w, h;
    } players[] = {
        {"BtnUser1", 260, 48}, {"BtnUser2", 260, 41}, {"BtnUser3", 258, 41},
        {"BtnUser4", 259, 46}, {"BtnUser5", 260, 43},
    };
    if (names) {
        for (const auto &b : players)
            names->append(QString::fromLatin1(b.name));
        *names << QStringLiteral("BtnULevel1") << QStringLiteral("BtnULevel2") << QStringLiteral("BtnULevel3")
               << QStringLiteral("BtnUPlay") << QStringLiteral("BtnUSetting") << QStringLiteral("BtnUClose");
    }
    for (const auto &b : players) {
        const bool guest = QByteArray(b.name) == "BtnUser5";
        if (!writeButtonStates(dir + b.name,
                               [&](PlateState s) { return userPlateImage(QSize(b.w, b.h), guest, s); }))
            return false;
    }
    const int dots[] = {7, 5, 3};
    for (int i = 0; i < 3; ++i) {
        if (!writeButtonStates(dir + "BtnULevel" + QString::number(i + 1),
                               [&](PlateState s) { return levelTabImage(QSize(97, 20), dots[i], s); }))
            return false;
    }
    return writeButtonStates(dir + "BtnUPlay", [](PlateState s) { return playImage(QSize(110, 118), s); }) &&
           writeButtonStates(dir + "BtnUSetting",
                             [](PlateState s) { return settingsImage(QSize(109, 117), s); }) &&
           writeButtonStates(dir + "BtnUClose",
                             [](PlateState s) { return iconImage(QSize(33, 35), Icon::Close, s); });
}

bool writeUserWindow(const QString &outDir)
{
    return writePng(outDir + "/skin/user/ImageUBgn.png", userBackground()) &&
           writePng(outDir + "/skin/user/ImageUBgnEn.png", userBackground(true)) &&
           writeUserButtons(outDir + "/skin/user", nullptr);
}

} // namespace gen

} // namespace pomble

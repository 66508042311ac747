#include "Backgrounds.h"

#include "Balls.h"
#include "Canvas.h"
#include "Look.h"
#include "Plates.h"
#include "Scenery.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace pomble {

namespace gen {

QImage mainBackground(bool english)
{
    QImage image = transparentImage(1024, 768);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF shape(4, 4, 1016, 760);
    paintSky(p, shape, 0x504F4D424C45ull, 34);
    if (night())
        paintMoon(p, QPointF(588, 36), 23);

    // Top bar: logo and the window commands.
    paintLogo(p, QPointF(24, 55), 1.15);
    paintSocket(p, QRectF(874, 10, 134, 47), 22);

    // Tabs on the board's upper edge: the moves counter and the undo/redo pair.
    paintCreamPanel(p, QRectF(226, 58, 142, 52), 10);
    paintCaption(p, QRectF(234, 68, 70, 27), english ? QStringLiteral("Moves:") : QStringLiteral("Ruchy:"),
                 19, Qt::AlignVCenter | Qt::AlignLeft);
    paintField(p, QRectF(302, 67, 60, 31), 6);
    paintSocket(p, QRectF(686, 60, 288, 48), 14);

    paintSocket(p, QRectF(756, 612, 246, 134), 20); // BtnHide2 reaches up into the board's frame
    paintBoardPanel(p, QRectF(224, 104, 778, 520));

    // Left column: score, score list with its view tabs, settings, level tokens.
    paintSocket(p, QRectF(4, 61, 153, 39), 12);
    paintCreamPanel(p, QRectF(14, 110, 192, 100), 12);
    paintCaption(p, QRectF(14, 118, 192, 36), english ? QStringLiteral("Score:") : QStringLiteral("Punkty:"),
                 22);
    paintField(p, QRectF(54, 159, 113, 37), 8);

    paintSocket(p, QRectF(6, 254, 214, 33), 10);
    paintCreamPanel(p, QRectF(6, 289, 204, 270), 10);
    paintField(p, QRectF(12, 297, 192, 236), 4);

    paintSocket(p, QRectF(14, 566, 180, 61), 16);

    paintCreamPanel(p, QRectF(30, 648, 142, 96), 14);
    paintCaption(p, QRectF(30, 656, 142, 34), english ? QStringLiteral("Level:") : QStringLiteral("Poziom:"),
                 19);
    paintSocket(p, QRectF(41, 696, 118, 39), 18);

    // Sockets for the big friendly bottom buttons, and a little cluster of balls between them.
    paintSocket(p, QRectF(273, 654, 160, 106), 20);
    paintSocket(p, QRectF(518, 649, 185, 112), 20);
    const QPointF cluster(476, 708);
    paintBall(p, cluster + QPointF(-13, 8), 12, ballColour(3));
    paintBall(p, cluster + QPointF(13, 8), 12, ballColour(4));
    paintBall(p, cluster + QPointF(0, -14), 12, ballColour(2));

    // Window rim.
    paintGoldFrame(p, shape, 24, 4);
    p.end();
    cutShape(image, 4, 24);
    return image;
}

QImage splashBackground(bool english)
{
    QImage image = transparentImage(345, 223);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, 345, 223);
    paintSky(p, all, 0x53504C415348ull, 10);
    paintLogo(p, QPointF((345 - logoWidth(0.82)) / 2, 92), 0.82);
    const int row[] = {1, 2, 3, 4, 5, 6, 7};
    for (int i = 0; i < 7; ++i)
        paintBall(p, QPointF(70 + i * 34, 140), 14, ballColour(row[i]));
    paintCaption(p, QRectF(0, 168, 345, 30),
                 english ? QStringLiteral("A puzzle game for the whole family")
                         : QStringLiteral("Gra logiczna dla całej rodziny"),
                 17);
    paintGoldFrame(p, all.adjusted(1, 1, -1, -1), 10, 4);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage infoBackground(bool english)
{
    QImage image = transparentImage(430, 250);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF shape(3, 3, 424, 244);
    paintSky(p, shape, 0x494E464Full, 8);
    paintLogo(p, QPointF(22, 56), 0.78);
    paintSocket(p, QRectF(379, 5, 41, 41), 20);

    paintCreamPanel(p, QRectF(14, 76, 300, 98), 12);
    paintCaption(p, QRectF(18, 88, 70, 30), english ? QStringLiteral("Version:") : QStringLiteral("Wersja:"),
                 19, Qt::AlignVCenter | Qt::AlignRight);
    paintField(p, QRectF(93, 88, 72, 30), 6);
    paintCaption(p, QRectF(24, 124, 280, 40),
                 english ? QStringLiteral("Clear the board, group by group!")
                         : QStringLiteral("Zbijaj kulki grupami!"),
                 17, Qt::AlignVCenter | Qt::AlignLeft);

    paintPyramid(p, QPointF(372, 178), 15);
    // The link's plate keeps clear of the window's gold edge.
    const QRectF link(14, 188, 300, 46);
    paintCreamPanel(p, link, 12);
    p.save();
    p.setFont(font("Comic Neue", 20, true));
    p.setPen(QColor(26, 70, 200));
    p.drawText(link, Qt::AlignCenter, QStringLiteral("www.pomble.pl"));
    const QFontMetricsF fm(p.font());
    const double w = fm.horizontalAdvance(QStringLiteral("www.pomble.pl"));
    p.setPen(QPen(QColor(26, 70, 200), 1.4));
    const double underline = link.center().y() + 13;
    p.drawLine(QPointF(link.center().x() - w / 2, underline), QPointF(link.center().x() + w / 2, underline));
    p.restore();

    paintGoldFrame(p, shape, 18, 3);
    p.end();
    cutShape(image, 3, 18);
    return image;
}

bool writeBackgrounds(const QString &outDir)
{
    return writePng(outDir + "/skin/main/ImageBgn.png", mainBackground()) &&
           writePng(outDir + "/skin/main/ImageBgnEn.png", mainBackground(true)) &&
           writePng(outDir + "/splash/ImageBgn.png", splashBackground(false)) &&
           writePng(outDir + "/splash/ImageEn.png", splashBackground(true)) &&
           writePng(outDir + "/info/ImageBgn.png", infoBackground(false)) &&
           writePng(outDir + "/info/ImageEn.png", infoBackground(true));
}

} // namespace gen

} // namespace pomble

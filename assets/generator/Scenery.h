#pragma once
// The pieces every window background is built from, so all windows look like one game.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

class QPainterPath;

class QPainter;

namespace pomble {

namespace gen {

const QColor Ink(24, 52, 130); // words printed on the background
const QColor Outline(16, 34, 86);

// Everything outside the rounded shape becomes fully transparent and everything inside
// fully opaque: the windows take their outline from this alpha.
void cutShape(QImage &image, double margin, double radius);
// The sky every window stands on: by day blue with soft light and seeded bubbles, at night
// deep blue to violet with seeded stars instead of the bubbles.
void paintSky(QPainter &p, const QRectF &r, quint64 seed, int bubbles);
// A crescent moon with its halo, for the evening sky.
void paintMoon(QPainter &p, const QPointF &centre, double radius);
// A warm halo around a panel, as if lit by candles; used on the evening sky.
void paintCandleGlow(QPainter &p, const QRectF &r, double radius);
// Text with a light rim and a dark outline, as printed on the background.
void paintOutlinedText(QPainter &p, const QPointF &baseline, const QString &text, const QFont &f,
                       const QBrush &fill, const QColor &outline, double outlineWidth);
// "Super POMBLER"; returns the width it took.
double paintLogo(QPainter &p, const QPointF &baselineLeft, double scale);
double logoWidth(double scale);
void paintPyramid(QPainter &p, const QPointF &bottomCentre, double r);
// A light panel with a gold frame, the common place for anything that reads on the background.
void paintCreamPanel(QPainter &p, const QRectF &r, double radius);
// A soft recess a button sits in.
void paintSocket(QPainter &p, const QRectF &r, double radius);
void paintBoardPanel(QPainter &p, const QRectF &inner);
// A green ball with a white tick: the "yes, this one" mark.
void paintTick(QPainter &p, const QPointF &centre, double r);
QPainterPath gearPath(const QPointF &centre, double outer, double root, int teeth, double hole);
// A window's heading in gold, centred on `baselineCentre`.
void paintTitle(QPainter &p, const QPointF &baselineCentre, const QString &text, int pixelSize);
// Words that stand on the sky rather than on a panel.
void paintSkyWord(QPainter &p, const QPointF &baselineCentre, const QString &text, int pixelSize);
// One recess for several buttons that touch, so where they meet is not darker.
void paintSockets(QPainter &p, const QVector<QRectF> &rects, double radius);
// A speech bubble whose tail points down at `tip`.
void paintBubble(QPainter &p, const QRectF &r, const QPointF &tip, const QString &text);
void paintCaption(QPainter &p, const QRectF &r, const QString &text, int pixelSize,
                  Qt::Alignment align = Qt::AlignCenter, const QColor &colour = Ink);

} // namespace gen

} // namespace pomble

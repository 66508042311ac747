#pragma once
// Glossy balls: the ball set strips and the single balls the other pictures reuse.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>

class QPainter;

namespace pomble {

namespace gen {

enum class BallStyle { Glossy, Marble, Symbol };

// The colour of ball kind 1..8.
QColor ballColour(int kind);

// A glossy sphere with highlight and rim, anti-aliased on whatever lies below.
void paintBall(QPainter &p, QPointF centre, double radius, const QColor &base);
// The dark grey bomb with fuse and spark, fitted into a square cell of side `cell`.
void paintBomb(QPainter &p, QPointF topLeft, double cell);

// A 405 x 45 strip of nine cells, RGB without alpha; every cell's top-left pixel is its key.
// scale 2 paints the same strip at 810 x 90 for screens at 200 %.
QImage ballStrip(BallStyle style, int scale = 1);

bool writeBalls(const QString &outDir);

} // namespace gen

} // namespace pomble

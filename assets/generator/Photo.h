#pragma once
// The smiling ball the game greets players with: on the player window and as the built-in
// default photo of a player who has not chosen one.
#include <QImage>
#include <QPointF>
#include <QString>

class QPainter;

namespace pomble {

namespace gen {

void paintMascot(QPainter &p, QPointF centre, double radius);

// 120 x 120, the mascot on a light ground.
QImage defaultPhoto();

// Written as JPEG at QImage's default quality: the game stores photos as JPEG.
bool writeDefaultPhoto(const QString &outDir);

} // namespace gen

} // namespace pomble

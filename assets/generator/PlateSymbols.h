#pragma once
// The drawn symbols of the main window's large plates, each painted into a square of side `s`
// around its centre, above the plate's caption.
#include <QPointF>

class QPainter;

namespace pomble {

namespace gen {

enum class PlateSymbol { None, Players, Restart, Hide };

void paintPlateSymbol(QPainter &p, PlateSymbol symbol, const QPointF &centre, double s);

} // namespace gen

} // namespace pomble

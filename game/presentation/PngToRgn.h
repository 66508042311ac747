#pragma once
// A window's outline from its background picture: every pixel whose alpha reaches the
// threshold belongs to the window.

#include <QImage>
#include <QRegion>

#include <optional>

class QWidget;

namespace pomble {

// No value for a picture without alpha: the window then keeps its full rectangle. The region
// is in the picture's device-independent pixels: of a picture at ratio 2, the top-left pixel
// of each 2 x 2 block decides.
std::optional<QRegion> PngToRgn(const QImage &picture, int threshold = 200);

// Gives window the outline of its background picture as the window shows it, stretched to
// shown; the full rectangle when the picture has no alpha. Called whenever the background
// may have changed, so no outline outlives its picture.
void ShapeWindow(QWidget &window, const QImage &background, const QSize &shown);

} // namespace pomble

#pragma once
// A window's outline from its background picture: every pixel whose alpha reaches the
// threshold belongs to the window.

#include <QImage>
#include <QRegion>

#include <optional>

namespace pomble {

// No value for a picture without alpha: the window then keeps its full rectangle.
std::optional<QRegion> PngToRgn(const QImage &picture, int threshold = 200);

} // namespace pomble

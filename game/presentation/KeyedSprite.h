#pragma once
// Sprites with a key colour, made once so a frame only blends ready premultiplied pixels.

#include <QImage>
#include <QRgb>

namespace pomble {

// A copy of picture in ARGB32_Premultiplied where every pixel of colour key (alpha ignored)
// is fully transparent and every other pixel keeps its own alpha.
QImage keyedSprite(const QImage &picture, QRgb key);

// A ball sprite of size x size: the ball picture scaled over black, pure black keyed out.
// Pixels the picture leaves transparent come out black and therefore transparent too; the
// scaled picture's soft edge keeps its partial alpha.
QImage ballSprite(const QImage &ballPicture, int size);

} // namespace pomble

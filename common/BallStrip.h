#pragma once
// The cells of a ball set's strip: nine 45 x 45 cells side by side, cell 0 the empty cell and
// cells 1..8 the ball kinds. A cell's transparent colour is its own top-left pixel.

#include <QImage>
#include <QSize>

#include <array>

namespace pomble {

// BallPictures[0..8]. Each picture is 45 x 45 in QImage::Format_ARGB32: its colour channels
// are the set's 8-bit RGB, and alpha is 0 on transparent pixels (the cell's key colour, and
// anything the strip did not cover) and 255 everywhere else.
using BallPictureSet = std::array<QImage, 9>;

inline constexpr int BallPictureSide = 45;

// The largest picture a list of ball sets shows for one: six balls of 30 x 30. The list
// shrinks it to leave room for the set's name (fitPicturesToText).
inline constexpr QSize BallSetPreviewSize(180, 30);

// Cuts a strip into the nine pictures. A strip smaller than 405 x 45 leaves the uncovered
// cells, or parts of cells, transparent.
BallPictureSet cutBallStrip(const QImage &strip);

// The picture a list of ball sets shows for one: its first six balls in a row, each cell's
// transparent colour taken out, in `size` (six squares wide).
QImage ballSetPreview(const QImage &strip, QSize size);

} // namespace pomble

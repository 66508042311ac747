#pragma once
// The board as the main window shows it: the frame a skin places ("Board"), the drawing
// surface laid over it ("DXDraw") and the ball pictures the surface draws with.

#include "TSkinContext.h"

#include <QImage>
#include <QRect>

#include <array>

class QFrame;
class QWidget;

namespace pomble {

class BoardSurface;
class Game;
struct TRect;

class BoardView {
public:
    using BallPictures = std::array<QImage, 9>;

    // Both widgets are made on parent, hidden; the surface shows once it is first drawn.
    explicit BoardView(QWidget *parent);

    pomble::BoardSurface *surface() const { return DXDraw; }
    // Makes the surface anew over the game's board on the window's background as shown.
    void restart(pomble::Game &game, const QImage &background);
    void close();
    void show();

    const BallPictures &balls() const { return BallPictures_; }
    void setBalls(const BallPictures &pictures) { BallPictures_ = pictures; }

    // The frame's rectangle: as the game has it, one bound as a skin sets it, or as designed.
    void placeFrame(const pomble::TRect &rect);
    void setFrameBound(pomble::skin::TBoardBound bound, int value);
    void resetFrame();
    QRect frame() const;

private:
    QFrame *Board = nullptr;
    pomble::BoardSurface *DXDraw = nullptr;
    BallPictures BallPictures_;
};

} // namespace pomble

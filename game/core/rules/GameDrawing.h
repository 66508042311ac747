#pragma once
// What the frame routine lays out, animates and remembers of the last frame. It follows
// the position and the interface and never leads them: dropping it costs one full redraw.

#include "BoardCodes.h"
#include "BoardLayout.h"
#include "GamePosition.h"

#include <array>
#include <cstdint>

namespace pomble {

struct TRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// Invariants: CellSize is Board.Width / ColumnCount as the last ZrobPlansze found them; a
// slot of FlyingBalls is free when its Kind is 0 or less; the drawn* fields and the frame
// flags describe the picture on the back buffer, so a change they cannot see (a surface
// rebuilt, cells moved off the grid) goes through invalidateFrame.
struct GameDrawing {
    // The board's rectangle as designed or as the last skin gave it, and the frame laid out
    // from it, where the board is drawn.
    TRect BoardRect{DesignedBoardLeft, DesignedBoardTop, DesignedBoardWidth, DesignedBoardHeight};
    TRect Board = BoardRect;
    int CellSize = 0;
    int AnimPhase = 0; // 0 idle, 1 vanishing, 2 collapsing
    std::array<TBall, CellCount + 1> FlyingBalls{};

    bool frameValid_ = false;
    // The back buffer shows the board at rest but for passingArea_, where the last frame
    // drew the shaking group and the message: while only those pass, a frame draws their
    // areas alone.
    bool restingDrawn_ = false;
    TRect passingArea_{};
    TRect drawnMessageArea_{};
    // What the last drawn frame showed, for skipping frames that would change nothing.
    std::array<std::int32_t, CellCount + 1> drawnKinds_{};
    int drawnCellSize_ = 0, drawnWidth_ = 0, drawnHeight_ = 0;
    int drawnCursor_ = 0; // cell index of the drawn ring, 0 = none
};

} // namespace pomble

#pragma once
// The board preview of the main page: the board area "Board" (the rectangle "[Board]" holds)
// kept at 18 x 12 whole cells, and the picture "ImageBoard" in the frame the game lays out
// from it, showing the page background with the tile of "ImageQuad" in every cell.

#include "BoardLayout.h"

class QWidget;

namespace pomble {

class ReplicaPicture;

constexpr int PreviewColumns = 18;
constexpr int PreviewRows = 12;
// The cell of the designed board.
constexpr int DesignedPreviewCell =
    pomble::LayOutBoard(pomble::DesignedBoardLeft, pomble::DesignedBoardTop, pomble::DesignedBoardWidth,
                        PreviewColumns, PreviewRows)
        .CellSize;

void BoardResize(QWidget *Board, ReplicaPicture *ImageBoard, const ReplicaPicture *ImageBgn,
                 const ReplicaPicture *ImageQuad);

} // namespace pomble

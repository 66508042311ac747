#include "BoardPreview.h"

#include "ReplicaComponents.h"
#include "SkinLimits.h"

#include <QPainter>

namespace pomble {

void BoardResize(QWidget *Board, ReplicaPicture *ImageBoard, const ReplicaPicture *ImageBgn,
                 const ReplicaPicture *ImageQuad)
{
    if (!Board || !ImageBoard)
        return;
    // The game's rule: whole cells of width / 18, and the board drawn in the frame laid out
    // from the rectangle. The rectangle itself keeps whole cells too, so what is picked is
    // what is drawn.
    const pomble::TBoardLayout laid =
        pomble::LayOutBoard(Board->x(), Board->y(), qMax(Board->width(), 0), PreviewColumns, PreviewRows);
    const int cell = laid.CellSize;
    const QSize whole(laid.Width, laid.Height);
    if (Board->size() != whole)
        Board->resize(whole); // the resize comes back here once, with nothing to change
    const QRect frame(laid.Left, laid.Top, laid.Width, laid.Height);
    ImageBoard->setGeometry(frame);
    // A frame widened past the limit in the inspector gets no preview picture.
    if (!pomble::skin::FitsSkinLimit(Board->size()))
        return;

    QImage background;
    // A background widened past the limit in the inspector is not drawn into memory.
    if (ImageBgn && pomble::skin::FitsSkinLimit(ImageBgn->size())) {
        background = QImage(ImageBgn->size(), QImage::Format_ARGB32);
        background.fill(Qt::transparent);
        const QImage bgn = ImageBgn->Picture();
        if (!bgn.isNull()) {
            QPainter p(&background);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(background.rect(), bgn);
        }
    }
    QImage board(frame.size(), QImage::Format_ARGB32);
    board.fill(Qt::transparent);
    QPainter p(&board);
    if (!background.isNull())
        p.drawImage(0, 0, background, frame.x() - ImageBgn->x(), frame.y() - ImageBgn->y(), frame.width(),
                    frame.height());
    const QImage tile = ImageQuad ? ImageQuad->Picture() : QImage();
    if (!tile.isNull()) {
        for (int row = 0; row < PreviewRows; ++row) {
            for (int col = 0; col < PreviewColumns; ++col)
                p.drawImage(cell * col + pomble::BoardCellInset, cell * row + pomble::BoardCellInset, tile);
        }
    }
    p.end();
    ImageBoard->setPicture(board);
}

} // namespace pomble

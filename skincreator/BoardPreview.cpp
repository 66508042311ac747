#include "BoardPreview.h"

#include "ReplicaComponents.h"
#include "SkinLimits.h"

#include <QPainter>

void BoardResize(QWidget *Board, ReplicaPicture *ImageBoard, const ReplicaPicture *ImageBgn,
                 const ReplicaPicture *ImageQuad)
{
    if (!Board || !ImageBoard)
        return;
    // A frame narrower than the 16-pixel edge still gets cells of size 0, never negative.
    const int inner = qMax(0, Board->width() - 16);
    const int cell = inner / PreviewColumns;
    const int width = inner % PreviewColumns != 0 ? cell * PreviewColumns + 16 : qMax(Board->width(), 16);
    const int height = cell * PreviewRows + 16;
    if (Board->width() != width || Board->height() != height)
        Board->resize(width, height); // the resize comes back here once, with nothing to change
    ImageBoard->resize(Board->size());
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
    QImage board(Board->size(), QImage::Format_ARGB32);
    board.fill(Qt::transparent);
    QPainter p(&board);
    if (!background.isNull())
        p.drawImage(0, 0, background, Board->x(), Board->y() - ImageBgn->y(), Board->width(), Board->height());
    const QImage tile = ImageQuad ? ImageQuad->Picture() : QImage();
    if (!tile.isNull()) {
        for (int row = 0; row < PreviewRows; ++row) {
            for (int col = 0; col < PreviewColumns; ++col)
                p.drawImage(cell * col + 4, cell * row + 4, tile);
        }
    }
    p.end();
    ImageBoard->setGeometry(Board->geometry());
    ImageBoard->setPicture(board);
}

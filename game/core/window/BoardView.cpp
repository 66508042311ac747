#include "BoardView.h"

#include "BoardSurface.h"
#include "Game.h"

#include <QFrame>

namespace pomble {

BoardView::BoardView(QWidget *parent)
{
    Board = new QFrame(parent);
    Board->setObjectName(QStringLiteral("Board"));
    Board->setProperty("skinKind", QStringLiteral("bevel"));
    resetFrame();
    Board->hide();

    DXDraw = new pomble::BoardSurface(parent);
    DXDraw->setObjectName(QStringLiteral("DXDraw"));
    DXDraw->setLinePicture(QImage(QStringLiteral(":/sprites/linia.bmp")));
    DXDraw->setPlaceholder(QImage(QStringLiteral(":/sprites/placeholder.png")));
    DXDraw->hide();
}

void BoardView::restart(pomble::Game &g, const QImage &background)
{
    const pomble::TRect &frame = g.drawing().Board;
    const QRect board(frame.Left, frame.Top, frame.Width, frame.Height);
    DXDraw->close();
    DXDraw->initialize(background, board, BallPictures_, g.drawing().CellSize);
    g.seedDrift(DXDraw->surfaceWidth(), DXDraw->surfaceHeight(), DXDraw->spriteWidth(0),
                DXDraw->spriteHeight(0));
    g.invalidateFrame();
}

void BoardView::close() { DXDraw->close(); }

void BoardView::show() { DXDraw->show(); }

void BoardView::placeFrame(const pomble::TRect &rect)
{
    Board->setGeometry(rect.Left, rect.Top, rect.Width, rect.Height);
}

void BoardView::setFrameBound(pomble::skin::TBoardBound bound, int value)
{
    QRect b = Board->geometry();
    switch (bound) {
    case pomble::skin::TBoardBound::Left: b.moveLeft(value); break;
    case pomble::skin::TBoardBound::Top: b.moveTop(value); break;
    case pomble::skin::TBoardBound::Width: b.setWidth(value); break;
    case pomble::skin::TBoardBound::Height: b.setHeight(value); break;
    }
    Board->setGeometry(b);
}

void BoardView::resetFrame()
{
    Board->setGeometry(pomble::DesignedBoardLeft, pomble::DesignedBoardTop, pomble::DesignedBoardWidth,
                       pomble::DesignedBoardHeight);
}

QRect BoardView::frame() const { return Board->geometry(); }

} // namespace pomble

// The main window's buttons: new game, undo and redo, levels, full screen, hide, close.

#include "TForm1.h"

#include "HiddenGame.h"
#include "TVqPngButton.h"

#include <QApplication>
#include <QSpinBox>

namespace pomble {

void TForm1::BtnRestartClick()
{
    game_->setNewGameSize(EKol->value(), ERow->value());
    game_->BtnRestartClick();
}

void TForm1::BCofnijClick() { game_->BCofnijClick(); }
void TForm1::BtnNextClick() { game_->BtnNextClick(); }
void TForm1::BtnLevelClick(int k) { game_->BtnLevelClick(k, true); }
void TForm1::BtnCloseClick() { close(); }

void TForm1::BtnFullscreenClick() { setFullScreenView(!isFullScreen()); }

void TForm1::setFullScreenView(bool on)
{
    clock_.stop();
    board_->close();
    if (on) {
        if (!isFullScreen())
            windowedPos_ = pos();
        clearMask();
        showFullScreen();
    } else {
        showNormal();
        resize(1024, 768);
    }
    QCoreApplication::processEvents();
    // A window manager may place the window anew when it leaves full screen.
    if (!on && pos() != windowedPos_)
        move(windowedPos_);
    BtnFullscreen->setProperty("Down", on);
    placeClient();
    if (!on)
        applyWindowShape();
    if (clock_.surfaceUp())
        restartSurface();
    updateFrameTimer();
}

void TForm1::placeClient()
{
    const QSize area = isFullScreen() ? size() : QSize(1024, 768);
    client_->move(std::max(0, (area.width() - 1024) / 2), std::max(0, (area.height() - 768) / 2));
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeClient();
}

void TForm1::BtnHide2Click()
{
    if (isFullScreen())
        setFullScreenView(false);
    hidden_->hide();
}

} // namespace pomble

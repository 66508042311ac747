// The main window's buttons: new game, undo and redo, levels, full screen, hide, close.

#include "TForm1.h"

#include "HiddenGame.h"
#include "ScaledFullScreen.h"
#include "ScreenPicture.h"
#include "TVqPngButton.h"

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

void TForm1::BtnFullscreenClick() { setFullScreenView(!fullScreen_); }

void TForm1::setFullScreenView(bool on)
{
    BtnFullscreen->setProperty("Down", on);
    if (on == bool(fullScreen_))
        return;
    clock_.stop();
    board_->close();
    if (on) {
        windowedPos_ = pos();
        clearMask();
        fullScreen_ = new ScaledFullScreen(*this);
        // Enlarged twice or more, the pictures made for 200 % keep it sharp.
        setLeastPictureRatio(fullScreen_->scale() >= 2.0 ? 2.0 : 1.0);
        fullScreen_->showFullScreen();
        show();
        fullScreen_->raise();
        fullScreen_->activateWindow();
    } else {
        // The view may be delivering the very click or key that brings us here.
        fullScreen_->release();
        fullScreen_->hide();
        fullScreen_->deleteLater();
        fullScreen_ = nullptr;
        setLeastPictureRatio(1.0);
        move(windowedPos_);
        show();
        applyWindowShape();
        raise();
        activateWindow();
    }
    // Pictures already read are read again at the ratio now wanted when next drawn.
    update();
    if (clock_.surfaceUp())
        restartSurface();
    updateFrameTimer();
}

QWidget &TForm1::shownWindow()
{
    if (fullScreen_)
        return *fullScreen_;
    return *this;
}

QRect TForm1::shownPlace() const
{
    if (!fullScreen_)
        return QRect(pos(), size());
    // The other windows keep their size, in the middle of the screen.
    return QRect(QPoint(), size()).translated(fullScreen_->geometry().center() - rect().center());
}

void TForm1::BtnHide2Click()
{
    if (fullScreen_)
        setFullScreenView(false);
    hidden_->hide();
}

} // namespace pomble

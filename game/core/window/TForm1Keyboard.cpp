// Play from the keyboard: the board cursor, its press and preview, the command keys, and Tab
// between the board and the buttons.

#include "TForm1.h"

#include "TVqPngButton.h"
#include "TabOrder.h"

#include <QKeyEvent>

namespace pomble {

namespace {

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

void TForm1::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool shift = mods & Qt::ShiftModifier;
    pomble::Game &g = *game_;
    // A button pressed from the keyboard plays its click, as the mouse-down on it does.
    auto clickButton = [this](TVqPngButton *button, void (TForm1::*handler)()) {
        if (!button->isEnabled() || button->isHidden())
            return;
        SpeedButtonMouseDown();
        (this->*handler)();
    };

    if (ctrl && key == Qt::Key_Z && !shift) {
        clickButton(BtnBack, &TForm1::BCofnijClick);
    } else if (ctrl && (key == Qt::Key_Y || (key == Qt::Key_Z && shift))) {
        clickButton(BtnNext, &TForm1::BtnNextClick);
    } else if (ctrl && key == Qt::Key_N) {
        clickButton(BtnRestart, &TForm1::BtnRestartClick);
        // On the board the keyboard's cursor stays in sight, also on a board dealt later.
        if (focusWidget() == this)
            showBoardCursor();
    } else if (isArrow(key) && !ctrl) {
        // The arrows play the board wherever Tab left the keyboard.
        if (focusWidget() != this)
            setFocus(Qt::OtherFocusReason);
        g.moveCursor(key == Qt::Key_Left    ? -1
                     : key == Qt::Key_Right ? 1
                                            : 0,
                     key == Qt::Key_Up     ? -1
                     : key == Qt::Key_Down ? 1
                                           : 0);
        if (shift)
            g.pressAtCursor(pomble::MouseButton::Right);
        wakeFrameTimer();
    } else if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && !ctrl &&
               g.cursorVisible()) {
        wakeFrameTimer();
        SpeedButtonMouseDown();
        g.pressAtCursor(pomble::MouseButton::Left);
    } else if (key == Qt::Key_Shift && !event->isAutoRepeat() && g.cursorVisible()) {
        wakeFrameTimer();
        g.pressAtCursor(pomble::MouseButton::Right);
    } else if (!ctrl && event->text().toUpper() == QStringLiteral("F")) {
        g.setFrameRateShown(!g.frameRateShown());
        wakeFrameTimer();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void TForm1::keyReleaseEvent(QKeyEvent *event)
{
    // The preview lasts while Shift is held.
    if (event->key() == Qt::Key_Shift && !event->isAutoRepeat() && game_->cursorVisible()) {
        game_->clearHinted();
        wakeFrameTimer();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void TForm1::buildTabOrder()
{
    // Plates that only decorate are not stops.
    for (TVqPngButton *plate : {PunktyPanel, SpeedButton1})
        plate->setFocusPolicy(Qt::NoFocus);
    // From the board on as they are read: the editor's buttons beside the board, the score
    // list's views, the left column, the bottom row, then round to the top row.
    QList<QWidget *> order{this, BtnLoad, BtnSave, BtnEdit};
    for (TVqPngButton *b : B)
        order << b;
    order << VqButton1 << BtnListOnline << BtnListALL << BtnListOne << BtnSetting << BtnLevel3 << BtnLevel2
          << BtnLevel1 << BtnUserChange << BtnRestart << BtnHide2 << BtnHide << BtnFullscreen << BtnClose
          << BtnBack << BtnNext;
    setTabOrderOf(order);
}

void TForm1::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The board's sign of the keyboard is its cursor, where Space will press: it shows
    // whenever the keyboard comes to the board other than by a click.
    if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason)
        showBoardCursor();
}

void TForm1::showBoardCursor()
{
    game_->moveCursor(0, 0);
    wakeFrameTimer();
}

void TForm1::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // On a button Space presses the button: the board's cursor goes until the board has the
    // keyboard again, and with it the preview Shift+Tab began.
    if ((event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) &&
        game_->cursorVisible()) {
        game_->hideCursor();
        wakeFrameTimer();
    }
}

} // namespace pomble

// The main window with the other game windows: settings, info and player window, skins.

#include "TForm1.h"

#include "HiddenGame.h"
#include "PictureLabel.h"
#include "ProgramTranslation.h"
#include "ScaledFullScreen.h"
#include "TFormInfo.h"
#include "TFormUser.h"
#include "TFrmSet.h"
#include "TVqPngButton.h"
#include "UserDialogs.h"
#include "WczytajSkorke.h"

namespace pomble {

namespace {

template <typename Window>
void replaceWatched(pomble::HiddenGame &hidden, Window *&slot, Window *window)
{
    hidden.forget(slot);
    slot = window;
    hidden.watch(window);
}

} // namespace

void TForm1::setPlayerWindow(TFormUser *window)
{
    replaceWatched(*hidden_, FormUser, window);
    scores_->setPlayerWindow(window);
}

void TForm1::setSettingsWindow(TFrmSet *window)
{
    replaceWatched(*hidden_, FrmSet, window);
    scores_->setSettingsWindow(window);
}

void TForm1::setInfoWindow(TFormInfo *window) { replaceWatched(*hidden_, FormInfo, window); }

void TForm1::followWindow(const QPoint &topLeft)
{
    move(topLeft);
    if (FrmSet)
        FrmSet->move(topLeft);
}

void TForm1::followSettingsWindow(const QPoint &topLeft)
{
    if (FormUser)
        FormUser->move(topLeft);
    move(topLeft);
}

void TForm1::BtnSettingClick()
{
    settingsOpener_ = nullptr;
    if (!FrmSet)
        return;
    FrmSet->move(shownPlace().topLeft());
    FrmSet->show();
    FrmSet->raise();
    FrmSet->activateWindow();
}

void TForm1::returnToMainWindow()
{
    shownWindow().raise();
    shownWindow().activateWindow();
    // Back to the button that opened the settings, else to the board.
    QWidget *target = settingsOpener_;
    settingsOpener_ = nullptr;
    if (target && target->isVisible() && target->isEnabled()) {
        target->setFocus(Qt::OtherFocusReason);
        return;
    }
    setFocus(Qt::OtherFocusReason);
    showBoardCursor();
}

void TForm1::showInfoWindow()
{
    if (!FormInfo)
        return;
    FormInfo->move(shownPlace().center() - QPoint(FormInfo->width() / 2, FormInfo->height() / 2));
    FormInfo->show();
    FormInfo->raise();
    // Its Escape must reach it, not the window it was opened from.
    FormInfo->activateWindow();
}

QImage TForm1::builtInBallStrip() const { return ImageStart->picture().toImage(); }

void TForm1::setGrafikError(bool down)
{
    if (FrmSet)
        FrmSet->setGrafikError(down);
}

void TForm1::applySkin(const QString &skinName)
{
    if (!FrmSet)
        return;
    skinContext_.SkinsFolder = FrmSet->SkinsFolder(skinName);
    skinContext_.SkinName = skinName;
    // Skins are painted in Polish; in English a skin's English pictures are taken.
    const QString language = pomble::ProgramLanguage();
    skinContext_.PictureLanguage = language == QLatin1String("pl") ? QString() : language;
    skinContext_.Messages = &komunikaty_;
    // A skin moves the board's rectangle, not the frame laid out from it: the frame widget
    // holds the rectangle while the skin is read.
    board_->placeFrame(game_->drawing().BoardRect);
    skinContext_.SetBoardBound = [this](pomble::skin::TBoardBound bound, int value) {
        board_->setFrameBound(bound, value);
    };
    skinContext_.BoardFrame = [this] { return board_->frame(); };
    skinContext_.ResetBoard = [this] { board_->resetFrame(); };
    skinContext_.Refusals.clear();
    QList<QWidget *> windows{this, FrmSet};
    if (FormUser)
        windows << FormUser;
    // A fault of the skin stops here and reaches the player as a message; what it changed
    // before the fault, a background perhaps, is shown with its outline.
    try {
        pomble::skin::WczytajSkorkeDoOkien(windows, skinContext_);
    } catch (...) {
        shapeWindows();
        throw;
    }
    if (!skinContext_.Refusals.isEmpty()) {
        // Shown once the skin is in place: at start-up the windows are not up yet.
        const QString text = skinContext_.Refusals.join(QLatin1Char('\n'));
        skinContext_.Refusals.clear();
        QTimer::singleShot(0, this, [this, text] { UserDialogs::inform(this, windowTitle(), text); });
    }

    // The coordinate labels stay hidden, except the line placement's that this skin shows.
    for (int r = 7; r <= 11; ++r)
        rowLabelShown_[std::size_t(r)] = LRow[r]->isVisibleTo(this);
    // An editor left open under a skin that hides its button could not be closed again.
    if (!BtnEdit->isVisibleTo(this) && BtnEdit->property("Down").toBool()) {
        BtnEdit->setProperty("Down", false);
        BtnEditClick();
    }

    // The rectangle may have come as "[Board]" or as the frame's own section.
    const QRect given = board_->frame();
    game_->setBoardRect({given.left(), given.top(), given.width(), given.height()});
    try {
        game_->ZrobPlansze(true);
        if (clock_.surfaceUp()) {
            clock_.stop();
            restartSurface();
            updateFrameTimer();
        }
    } catch (const std::exception &) {
        // The board keeps its previous look; the skin itself was applied.
    }
    if (FormUser) {
        // The player's names as typed, the list button with the player's name and the photo
        // frame with the player's photo, whatever captions and pictures the skin gave them.
        FormUser->showSlotNames();
        if (!FormUser->CurrentUserName.isEmpty())
            setListOneCaption(FormUser->CurrentUserName);
        FormUser->showPhotoAgain();
    }
    shapeWindows();
}

void TForm1::shapeWindows()
{
    if (FormUser)
        FormUser->applyWindowShape();
    if (FrmSet)
        FrmSet->applyWindowShape();
    if (!fullScreen_)
        applyWindowShape();
}

} // namespace pomble

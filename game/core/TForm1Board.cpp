// The board surface, the frame timer and what the rules ask of the window.

#include "TForm1.h"

#include "BallSet.h"
#include "BoardSurface.h"
#include "DataFolder.h"
#include "ClipBank.h"
#include "ComputerId.h"
#include "CountryList.h"
#include "ErrorReportingApplication.h"
#include "PictureLabel.h"
#include "PngToRgn.h"
#include "SavedGame.h"
#include "SkinFont.h"
#include "WczytajSkorke.h"
#include "ScoreClearing.h"
#include "ScoreFetch.h"
#include "ScoreSaving.h"
#include "ScoreSend.h"
#include "ScoreServer.h"
#include "TFormInfo.h"
#include "TFormUser.h"
#include "TFrmSet.h"
#include "TVqPngButton.h"
#include "UserDialogs.h"
#include "WebScoreRecord.h"
#include "WindowDrag.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <stdexcept>

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSpinBox>

void TForm1::restartSurface()
{
    pomble::Game &g = *game_;
    const QRect board(g.Board.Left, g.Board.Top, g.Board.Width, g.Board.Height);
    DXDraw->close();
    DXDraw->initialize(shownBackground(), board, BallPictures, g.CellSize);
    g.seedDrift(DXDraw->surfaceWidth(), DXDraw->surfaceHeight(), DXDraw->spriteWidth(0), DXDraw->spriteHeight(0));
    g.invalidateFrame();
    wakeFrameTimer();
}

QImage TForm1::shownBackground() const
{
    // Drawn as the picture label draws itself, so the board matches the window around it
    // whatever the size of a skin's picture.
    const QPixmap picture = ImageBgn->picture();
    if (picture.size() == client_->size() && ImageBgn->geometry() == client_->rect())
        return picture.toImage();
    QImage shown(client_->size(), QImage::Format_RGB32);
    shown.fill(Qt::black);
    if (!picture.isNull()) {
        QPainter p(&shown);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(ImageBgn->geometry(), picture);
    }
    return shown;
}

void TForm1::ZmienGrafTimer()
{
    QCoreApplication::processEvents();
    ZmienGraf.stop();
    QCoreApplication::processEvents();
    PokazListe();
    QCoreApplication::processEvents();
    restartSurface();
    surfaceUp_ = true;
    updateFrameTimer();
    DXDraw->show();
}

void TForm1::WybGrafChange(const QString &name)
{
    // Throws before anything is replaced, so a bad set leaves the old one drawing.
    auto pictures = pomble::loadBallSet(name, ImageStart->picture().toImage());
    if (!pictures)
        return;
    BallPictures = *pictures;
    DXTimer.stop();
    DXDraw->close();
    game_->ZrobPlansze(false);
    restartSurface();
    updateFrameTimer();
}

void TForm1::updateFrameTimer()
{
    // A collapse under way keeps its pace even when the game loses the focus.
    const bool run = surfaceUp_ && !closed_ &&
                     (QGuiApplication::applicationState() == Qt::ApplicationActive || game_->collapseRunning());
    if (run && !parked_ && !DXTimer.isActive()) {
        fpsClock_.start();
        ticksThisSecond_ = 0;
        idleTicks_ = 0;
        DXTimer.start();
    } else if (!run) {
        DXTimer.stop();
    }
}

void TForm1::wakeFrameTimer()
{
    idleTicks_ = 0;
    if (!parked_)
        return;
    parked_ = false;
    updateFrameTimer();
}

void TForm1::DXTimerTimer()
{
    ++ticksThisSecond_;
    if (fpsClock_.elapsed() >= 1000) {
        frameRate_ = ticksThisSecond_;
        ticksThisSecond_ = 0;
        fpsClock_.restart();
    }
    game_->DXTimerTimer();
    // Even an empty tick wakes the process, which alone costs more than the idle budget, so
    // a board at rest parks the timer; the measured rate keeps its value meanwhile.
    constexpr int ticksBeforeParking = 10;
    if (game_->frameIsIdle() && ++idleTicks_ >= ticksBeforeParking && DXTimer.isActive()) {
        DXTimer.stop();
        parked_ = true;
        // A window cut short by parking still tells the rate the timer was running at.
        const qint64 ran = fpsClock_.elapsed();
        if (ran >= 150)
            frameRate_ = int((ticksThisSecond_ * 1000 + ran / 2) / ran);
    }
}

void TForm1::setMainWindowEnabled(bool enabled) { setEnabled(enabled); }

void TForm1::KPlaySound(const std::string &name)
{
    if (FrmSet && !FrmSet->soundOn())
        return;
    clips_->KPlaySound(QString::fromStdString(name));
}

void TForm1::startVanishTimer()
{
    wakeFrameTimer();
    TimerZnikaj.start();
}

void TForm1::restartHintTimer()
{
    TimerPodpowiedz.stop();
    TimerPodpowiedz.start();
}

void TForm1::stopHintTimer() { TimerPodpowiedz.stop(); }

void TForm1::stateChanged()
{
    wakeFrameTimer();
    const pomble::Game &g = *game_;
    Punkty->setText(QString::number(g.score()));
    LRuchVal->setText(QString::fromStdString(g.movesLeft()));
    BtnBack->setEnabled(g.canUndo());
    BtnNext->setEnabled(g.canRedo());
    const int level = g.levelButton();
    BtnLevel1->setProperty("Down", level == 1);
    BtnLevel2->setProperty("Down", level == 2);
    BtnLevel3->setProperty("Down", level == 3);
    if (FormUser)
        FormUser->showLevel(level);
    Board->setGeometry(g.Board.Left, g.Board.Top, g.Board.Width, g.Board.Height);
    if (EKol->value() != g.newGameColumns())
        EKol->setValue(g.newGameColumns());
    if (ERow->value() != g.newGameRows())
        ERow->setValue(g.newGameRows());
    const std::vector<std::string> &log = g.moveLog();
    const QString logText = QString::fromStdString(g.moveLogText());
    if (ListBoxRuch->count() != int(log.size()) || MemoRuch->toPlainText() != logText) {
        ListBoxRuch->clear();
        for (const std::string &m : log)
            ListBoxRuch->addItem(QString::fromStdString(m));
        MemoRuch->setPlainText(logText);
    }
    for (int r = 7; r <= 11; ++r)
        LRow[r]->setProperty("Tag", g.rowLabelTag(r));
}

void TForm1::PokazWsp()
{
    for (int c = 1; c <= 20; ++c)
        LKol[c]->hide();
    for (int r = 1; r <= 12; ++r)
        LRow[r]->hide();
}

std::string TForm1::Komunikat(int slot) const { return komunikaty_.text(slot).toStdString(); }

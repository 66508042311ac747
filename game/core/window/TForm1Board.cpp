// The board surface and what the rules ask of the window.

#include "TForm1.h"

#include "BallSet.h"
#include "ClipBank.h"
#include "PictureLabel.h"
#include "TFormUser.h"
#include "TFrmSet.h"
#include "TVqPngButton.h"

#include <QPainter>

#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace pomble {

void TForm1::restartSurface()
{
    board_->restart(*game_, shownBackground());
    wakeFrameTimer();
}

QImage TForm1::shownBackground() const
{
    // Drawn as the picture label draws itself, so the board matches the window around it
    // whatever the size of a skin's picture. A picture made for 200 % stays at its ratio.
    const QPixmap picture = ImageBgn->picture();
    if (picture.deviceIndependentSize() == QSizeF(client_->size()) && ImageBgn->geometry() == client_->rect())
        return picture.toImage();
    const qreal ratio = picture.isNull() ? 1.0 : picture.devicePixelRatio();
    QImage shown(client_->size() * ratio, QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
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
    ZmienGraf.stop();
    PokazListe();
    restartSurface();
    clock_.setSurfaceUp(true);
    updateFrameTimer();
    board_->show();
}

void TForm1::WybGrafChange(const QString &name)
{
    // Throws before anything is replaced, so a bad set leaves the old one drawing.
    auto pictures = pomble::loadBallSet(name, ImageStart->picture().toImage());
    if (!pictures)
        return;
    board_->setBalls(*pictures);
    clock_.stop();
    board_->close();
    game_->ZrobPlansze(false);
    restartSurface();
    updateFrameTimer();
}

void TForm1::DXTimerTimer() { clock_.tick(); }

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
    board_->placeFrame(g.drawing().Board);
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
        LRow[r]->setVisible(rowLabelShown_[std::size_t(r)]);
}

std::string TForm1::Komunikat(int slot) const { return komunikaty_.text(slot).toStdString(); }

} // namespace pomble

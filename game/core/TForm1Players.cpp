// Loading and saving players.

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
#include "StepFailures.h"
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
#include <utility>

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
#include <QTimer>

void TForm1::BtnUserChangeClick()
{
    ZapiszUsera();
    if (!FormUser)
        return;
    FormUser->move(pos());
    FormUser->show();
    FormUser->lower();
    FormUser->activateWindow();
    QCoreApplication::processEvents();
    FormUser->raise();
}

void TForm1::WczytajUsera(int slot)
{
    Registry &reg = *registry_;
    SkinDefaultIndex = 0;
    reg.OpenKey(Registry::MainKey, true);
    if (reg.HasInteger(QStringLiteral("SkinDefault")))
        SkinDefaultIndex = reg.ReadInteger(QStringLiteral("SkinDefault"));
    reg.CloseKey();

    if (!reg.KeyExists(Registry::PlayerKey(slot))) {
        selectDefaultSkin();
        scoreState_.highlightedRow = 9;
        Lista.SetDefault();
        KulkaAnim->hide();
        PokazListe();
        for (int i = 1; i <= pomble::CellCount; ++i) {
            const bool ball = game_->Cells[i].Kind > 0;
            game_->Cells[i].Kind = 0;
            if (ball)
                QCoreApplication::processEvents();
        }
        game_->Punkty = 0;
        game_->LevelIndex = 1;
        game_->ColourCount = 5;
        setEnabled(true);
        game_->invalidateFrame();
        stateChanged();
        reg.Update([&] {
            // Another copy of the game may have made this player meanwhile: keep its table.
            Lista.ReloadStored(reg, slot);
            Lista.Store(reg, slot);
        });
        game_->Restart();
        noteWrongKindValues();
        return;
    }
    Lista.Load(reg, slot);
    BtnLoadClick();
    scoreState_.ScoreQualifies = false;

    reg.OpenKey(Registry::PlayerKey(slot), false);
    const bool stored = reg.HasInteger(QStringLiteral("UserSkin"));
    int balls = 0, skin = -1;
    // Read failures of the stored positions are ignored, as is a failing set or skin.
    try {
        balls = reg.ReadInteger(QStringLiteral("UserBalls"));
    } catch (const std::exception &) {
    }
    try {
        skin = reg.ReadInteger(QStringLiteral("UserSkin"));
    } catch (const std::exception &) {
    }
    reg.CloseKey();
    if (FrmSet && stored) {
        if (FrmSet->ballsList()->currentIndex() != balls && balls >= 0 && balls < FrmSet->ballsList()->count()) {
            FrmSet->ballsList()->setCurrentIndex(balls);
            try {
                FrmSet->BallsListChange();
            } catch (const std::exception &) {
            }
        }
        if (FrmSet->skinList()->currentIndex() != skin && skin >= 0 && skin < FrmSet->skinList()->count()) {
            FrmSet->skinList()->setCurrentIndex(skin);
            try {
                FrmSet->SkinListChange();
            } catch (const std::exception &) {
            }
        }
    } else if (!stored) {
        selectDefaultSkin();
    }
    Kursor_Na_Wynik();
    noteWrongKindValues();
}

void TForm1::noteWrongKindValues()
{
    QStringList names = registry_->TakeWrongKindNotice();
    if (names.isEmpty())
        return;
    for (QString &name : names)
        name = QStringLiteral("„%1”").arg(name);
    const QString text = names.size() == 1
        ? QStringLiteral("Wartość rejestru %1 ma niewłaściwy typ. Gra używa zamiast niej wartości "
                         "domyślnej.").arg(names.first())
        : QStringLiteral("Wartości rejestru %1 mają niewłaściwy typ. Gra używa zamiast nich wartości "
                         "domyślnych.").arg(names.join(QStringLiteral(", ")));
    pendingNotices_ << text;
    // After the operation that read them, and not before the game's windows are on screen.
    if (isVisible())
        QTimer::singleShot(0, this, &TForm1::showPendingNotices);
}

void TForm1::showPendingNotices()
{
    // In front of the player window when that is shown, as it is at start.
    QWidget *owner = FormUser && FormUser->isVisible() ? static_cast<QWidget *>(FormUser) : this;
    const QStringList texts = std::exchange(pendingNotices_, {});
    for (const QString &text : texts)
        UserDialogs::inform(owner, QStringLiteral("Info"), text);
}

void TForm1::selectDefaultSkin()
{
    if (!FrmSet || FrmSet->skinList()->currentIndex() == SkinDefaultIndex)
        return;
    if (SkinDefaultIndex < 0 || SkinDefaultIndex >= FrmSet->skinList()->count())
        return;
    FrmSet->skinList()->setCurrentIndex(SkinDefaultIndex);
    FrmSet->SkinListChange();
}

void TForm1::ZapiszUsera()
{
    if (CurrentUser_ < 1 || CurrentUser_ > 4)
        return;
    // The saved game and the registry values do not depend on each other: both are tried.
    StepFailures failures;
    failures.attempt([this] {
        Registry &reg = *registry_;
        reg.OpenKey(Registry::MainKey, true);
        reg.WriteInteger(QStringLiteral("LastUser"), CurrentUser_);
        reg.CloseKey();
        reg.OpenKey(Registry::PlayerKey(CurrentUser_), true);
        reg.WriteInteger(QStringLiteral("UserBalls"), FrmSet ? FrmSet->ballsList()->currentIndex() : 0);
        reg.WriteInteger(QStringLiteral("UserSkin"), FrmSet ? FrmSet->skinList()->currentIndex() : -1);
        if (isEnabled())
            reg.WriteInteger(QStringLiteral("Punkty"), game_->Punkty);
        reg.CloseKey();
    });
    failures.attempt([this] { BtnSaveClick(); });
    failures.throwIfAny();
}

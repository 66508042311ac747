// The score list beside the board and the score server.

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
#include <QCoreApplication>
#include <QEventLoop>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSpinBox>

ScoreCursorInput TForm1::cursorInput()
{
    ScoreCursorInput in;
    in.runningScore = game_->Punkty;
    in.grid = &Lista;
    in.registry = registry_.get();
    for (int j = 1; j <= 5; ++j)
        in.slotNames[std::size_t(j - 1)] = FormUser ? FormUser->UserSlots[std::size_t(j)].name
                                                    : (j == 5 ? QCoreApplication::translate("TFormUser", "Gość") : QStringLiteral("Player%1").arg(j));
    in.fetch = [this] { return ScoreFromNet(); };
    return in;
}

void TForm1::showScoreView(bool label)
{
    BtnListOnline->setProperty("Down", scoreState_.view == ScoreView::Online);
    BtnListALL->setProperty("Down", scoreState_.view == ScoreView::All);
    BtnListOne->setProperty("Down", scoreState_.view == ScoreView::One);
    // After a failed fetch the list shows "ALL" while the label keeps telling why.
    if (label)
        LOnline->setVisible(scoreState_.view == ScoreView::Online);
}

void TForm1::Kursor_Na_Wynik()
{
    ::Kursor_Na_Wynik(scoreState_, cursorInput());
    showScoreView(false);
    PokazListe();
}

void TForm1::BtnListClick(int tag)
{
    if (tag != int(ScoreView::Online))
        onlineFetch_.cancel();
    ::BtnListClick(scoreState_, tag, cursorInput());
    showScoreView(true);
    PokazListe();
}

bool TForm1::ScoreQualifies() const { return scoreState_.ScoreQualifies; }

void TForm1::Zapisz_Wynik(int lastScore)
{
    WebScoreInput record;
    record.lastScore = lastScore;
    record.levelIndex = game_->LevelIndex;
    if (FormUser) {
        record.countryName = FormUser->countryName();
        record.countryCode = FormUser->countryCode();
        record.userName = FormUser->CurrentUserName;
        record.userYear = FormUser->CurrentUserYear;
        record.photo = FormUser->shownPhoto();
    }
    game_->LastScore = lastScore;
    ::Zapisz_Wynik(scoreState_.ScoreQualifies, Lista, *registry_, CurrentUser_, game_->ColourCount,
                   QDate::currentDate(), record);
}

QImage TForm1::scorePicture() const { return renderer_.PokazListe(Lista, scoreState_); }

void TForm1::PokazListe() { ImageScore->setPixmap(QPixmap::fromImage(scorePicture())); }

void TForm1::selectScoreRow(int row) { scoreState_.highlightedRow = row; }

void TForm1::setListOneCaption(const QString &caption) { BtnListOne->setProperty("Caption", caption); }

bool TForm1::ScoreFromNet()
{
    if (closed_)
        return false;
    LOnline->setText(QStringLiteral("Pobieranie listy..."));
    const int level = game_->LevelIndex;
    onlineFetch_.start(registry_->ScoreServer(), level, ComputerId,
                       [this, level](const pomble::FetchedLines &lines) { OnlineReplyArrived(level, lines); });
    return true;
}

void TForm1::OnlineReplyArrived(int level, const pomble::FetchedLines &lines)
{
    if (closed_ || scoreState_.view != ScoreView::Online || !scoreState_.fetching)
        return;
    // A new game at another level began meanwhile: those rows are not the ones wanted.
    if (level != game_->LevelIndex) {
        ScoreFromNet();
        return;
    }
    bool refilled = false;
    if (lines) {
        // Around the running score as it is now, not as it was when the fetch began.
        const auto result = pomble::FillOnlineRows(*lines, game_->Punkty, komunikaty_.text(3),
                                                   scoreState_.shown.Rows());
        if (result.LOnline)
            LOnline->setText(*result.LOnline);
        refilled = result.refilled;
    } else {
        LOnline->setText(komunikaty_.text(3) + QStringLiteral(" ???"));
    }
    ::OnlineRowsArrived(scoreState_, refilled, cursorInput());
    showScoreView(false);
    PokazListe();
}

void TForm1::ImageScoreClick()
{
    const QString code = FormUser ? FormUser->countryCode() : QString();
    UserDialogs::openInBrowser(pomble::TopListAddress(registry_->ScoreServer(), code, game_->LevelIndex));
}

void TForm1::KasujWszystkieWyniki1Click()
{
    const bool ok = UserDialogs::ask(this, QStringLiteral("Info"), komunikaty_.text(14), UserDialogs::Buttons::OkNo);
    if (::KasujWszystkieWyniki(ok, Lista, *registry_, CurrentUser_))
        Kursor_Na_Wynik();
}

void TForm1::WyborMenuKasuj(int colourCount)
{
    const bool ok = UserDialogs::ask(this, QStringLiteral("Info"), ClearLevelQuestion(komunikaty_.text(15), colourCount),
                                     UserDialogs::Buttons::OkNo);
    if (::WyborMenuKasuj(colourCount, ok, Lista, *registry_, CurrentUser_))
        Kursor_Na_Wynik();
}

void TForm1::BtnSendScoreClick()
{
    if (closed_ || sending_)
        return;
    pomble::TWebScoreRecords records;
    Registry &reg = *registry_;
    reg.OpenKey(Registry::PlayerKey(CurrentUser_), true);
    for (int n : {7, 5, 3}) {
        const QString name = WebScoreRecord::ValueName(n);
        if (!reg.HasString(name))
            continue;
        const QString value = reg.ReadString(name);
        (n == 7 ? records.WWWScore7 : n == 5 ? records.WWWScore5 : records.WWWScore3) = value;
    }
    reg.CloseKey();
    sending_ = true;
    if (FrmSet)
        FrmSet->setSendScoreEnabled(false);
    pomble::SendScores(http_, reg.ScoreServer(), records, ComputerId, [this](const pomble::SendScoreOutcome &outcome) {
        sending_ = false;
        if (FrmSet)
            FrmSet->setSendScoreEnabled(true);
        if (closed_)
            return;
        switch (outcome.kind) {
        case pomble::SendScoreOutcome::NoRecord:
        case pomble::SendScoreOutcome::RequestFailed:
            UserDialogs::inform(this, komunikaty_.text(outcome.caption), komunikaty_.text(outcome.message));
            break;
        case pomble::SendScoreOutcome::ServerError:
            UserDialogs::inform(this, QString(), outcome.serverText);
            break;
        case pomble::SendScoreOutcome::Sent:
            if (UserDialogs::ask(this, komunikaty_.text(outcome.caption), komunikaty_.text(outcome.message),
                                 UserDialogs::Buttons::YesNo))
                ImageScoreClick();
            break;
        }
    });
}

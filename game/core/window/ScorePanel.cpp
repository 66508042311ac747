#include "ScorePanel.h"

#include "ComputerId.h"
#include "CountryList.h"
#include "Game.h"
#include "GameProof.h"
#include "Komunikaty.h"
#include "ProgramTranslation.h"
#include "Registry.h"
#include "ScoreClearing.h"
#include "ScoreSaving.h"
#include "ScoreServer.h"
#include "TFormUser.h"
#include "TFrmSet.h"
#include "TVqPngButton.h"
#include "UserDialogs.h"
#include "WebScoreRecord.h"

#include <QCoreApplication>
#include <QDate>
#include <QLabel>

namespace pomble {

ScorePanel::ScorePanel(QWidget &window, Widgets widgets, pomble::Game &game, Registry &registry,
                       const Komunikaty &messages)
    : window_(window), w_(widgets), game_(game), registry_(registry), komunikaty_(messages),
      ComputerId(ComputerId::GetMAC()), renderer_([](const QString &code) { return pomble::flagFor(code); })
{
    scoreState_.highlightedRow = 9;
    // The server words its refusals in the language the player reads.
    http_.setAcceptLanguage(pomble::ProgramLanguage().toLatin1());
    // Where the online count stands, so a skin that moves the count moves this line too.
    onlineFailedLine_ = new QLabel(w_.onlineCount->parentWidget());
    onlineFailedLine_->setObjectName(QStringLiteral("LOnlineFailed"));
    onlineFailedLine_->setText(QCoreApplication::translate("ScorePanel", "Lista światowa niedostępna"));
    onlineFailedLine_->hide();
}

void ScorePanel::shutDown()
{
    closed_ = true;
    onlineFetch_.cancel();
    http_.cancelAll();
}

ScoreCursorInput ScorePanel::cursorInput()
{
    ScoreCursorInput in;
    in.runningScore = game_.score();
    in.grid = &Lista;
    in.registry = &registry_;
    for (int j = 1; j <= 5; ++j)
        in.slotNames[std::size_t(j - 1)] = FormUser
                                               ? FormUser->UserSlots[std::size_t(j)].name
                                               : (j == 5 ? QCoreApplication::translate("TFormUser", "Gość")
                                                         : QStringLiteral("Player%1").arg(j));
    in.fetch = [this] { return ScoreFromNet(); };
    return in;
}

void ScorePanel::showScoreView(bool label)
{
    w_.online->setProperty("Down", scoreState_.view == ScoreView::Online);
    w_.all->setProperty("Down", scoreState_.view == ScoreView::All);
    w_.one->setProperty("Down", scoreState_.view == ScoreView::One);
    // The count belongs to the world-wide rows: over the local list it would pass for theirs.
    if (label || scoreState_.view != ScoreView::Online)
        w_.onlineCount->setVisible(scoreState_.view == ScoreView::Online);
    if (onlineFailed_) {
        QLabel &count = *w_.onlineCount;
        onlineFailedLine_->setGeometry(count.geometry());
        onlineFailedLine_->setFont(count.font());
        onlineFailedLine_->setPalette(count.palette());
        onlineFailedLine_->setAlignment(count.alignment());
        onlineFailedLine_->raise();
    }
    onlineFailedLine_->setVisible(onlineFailed_);
}

void ScorePanel::Kursor_Na_Wynik()
{
    const bool online = scoreState_.view == ScoreView::Online;
    pomble::Kursor_Na_Wynik(scoreState_, cursorInput());
    // No fetch could start: the list fell back to "ALL".
    if (online && scoreState_.view != ScoreView::Online)
        onlineFailed_ = true;
    showScoreView(false);
    PokazListe();
}

void ScorePanel::BtnListClick(int tag)
{
    if (tag != int(ScoreView::Online))
        onlineFetch_.cancel();
    const bool online = tag == int(ScoreView::Online);
    pomble::BtnListClick(scoreState_, tag, cursorInput());
    onlineFailed_ = online && scoreState_.view != ScoreView::Online;
    showScoreView(true);
    PokazListe();
}

void ScorePanel::Zapisz_Wynik(int lastScore, int slot)
{
    WebScoreInput record;
    record.lastScore = lastScore;
    record.levelIndex = game_.position().LevelIndex;
    if (FormUser) {
        record.countryName = FormUser->countryName();
        record.countryCode = FormUser->countryCode();
        record.userName = FormUser->CurrentUserName;
        record.userYear = FormUser->CurrentUserYear;
        record.photo = FormUser->shownPhoto();
    }
    if (const auto proof = game_.proof())
        record.proof = QString::fromStdString(pomble::ProofText(*proof));
    pomble::Zapisz_Wynik(scoreState_.ScoreQualifies, Lista, registry_, slot, game_.position().ColourCount,
                         QDate::currentDate(), record);
}

QImage ScorePanel::scorePicture() const { return renderer_.PokazListe(Lista, scoreState_); }

void ScorePanel::PokazListe() { w_.picture->setPixmap(QPixmap::fromImage(scorePicture())); }

void ScorePanel::setListOneCaption(const QString &caption) { w_.one->setProperty("Caption", caption); }

bool ScorePanel::ScoreFromNet()
{
    if (closed_)
        return false;
    w_.onlineCount->setText(QCoreApplication::translate("TForm1", "Pobieranie listy..."));
    const int level = game_.position().LevelIndex;
    onlineFetch_.start(
        registry_.ScoreServer(), level, ComputerId,
        [this, level](const pomble::FetchedLines &lines) { OnlineReplyArrived(level, lines); });
    return true;
}

void ScorePanel::OnlineReplyArrived(int level, const pomble::FetchedLines &lines)
{
    if (closed_ || scoreState_.view != ScoreView::Online || !scoreState_.fetching)
        return;
    // A new game at another level began meanwhile: those rows are not the ones wanted.
    if (level != game_.position().LevelIndex) {
        ScoreFromNet();
        return;
    }
    bool refilled = false;
    if (lines) {
        // Around the running score as it is now, not as it was when the fetch began.
        const auto result =
            pomble::FillOnlineRows(*lines, game_.score(), komunikaty_.text(3), scoreState_.shown.Rows());
        if (result.LOnline)
            w_.onlineCount->setText(*result.LOnline);
        refilled = result.refilled;
    } else {
        w_.onlineCount->setText(komunikaty_.text(3) + QStringLiteral(" ???"));
    }
    pomble::OnlineRowsArrived(scoreState_, refilled, cursorInput());
    onlineFailed_ = !refilled;
    showScoreView(false);
    PokazListe();
}

void ScorePanel::ImageScoreClick()
{
    const QString code = FormUser ? FormUser->countryCode() : QString();
    UserDialogs::openInBrowser(
        pomble::TopListAddress(registry_.ScoreServer(), code, game_.position().LevelIndex));
}

void ScorePanel::KasujWszystkieWyniki1Click(int slot)
{
    const bool ok =
        UserDialogs::ask(&window_, QStringLiteral("Info"), komunikaty_.text(14), UserDialogs::Buttons::OkNo);
    if (pomble::KasujWszystkieWyniki(ok, Lista, registry_, slot))
        Kursor_Na_Wynik();
}

void ScorePanel::WyborMenuKasuj(int colourCount, int slot)
{
    const bool ok =
        UserDialogs::ask(&window_, QStringLiteral("Info"),
                         ClearLevelQuestion(komunikaty_.text(15), colourCount), UserDialogs::Buttons::OkNo);
    if (pomble::WyborMenuKasuj(colourCount, ok, Lista, registry_, slot))
        Kursor_Na_Wynik();
}

pomble::TWebScoreRecords ScorePanel::storedRecords(int slot)
{
    pomble::TWebScoreRecords records;
    registry_.OpenKey(Registry::PlayerKey(slot), true);
    for (int n : {7, 5, 3}) {
        const QString name = WebScoreRecord::ValueName(n);
        if (!registry_.HasString(name))
            continue;
        const QString value = registry_.ReadString(name);
        (n == 7 ? records.WWWScore7 : n == 5 ? records.WWWScore5 : records.WWWScore3) = value;
        const QString proofName = WebScoreRecord::ProofValueName(n);
        if (registry_.HasString(proofName))
            (n == 7   ? records.WWWProof7
             : n == 5 ? records.WWWProof5
                      : records.WWWProof3) = registry_.ReadString(proofName);
    }
    registry_.CloseKey();
    return records;
}

void ScorePanel::BtnSendScoreClick(int slot)
{
    if (closed_ || sending_)
        return;
    const pomble::TWebScoreRecords records = storedRecords(slot);
    sending_ = true;
    if (FrmSet)
        FrmSet->setSendScoreEnabled(false);
    pomble::SendScores(http_, registry_.ScoreServer(), records, ComputerId,
                       [this](const pomble::SendScoreOutcome &outcome) { sendingEnded(outcome); });
}

void ScorePanel::sendingEnded(const pomble::SendScoreOutcome &outcome)
{
    sending_ = false;
    if (FrmSet)
        FrmSet->setSendScoreEnabled(true);
    if (closed_)
        return;
    switch (outcome.kind) {
    case pomble::SendScoreOutcome::NoRecord:
    case pomble::SendScoreOutcome::RequestFailed:
        UserDialogs::inform(&window_, komunikaty_.text(outcome.caption), komunikaty_.text(outcome.message));
        break;
    case pomble::SendScoreOutcome::ServerError:
        UserDialogs::inform(&window_, QString(), outcome.serverText);
        break;
    case pomble::SendScoreOutcome::Sent:
        if (UserDialogs::ask(&window_, komunikaty_.text(outcome.caption), komunikaty_.text(outcome.message),
                             UserDialogs::Buttons::YesNo))
            ImageScoreClick();
        break;
    }
}

void ScorePanel::BtnDailyClick(std::function<void(std::uint64_t)> deal)
{
    if (closed_ || fetchingDaily_)
        return;
    fetchingDaily_ = true;
    pomble::FetchDailyBoard(http_, registry_.ScoreServer(), game_.position().LevelIndex,
                            [this, deal = std::move(deal)](std::optional<std::uint64_t> seed) {
                                fetchingDaily_ = false;
                                if (closed_)
                                    return;
                                if (seed) {
                                    deal(*seed);
                                    return;
                                }
                                UserDialogs::inform(
                                    &window_, komunikaty_.text(10),
                                    QCoreApplication::translate("ScorePanel",
                                                                "Nie udało się pobrać planszy dnia: serwer "
                                                                "wyników nie odpowiada. Spróbuj ponownie "
                                                                "później."));
                            });
}

} // namespace pomble

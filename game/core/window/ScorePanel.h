#pragma once
// The score list beside the board: the views "ALL", the player's own and "Online", the
// picture they are drawn into, the online count under it, the fetch of the online rows and
// the send of the player's records to the score server.

#include "DailyBoardFetch.h"
#include "HttpClient.h"
#include "ScoreFetch.h"
#include "ScoreListRenderer.h"
#include "ScoreSend.h"
#include "ScoreTable.h"
#include "ShownScores.h"

#include <QImage>
#include <QString>

class QLabel;
class QWidget;

namespace pomble {

class Komunikaty;
class Registry;
class TFormUser;
class TFrmSet;
class TVqPngButton;

class Game;

class ScorePanel {
public:
    struct Widgets {
        TVqPngButton *online = nullptr; // the three view buttons
        TVqPngButton *all = nullptr;
        TVqPngButton *one = nullptr;
        QLabel *picture = nullptr;     // "ImageScore"
        QLabel *onlineCount = nullptr; // "LOnline"
    };

    // window: owner of the questions and messages. The player and settings windows come later.
    ScorePanel(QWidget &window, Widgets widgets, pomble::Game &game, Registry &registry,
               const Komunikaty &messages);

    void setPlayerWindow(TFormUser *window) { FormUser = window; }
    void setSettingsWindow(TFrmSet *window) { FrmSet = window; }
    // The window closes: replies that come after this are dropped.
    void shutDown();

    ScoreTable &table() { return Lista; }
    ScoreListState &state() { return scoreState_; }
    QImage scorePicture() const;
    bool OnlineBusy() const { return onlineFetch_.OnlineBusy(); }
    bool sendingScores() const { return sending_; }
    pomble::HttpClient &httpClient() { return http_; }

    void Kursor_Na_Wynik();
    void BtnListClick(int tag);
    void PokazListe();
    void Zapisz_Wynik(int lastScore, int slot);
    void setListOneCaption(const QString &caption);
    bool ScoreFromNet();
    void ImageScoreClick();
    // The settings window's clearing and sending, for the player in slot.
    void KasujWszystkieWyniki1Click(int slot);
    void WyborMenuKasuj(int colourCount, int slot);
    void BtnSendScoreClick(int slot);
    // The board of the day of the current level: `deal` gets its seed once the server has
    // answered; without an answer the player is told. The board stays playable meanwhile.
    void BtnDailyClick(std::function<void(std::uint64_t)> deal);

private:
    ScoreCursorInput cursorInput();
    // The view buttons; with `label` also the online-count label, which only a press on a
    // view button shows, and which goes with the "Online" view; the line that tells of a
    // failed fetch.
    void showScoreView(bool label);
    void OnlineReplyArrived(int level, const pomble::FetchedLines &lines);
    pomble::TWebScoreRecords storedRecords(int slot);
    void sendingEnded(const pomble::SendScoreOutcome &outcome);

    QWidget &window_;
    Widgets w_;
    pomble::Game &game_;
    Registry &registry_;
    const Komunikaty &komunikaty_;
    TFormUser *FormUser = nullptr;
    TFrmSet *FrmSet = nullptr;
    QString ComputerId;
    ScoreTable Lista;
    ScoreListState scoreState_;
    ScoreListRenderer renderer_;
    // The world-wide rows could not be fetched: a line in the count's place says so until a
    // view button is pressed or the rows come.
    bool onlineFailed_ = false;
    QLabel *onlineFailedLine_ = nullptr; // owned by the window
    pomble::HttpClient http_;
    pomble::OnlineScoreFetch onlineFetch_{http_};
    bool sending_ = false;
    bool fetchingDaily_ = false;
    bool closed_ = false;
};

} // namespace pomble

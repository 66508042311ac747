#pragma once
// The main window: the board, the score, the level, undo and redo buttons. It turns events
// into calls of the game's rules and the rules' state into controls and pixels.

#include "BoardView.h"
#include "FrameClock.h"
#include "Game.h"
#include "Komunikaty.h"
#include "PlayerWindowHost.h"
#include "Registry.h"
#include "SavedGameFiles.h"
#include "ScorePanel.h"
#include "SettingsHost.h"
#include "TSkinContext.h"

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QSpinBox;

namespace pomble {

class PictureLabel;
class TFormInfo;
class TFormUser;
class TFrmSet;
class TVqPngButton;

class BoardSurface;
class ClipBank;
class HiddenGame;
class ScaledFullScreen;

class TForm1 : public QWidget, public pomble::GameHost, public PlayerWindowHost, public SettingsHost {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    pomble::Game &game() { return *game_; }
    pomble::BoardSurface *surface() const { return board_->surface(); }
    pomble::ClipBank &clips() { return *clips_; }

    // Switches the ball set: "WBUDOWANE" or the path of a set file. A missing file changes
    // nothing; an unreadable set throws and the old set stays.
    void WybGrafChange(const QString &name) override;
    // Initialises the drawing surface again over the board frame.
    void restartSurface();
    // Start-up: the board is first drawn 100 ms after this.
    void enableZmienGraf() { ZmienGraf.start(); }

    // The player window, created after the main window at start-up.
    void setPlayerWindow(TFormUser *window);
    void setSettingsWindow(TFrmSet *window);
    void setInfoWindow(TFormInfo *window);
    const ScoreTable &scoreTable() const { return scores_->table(); }
    const ScoreListState &scoreList() const { return scores_->state(); }
    QImage scorePicture() const;
    Komunikaty &messages() { return komunikaty_; }

    // PlayerWindowHost
    int CurrentUser() const override { return CurrentUser_; }
    void setCurrentUser(int slot) override { CurrentUser_ = slot; }
    void WczytajUsera(int slot) override;
    void ZapiszUsera() override;
    // Shows the notices about the registry that came up while the windows were not on screen
    // yet (start-up runs this once they are).
    void showPendingNotices();
    void Restart() override { game_->Restart(); }
    void setLevel(int k) override { game_->BtnLevelClick(k, false); }
    void setListOneCaption(const QString &caption) override;
    void BtnListClick(int tag) override;
    void setGrafikError(bool down) override;
    QString dataFolder() const override { return dataFolder_; }
    Registry &registry() override { return *registry_; }
    void followWindow(const QPoint &topLeft) override;
    void BtnSettingClick() override;
    void returnToMainWindow() override;

    // SettingsHost
    QImage builtInBallStrip() const override;
    void applySkin(const QString &skinName) override;
    void showInfoWindow() override;
    void followSettingsWindow(const QPoint &topLeft) override;

    // Saved games and the board editor.
    QString saveFileName() const;
    void BtnSaveClick();
    void BtnLoadClick();
    void BtnEditClick();
    // The palette button shown down, 0..9.
    int paletteDown() const;
    void setPaletteDown(int b);

    // Score list and the score server.
    void ImageScoreClick();
    // Starts fetching the online rows (or keeps the fetch running for this level); the
    // reply fills the list when it arrives, if the list still waits for it.
    bool ScoreFromNet();
    bool OnlineBusy() const { return scores_->OnlineBusy(); }
    bool sendingScores() const { return scores_->sendingScores(); }
    pomble::HttpClient &httpClient() { return scores_->httpClient(); }
    // Handlers of the settings window's buttons.
    void KasujWszystkieWyniki1Click() override;
    void WyborMenuKasuj(int colourCount) override;
    void BtnSendScoreClick() override;
    void BtnDailyClick() override;
    void BtnUserChangeClick();

    // GameHost
    void setMainWindowEnabled(bool enabled) override;
    void KPlaySound(const std::string &name) override;
    int measuredFrameRate() const override { return clock_.frameRate(); }
    void startVanishTimer() override;
    void restartHintTimer() override;
    void stopHintTimer() override;
    void stateChanged() override;
    void PokazWsp() override;
    void Kursor_Na_Wynik() override;
    bool ScoreQualifies() const override;
    void Zapisz_Wynik(int lastScore) override;
    void PokazListe() override;
    void selectScoreRow(int row) override;
    std::string Komunikat(int slot) const override;

    // Handlers, public so that tests can drive them as the window would.
    void BtnRestartClick();
    void BCofnijClick();
    void BtnNextClick();
    void BtnLevelClick(int k);
    void ZmienGrafTimer();
    void DXTimerTimer();
    void BtnCloseClick();
    void BtnHide2Click() override;
    void BtnFullscreenClick();
    // The window is shown scaled to the whole screen (ScaledFullScreen).
    bool fullScreenShown() const { return !fullScreen_.isNull(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void FormClose();
    // Tells the player, once, of registry values that were of the wrong kind and read as absent.
    void noteWrongKindValues();
    QStringList pendingNotices_;
    void buildComponents();
    void buildGameButtons();
    void buildPlayerAndScoreControls();
    // The corner buttons, the hide button and the pictures a skin may show.
    void buildWindowControls();
    // The board editor's controls and the row and column numbers.
    void buildEditorControls();
    // The palette, the clickable pictures and labels, the buttons' handlers and the timers.
    void connectComponents();
    // The board's mouse events go to the rules.
    void connectBoard();
    void connectButtons();
    // The vanishing, preview and first-drawing timers.
    void setUpTimers();
    TVqPngButton *makeButton(const char *name, QRect geometry, const QString &caption, const QString &hint);
    // A button as the layout has it.
    TVqPngButton *makeButton(const char *name);
    void SpeedButtonMouseDown();
    void updateFrameTimer() { clock_.update(); }
    // Something may change the board: the parked frame timer runs again.
    void wakeFrameTimer() { clock_.wake(); }
    void applyWindowShape();
    // The outlines of the three skinned windows, after their backgrounds may have changed.
    void shapeWindows();
    // The main window's background as it is shown, in window coordinates.
    QImage shownBackground() const;
    // Full screen shows the whole window scaled to the screen (ScaledFullScreen).
    void setFullScreenView(bool on);
    // The window the main window is seen in: itself, or the full-screen view.
    QWidget &shownWindow();
    // Where the other windows open over the main window, in global coordinates.
    QRect shownPlace() const;
    void buildEditor();
    // Tab walks the board (the window itself) and the buttons in the order they are seen.
    void buildTabOrder();
    // The board's cursor, the board's sign that it has the keyboard.
    void showBoardCursor();
    // A player without a stored skin gets the machine's default skin.
    void selectDefaultSkin();
    // Shown once the operation under way is over and the windows are up.
    void queueNotice(const QString &text);

    std::unique_ptr<pomble::Game> game_;
    std::unique_ptr<Registry> registry_;
    TFormUser *FormUser = nullptr;
    int CurrentUser_ = 1;
    int SkinDefaultIndex = 0;
    // "SkinDefaultName", which wins over SkinDefaultIndex while that skin is listed.
    std::optional<QString> skinDefaultName_;
    TFrmSet *FrmSet = nullptr;
    TFormInfo *FormInfo = nullptr;
    Komunikaty komunikaty_;
    pomble::skin::TSkinContext skinContext_;
    std::unique_ptr<ScorePanel> scores_;
    std::unique_ptr<pomble::ClipBank> clips_;
    std::unique_ptr<pomble::HiddenGame> hidden_;
    // The control the keyboard goes back to when the settings window closes; the board when
    // none (the settings opened from the player window).
    QPointer<QWidget> settingsOpener_;
    // Where the window was before full screen, to go back there.
    QPoint windowedPos_;
    QPointer<ScaledFullScreen> fullScreen_;
    QString dataFolder_;
    SavedGameFiles savedGames_;

    // Components, named as the skins name them.
    QWidget *client_ = nullptr;
    PictureLabel *ImageBgn = nullptr;
    std::unique_ptr<BoardView> board_;
    QLabel *Punkty = nullptr;
    QLabel *LRuchVal = nullptr;
    QLabel *LOnline = nullptr;
    QLabel *LGameName = nullptr;
    PictureLabel *ImageStart = nullptr;
    QLabel *ImageQuad = nullptr;
    QLabel *KulkaAnim = nullptr;
    QLabel *ImageScore = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *LWsp = nullptr;
    QFrame *PanelEdit = nullptr;
    std::array<TVqPngButton *, 10> B{};
    TVqPngButton *VqButton1 = nullptr;
    QPlainTextEdit *MemoRuch = nullptr;
    QListWidget *ListBoxRuch = nullptr;
    QSpinBox *EKol = nullptr;
    QSpinBox *ERow = nullptr;
    TVqPngButton *PunktyPanel = nullptr;
    TVqPngButton *SpeedButton1 = nullptr;
    TVqPngButton *BtnRestart = nullptr;
    TVqPngButton *BtnBack = nullptr;
    TVqPngButton *BtnNext = nullptr;
    TVqPngButton *BtnLevel1 = nullptr;
    TVqPngButton *BtnLevel2 = nullptr;
    TVqPngButton *BtnLevel3 = nullptr;
    TVqPngButton *BtnUserChange = nullptr;
    TVqPngButton *BtnSetting = nullptr;
    TVqPngButton *BtnListOnline = nullptr;
    TVqPngButton *BtnListALL = nullptr;
    TVqPngButton *BtnListOne = nullptr;
    TVqPngButton *BtnHide = nullptr;
    TVqPngButton *BtnFullscreen = nullptr;
    TVqPngButton *BtnClose = nullptr;
    TVqPngButton *BtnHide2 = nullptr;
    TVqPngButton *BtnEdit = nullptr;
    TVqPngButton *BtnLoad = nullptr;
    TVqPngButton *BtnSave = nullptr;
    std::array<QLabel *, 21> LKol{};
    std::array<QLabel *, 13> LRow{};
    std::array<bool, 13> rowLabelShown_{}; // by the skin; PokazWsp hides the others

    QTimer TimerZnikaj;
    QTimer TimerPodpowiedz;
    QTimer ZmienGraf;
    FrameClock clock_;
    bool closed_ = false;
};

} // namespace pomble

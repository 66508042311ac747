#pragma once
// The settings window: skin and ball set, sound, the "Problem z Grafiką!" switch, the info
// window, hiding the game, clearing and sending scores, and the board of the day.

#include "ProgramFolders.h"
#include "SettingsHost.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;

namespace pomble {

class PictureLabel;
class TVqPngButton;

class TFrmSet : public QWidget {
    Q_OBJECT
public:
    // Skins and ball sets come from the shipped folder and the player's own.
    explicit TFrmSet(SettingsHost &host, const pomble::ProgramFolders &folders, QWidget *parent = nullptr);

    // Fills the skin and ball-set lists (Komunikaty get their defaults where they live).
    void FormCreate();
    // Lists again what the folders hold now, keeping the chosen skin and ball set.
    void refreshLists();
    // The skin or ball set chosen in the list applied; what went wrong, in the player's
    // words, when it failed. A refused ball set leaves the list on the set in use; a skin that
    // stopped at a fault keeps what it applied before it.
    std::optional<QString> SkinListChange();
    std::optional<QString> BallsListChange();

    // The skins folder that holds the skin name (the player's own before the shipped one).
    QString SkinsFolder(const QString &name) const;
    QComboBox *skinList() const { return SkinList; }
    QComboBox *ballsList() const { return BallsList; }
    // The ball sets by the names a choice is stored under: the file's name, extension included,
    // and "WBUDOWANE" for the built-in set, whatever the list shows ("kulki" for "kulki.png",
    // the built-in set in the player's language).
    QStringList ballSetNames() const;
    QString ballSetName() const; // of the set selected
    bool soundOn() const;
    bool grafikError() const;
    // Off while a send runs, so that one press sends once.
    void setSendScoreEnabled(bool enabled);
    TVqPngButton *sendScoreButton() const { return BtnSendScore; }
    void setGrafikError(bool down);
    // The outline of the background in use.
    void applyWindowShape();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // A button as the layout has it.
    TVqPngButton *makeButton(const char *name);
    void BtnSCloseClick();
    void fillSkinList();
    void fillBallsList();
    void ensureBackground();

    SettingsHost &host_;
    pomble::ProgramFolders folders_;
    int ballsInUse_ = 0; // the list's position of the set drawing now

    PictureLabel *ImageSBgn = nullptr;
    QLabel *SkinScreenShot = nullptr;
    QComboBox *SkinList = nullptr;
    QComboBox *BallsList = nullptr;
    TVqPngButton *BtnSSound = nullptr;
    TVqPngButton *BtnSGrafikError = nullptr;
    TVqPngButton *BtnSSave = nullptr;
    TVqPngButton *BtnSClose = nullptr;
    TVqPngButton *BtnSInfo = nullptr;
    TVqPngButton *BtnSHide = nullptr;
    TVqPngButton *BtnSClearScore7 = nullptr;
    TVqPngButton *BtnSClearScore5 = nullptr;
    TVqPngButton *BtnSClearScore3 = nullptr;
    TVqPngButton *BtnSClearScoreALL = nullptr;
    TVqPngButton *BtnSendScore = nullptr;
    TVqPngButton *BtnDaily = nullptr; // a new game on the board of the day
};

} // namespace pomble

#pragma once
// The player window "Wybierz Gracza": five player slots with name, year of birth, country,
// photo and level, and the button that starts play.

#include "PlayerWindowHost.h"
#include "TUser.h"

#include <QImage>
#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace pomble {

class PictureLabel;
class TVqPngButton;

class TFormUser : public QWidget {
    Q_OBJECT
public:
    explicit TFormUser(PlayerWindowHost &host, QWidget *parent = nullptr);
    ~TFormUser() override;

    // Runs the creation handler: country list, default slots, stored values, last player.
    void FormCreate();
    void GetUserName();
    // The slot buttons show the names held now, typed ones included (a skin may have
    // captioned them).
    void showSlotNames();
    // The outline of the background in use.
    void applyWindowShape();
    void BtnUserChange(int slot);
    void BtnUPlayClick();
    void BtnLevelClick(int k);
    // Picks a new photo from the file at path (the dialog's answer).
    void setPhotoFromFile(const QString &path);
    // Shows exactly level button k (1..3) down.
    void showLevel(int k);

    std::array<TUser, 6> UserSlots; // slots 1..5
    QString CurrentUserName;
    QString CurrentUserYear;

    QString countryName() const;
    QString countryCode() const; // lower case
    int countryIndex() const;
    void selectCountry(int index);
    QImage shownPhoto() const { return photo_; }
    // Shows the player's photo again over whatever picture a skin gave the photo frame.
    void showPhotoAgain();
    TVqPngButton *slotButton(int slot) const { return BtnUser[slot]; }
    QLineEdit *nameField() const { return EUserName; }
    QLineEdit *yearField() const { return EUserYear; }

    static QImage defaultPhoto();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildComponents();
    // Name, year, country and photo.
    void buildPlayerFields();
    void buildLevelAndPlayButtons();
    void EUserNameChange(const QString &text);
    void EUserNameEdited(const QString &text);
    // When the typing of a name ends: says once that the score server will get it spelled
    // otherwise, if it has characters the server cannot take.
    void warnIfNameCannotBeSent();
    void EUserYearChange(const QString &text);
    void UserImageChangeClick();
    void loadPhoto();
    // By the stored alpha-2 code when it agrees with the stored name, else by the name.
    void selectStoredCountry(const QString &name, const QString &code);
    QString photoPath() const;
    void setPhoto(const QImage &photo);

    PlayerWindowHost &host_;
    QImage photo_;
    bool nameTyped_ = false;
    bool nameWarned_ = false;

    PictureLabel *ImageUBgn = nullptr;
    std::array<TVqPngButton *, 6> BtnUser{};
    QLineEdit *EUserName = nullptr;
    QLineEdit *EUserYear = nullptr;
    QComboBox *ECountry = nullptr;
    PictureLabel *UserPhoto = nullptr;
    QLabel *ImagePhoto = nullptr;
    std::array<TVqPngButton *, 4> BtnULevel{};
    TVqPngButton *BtnUPlay = nullptr;
    TVqPngButton *BtnUSetting = nullptr;
    TVqPngButton *BtnUClose = nullptr;
};

} // namespace pomble

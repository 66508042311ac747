#include "TFormUser.h"

#include "ErrorReportingApplication.h"

#include "CodePageText.h"
#include "CountryList.h"
#include "DamagedFile.h"
#include "DesignedButton.h"
#include "FlagIcon.h"
#include "PictureLabel.h"
#include "PlayerPhoto.h"
#include "PngToRgn.h"
#include "ProgramTranslation.h"
#include "Registry.h"
#include "ScreenPicture.h"
#include "TVqPngButton.h"
#include "TabOrder.h"
#include "UserDialogs.h"
#include "WholeFileWrite.h"
#include "WindowDrag.h"
#include "WindowLayout.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <stdexcept>

namespace pomble {

namespace {

using pomble::layout::LayoutFont;
using pomble::layout::PlayerWindowLayout;
using pomble::layout::TLayoutItem;

// A button as the layout has it; the window's buttons are all designed ones.
TVqPngButton *makeButton(QWidget *window, const QString &name)
{
    const TLayoutItem &item = PlayerWindowLayout.Item(name.toLatin1().constData());
    auto *b = makeDesignedButton(window, name, QStringLiteral(":/skin/user/") + name, item.Rect,
                                 PlayerWindowLayout.Caption(item), PlayerWindowLayout.Hint(item));
    b->setFont(LayoutFont(item, b->font()));
    if (item.Kind == pomble::layout::TLayoutKind::SpeedButton)
        b->setButtonStyle(TVqPngButton::btSpeed);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Whole or not at all, and never through a link planted in the data folder.
void writeWhole(const QString &path, const QByteArray &bytes)
{
    QString why;
    if (!WholeFileWrite::write(path, bytes, &why))
        throw std::runtime_error(
            QCoreApplication::translate("TFormUser", "Nie można zapisać zdjęcia „%1”: %2")
                .arg(QDir::toNativeSeparators(path), why)
                .toStdString());
}

} // namespace

TFormUser::TFormUser(PlayerWindowHost &host, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), host_(host)
{
    setObjectName(QStringLiteral("FormUser"));
    setWindowTitle(QCoreApplication::translate("TFormUser", "Wybierz Gracza"));
    resize(1024, 768);
    buildComponents();
}

TFormUser::~TFormUser()
{
    // The name field loses the focus while the window goes: its signals must not reach a
    // window that is half gone.
    disconnect(EUserName, nullptr, this, nullptr);
}

void TFormUser::buildComponents()
{
    ImageUBgn = new PictureLabel(this);
    ImageUBgn->setObjectName(QStringLiteral("ImageUBgn"));
    ImageUBgn->setGeometry(PlayerWindowLayout.Item("ImageUBgn").Rect);
    // Shaped by each skin, and shown at start, as the main window is.
    ImageUBgn->setReadAhead(true);
    ImageUBgn->setPictureSource([](qreal deviceRatio) {
        return pomble::ImageForScreen(pomble::LocalisedPicture(QStringLiteral(":/skin/user/ImageUBgn.png")),
                                      deviceRatio);
    });
    ImageUBgn->setScaledContents(true);
    ImageUBgn->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (int i = 1; i <= 5; ++i) {
        auto *b = makeButton(this, QStringLiteral("BtnUser%1").arg(i));
        b->setTag(i);
        b->setFontColor(QColor(20, 40, 110));
        connect(b, &TVqPngButton::OnClick, this, ReportingSlot([this, i] { BtnUserChange(i); }));
        BtnUser[i] = b;
    }
    BtnUser[1]->setProperty("Down", true);
    buildPlayerFields();
    buildLevelAndPlayButtons();
}

void TFormUser::buildPlayerFields()
{
    EUserName = new QLineEdit(this);
    EUserName->setObjectName(QStringLiteral("EUserName"));
    EUserName->setGeometry(PlayerWindowLayout.Item("EUserName").Rect);
    EUserName->setMaxLength(30);
    EUserYear = new QLineEdit(this);
    EUserYear->setObjectName(QStringLiteral("EUserYear"));
    EUserYear->setGeometry(PlayerWindowLayout.Item("EUserYear").Rect);
    EUserYear->setMaxLength(4);
    for (QLineEdit *e : {EUserName, EUserYear}) {
        e->setFont(LayoutFont(PlayerWindowLayout.Item("EUserName"), e->font()));
        e->setFrame(false);
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, Qt::transparent);
        pal.setColor(QPalette::Text, QColor(0x14, 0x2a, 0x6e));
        e->setPalette(pal);
    }
    EUserName->setProperty("skinKind", QStringLiteral("edit"));
    EUserYear->setProperty("skinKind", QStringLiteral("edit"));
    connect(EUserName, &QLineEdit::textChanged, this, &TFormUser::EUserNameChange);
    connect(EUserName, &QLineEdit::textEdited, this, &TFormUser::EUserNameEdited);
    connect(EUserName, &QLineEdit::editingFinished, this, &TFormUser::warnIfNameCannotBeSent);
    connect(EUserYear, &QLineEdit::textChanged, this, &TFormUser::EUserYearChange);

    ECountry = new QComboBox(this);
    ECountry->setObjectName(QStringLiteral("ECountry"));
    ECountry->setGeometry(PlayerWindowLayout.Item("ECountry").Rect);
    ECountry->setEditable(false);
    ECountry->setProperty("skinKind", QStringLiteral("extCombo"));
    ECountry->setIconSize(QSize(pomble::FlagWidth, pomble::FlagHeight));
    ECountry->setFont(LayoutFont(PlayerWindowLayout.Item("ECountry"), ECountry->font()));

    UserPhoto = new PictureLabel(this);
    UserPhoto->setObjectName(QStringLiteral("UserPhoto"));
    UserPhoto->setGeometry(PlayerWindowLayout.Item("UserPhoto").Rect);
    UserPhoto->setScaledContents(true);
    UserPhoto->setCursor(Qt::PointingHandCursor);
    // A button for the keyboard too: Tab stops on it and Space opens the photo dialog.
    UserPhoto->setFocusPolicy(Qt::TabFocus);
    UserPhoto->setFocusRing(true);
    UserPhoto->installEventFilter(this);
    ImagePhoto = new QLabel(this);
    ImagePhoto->setObjectName(QStringLiteral("ImagePhoto"));
    ImagePhoto->setProperty("skinKind", QStringLiteral("picture"));
    ImagePhoto->setGeometry(PlayerWindowLayout.Item("ImagePhoto").Rect);
    ImagePhoto->setPixmap(QPixmap::fromImage(defaultPhoto()));
    ImagePhoto->hide();
}

void TFormUser::buildLevelAndPlayButtons()
{
    for (int k = 1; k <= 3; ++k) {
        auto *b = makeButton(this, QStringLiteral("BtnULevel%1").arg(k));
        b->setTag(k);
        connect(b, &TVqPngButton::OnClick, this, ReportingSlot([this, k] { BtnLevelClick(k); }));
        BtnULevel[k] = b;
    }
    showLevel(2);

    BtnUPlay = makeButton(this, QStringLiteral("BtnUPlay"));
    BtnUSetting = makeButton(this, QStringLiteral("BtnUSetting"));
    BtnUClose = makeButton(this, QStringLiteral("BtnUClose"));
    connect(BtnUPlay, &TVqPngButton::OnClick, this, ReportingSlot([this] { BtnUPlayClick(); }));
    connect(BtnUClose, &TVqPngButton::OnClick, this, ReportingSlot([this] { BtnUPlayClick(); }));
    connect(BtnUSetting, &TVqPngButton::OnClick, this, [this] {
        host_.BtnSettingClick();
        hide();
    });

    // As seen: the close button at the top, the players, the photo, their fields and level, then the
    // bottom row. The name takes the keyboard when the window opens.
    setTabOrderOf({BtnUClose, BtnUser[1], BtnUser[2], BtnUser[3], BtnUser[4], BtnUser[5], UserPhoto,
                   EUserName, EUserYear, ECountry, BtnULevel[1], BtnULevel[2], BtnULevel[3], BtnUSetting,
                   BtnUPlay});
    EUserName->setFocus();
}

QImage TFormUser::defaultPhoto() { return QImage(QStringLiteral(":/players/default-photo.jpg")); }

void TFormUser::FormCreate()
{
    const auto &countries = pomble::CountryList();
    ECountry->clear();
    for (int i = 0; i < int(countries.size()); ++i)
        ECountry->addItem(pomble::flagIcon(i), countries[std::size_t(i)].Name);
    ECountry->setCurrentIndex(pomble::DefaultCountryIndex());

    for (int i = 1; i <= 5; ++i)
        UserSlots[std::size_t(i)] = {QStringLiteral("Player%1").arg(i), QStringLiteral("1980")};
    UserSlots[5] = {QCoreApplication::translate("TFormUser", "Gość"), QStringLiteral("---")};

    Registry &reg = host_.registry();
    if (reg.OpenKey(Registry::MainKey, false)) {
        if (reg.HasInteger(QStringLiteral("GrafikError"))) {
            host_.setGrafikError(reg.ReadBool(QStringLiteral("GrafikError")));
            selectStoredCountry(reg.ReadString(QStringLiteral("ECountry")),
                                reg.ReadString(QStringLiteral("ECountryCode")));
        }
        reg.CloseKey();
    }
    GetUserName();

    int last = 1;
    if (reg.OpenKey(Registry::MainKey, false)) {
        if (reg.HasInteger(QStringLiteral("LastUser")))
            last = reg.ReadInteger(QStringLiteral("LastUser"));
        reg.CloseKey();
    }
    // Only slots 1..4 are ever written; anything else selects the first player.
    if (last < 1 || last > 4)
        last = 1;
    BtnUserChange(last);
}

void TFormUser::selectStoredCountry(const QString &name, const QString &code)
{
    // The list has two rows named "Korea" and two "Congo": the code tells them apart. It
    // counts only while it agrees with the name, which a game writing no code may change.
    const auto &countries = pomble::CountryList();
    if (!code.isEmpty()) {
        for (int i = 0; i < int(countries.size()); ++i) {
            const pomble::TCountry &c = countries[std::size_t(i)];
            if (c.Alpha2.compare(code, Qt::CaseInsensitive) == 0 && c.Name == name) {
                ECountry->setCurrentIndex(i);
                return;
            }
        }
    }
    int found = ECountry->findText(name, Qt::MatchExactly);
    if (found < 0)
        found = ECountry->findText(name, Qt::MatchFixedString); // case-blind
    if (found >= 0)
        ECountry->setCurrentIndex(found);
}

void TFormUser::GetUserName()
{
    Registry &reg = host_.registry();
    if (!reg.OpenKey(Registry::MainKey, false))
        return;
    if (reg.HasString(QStringLiteral("User1Name"))) {
        for (int i = 1; i <= 4; ++i) {
            try {
                UserSlots[std::size_t(i)].name = reg.ReadString(QStringLiteral("User%1Name").arg(i));
                UserSlots[std::size_t(i)].year = reg.ReadString(QStringLiteral("User%1Year").arg(i));
                BtnUser[i]->setProperty("Caption", UserSlots[std::size_t(i)].name);
            } catch (const std::exception &) {
                // A value of the wrong kind spoils only its own slot.
            }
        }
    }
    reg.CloseKey();
}

void TFormUser::applyWindowShape()
{
    pomble::ShapeWindow(*this, ImageUBgn->picture().toImage(), ImageUBgn->size());
}

void TFormUser::showSlotNames()
{
    for (int i = 1; i <= 4; ++i)
        BtnUser[i]->setProperty("Caption", UserSlots[std::size_t(i)].name);
}

void TFormUser::BtnUserChange(int slot)
{
    nameTyped_ = false;
    nameWarned_ = false;
    Registry &reg = host_.registry();
    reg.OpenKey(Registry::MainKey, true);
    for (int i = 1; i <= 4; ++i) {
        reg.WriteString(QStringLiteral("User%1Name").arg(i), UserSlots[std::size_t(i)].name);
        reg.WriteString(QStringLiteral("User%1Year").arg(i), UserSlots[std::size_t(i)].year);
    }
    reg.CloseKey();

    host_.setCurrentUser(slot);
    if (slot <= 4)
        host_.WczytajUsera(slot);
    else
        host_.Restart();
    for (int i = 1; i <= 5; ++i)
        BtnUser[i]->setProperty("Down", i == slot);
    host_.Kursor_Na_Wynik();

    CurrentUserName = UserSlots[std::size_t(slot)].name;
    CurrentUserYear = slot <= 4 ? UserSlots[std::size_t(slot)].year : QStringLiteral("-");
    loadPhoto();

    EUserName->setText(CurrentUserName);
    EUserYear->setText(CurrentUserYear);
    host_.setListOneCaption(CurrentUserName);
}

void TFormUser::EUserNameChange(const QString &text)
{
    const int slot = host_.CurrentUser();
    if (slot < 1 || slot > 5)
        return;
    BtnUser[slot]->setProperty("Caption", text);
    UserSlots[std::size_t(slot)].name = text;
    CurrentUserName = text;
}

void TFormUser::EUserNameEdited(const QString &text)
{
    nameTyped_ = true;
    if (pomble::FitsCodePage(text))
        nameWarned_ = false; // a name typed anew may warn again
}

void TFormUser::warnIfNameCannotBeSent()
{
    if (!nameTyped_ || nameWarned_ || pomble::FitsCodePage(CurrentUserName))
        return;
    nameWarned_ = true;
    UserDialogs::inform(this, QStringLiteral("Info"),
                        QCoreApplication::translate(
                            "TFormUser", "Serwer wyników nie zna niektórych znaków nazwy „%1”: na Top Listę "
                                         "Internetową zostanie ona wysłana jako „%2”.")
                            .arg(CurrentUserName, pomble::AsSentToServer(CurrentUserName)));
}

void TFormUser::EUserYearChange(const QString &text)
{
    const int slot = host_.CurrentUser();
    if (slot >= 1 && slot <= 5)
        UserSlots[std::size_t(slot)].year = text;
}

void TFormUser::BtnLevelClick(int k)
{
    host_.setLevel(k);
    host_.Restart();
    host_.ZapiszUsera();
}

void TFormUser::showLevel(int k)
{
    for (int i = 1; i <= 3; ++i)
        BtnULevel[i]->setProperty("Down", i == k);
}

void TFormUser::BtnUPlayClick()
{
    warnIfNameCannotBeSent();
    host_.setListOneCaption(CurrentUserName);
    host_.BtnListClick(3);
    if (host_.CurrentUser() < 5)
        host_.WczytajUsera(host_.CurrentUser());
    hide();
    host_.returnToMainWindow();
    host_.PokazListe();
}

QString TFormUser::photoPath() const
{
    return host_.dataFolder() + QStringLiteral("Users/%1.jpg").arg(host_.CurrentUser());
}

void TFormUser::setPhoto(const QImage &photo)
{
    photo_ = photo;
    UserPhoto->setPixmap(QPixmap::fromImage(photo));
}

void TFormUser::showPhotoAgain()
{
    if (!photo_.isNull())
        UserPhoto->setPixmap(QPixmap::fromImage(photo_));
}

void TFormUser::loadPhoto()
{
    const QString path = photoPath();
    QImage photo(path);
    if (!photo.isNull()) {
        setPhoto(photo);
        return;
    }
    // An unreadable photo is kept aside rather than overwritten by the default one.
    const bool keptInPlace = QFile::exists(path) && MoveDamagedFileAside(path).isEmpty();
    QFile source(QStringLiteral(":/players/default-photo.jpg"));
    if (!keptInPlace && source.open(QIODevice::ReadOnly)) {
        try {
            writeWhole(path, source.readAll());
        } catch (const std::exception &) {
            // Without a writable data folder the default photo is still shown.
        }
    }
    setPhoto(defaultPhoto());
}

void TFormUser::UserImageChangeClick()
{
    if (host_.CurrentUser() > 4)
        return;
    const QString file =
        UserDialogs::chooseFile(this, QCoreApplication::translate("TFormUser", "Wybierz zdjęcie"),
                                QStringLiteral("JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)"));
    if (!file.isEmpty())
        setPhotoFromFile(file);
}

void TFormUser::setPhotoFromFile(const QString &path)
{
    const QImage photo = ReadJpegPhoto(path);
    if (photo.isNull())
        throw std::runtime_error(QCoreApplication::translate("TFormUser", "Plik „%1” nie jest zdjęciem JPEG.")
                                     .arg(QDir::toNativeSeparators(path))
                                     .toStdString());
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QCoreApplication::translate("TFormUser", "Nie można odczytać pliku „%1”.")
                                     .arg(QDir::toNativeSeparators(path))
                                     .toStdString());
    writeWhole(photoPath(), f.readAll());
    setPhoto(photo);
}

QString TFormUser::countryName() const { return ECountry->currentText(); }

int TFormUser::countryIndex() const { return ECountry->currentIndex(); }

void TFormUser::selectCountry(int index) { ECountry->setCurrentIndex(index); }

QString TFormUser::countryCode() const
{
    const auto &countries = pomble::CountryList();
    const int i = ECountry->currentIndex();
    return i >= 0 && i < int(countries.size()) ? countries[std::size_t(i)].Alpha2.toLower() : QString();
}

bool TFormUser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == UserPhoto && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        UserImageChangeClick();
        return true;
    }
    if (watched == UserPhoto && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Space && !key->isAutoRepeat() && key->modifiers() == Qt::NoModifier) {
            UserImageChangeClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFormUser::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The style draws the focus of its fields and lists from the start, not after the first Tab.
    setAttribute(Qt::WA_KeyboardFocusChange);
    applyWindowShape();
    host_.PokazListe();
}

void TFormUser::keyPressEvent(QKeyEvent *event)
{
    // Enter is "Graj!" wherever the keyboard is in the window.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && BtnUPlay->isEnabled()) {
        BtnUPlayClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFormUser::mousePressEvent(QMouseEvent *event) { pomble::backgroundPress(*event); }

void TFormUser::mouseMoveEvent(QMouseEvent *event)
{
    if (pomble::backgroundMove(*this, *event))
        host_.followWindow(pos());
}

} // namespace pomble

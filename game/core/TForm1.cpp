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

namespace {

const QString ProgramVersion = QStringLiteral("3.0");

QFont captionFont()
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(16);
    f.setBold(true);
    f.setItalic(true);
    return f;
}

QLabel *makeLabel(QWidget *parent, const char *name, QRect geometry, const QString &text = {})
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

PictureLabel *makePicture(QWidget *parent, const char *name, QRect geometry)
{
    auto *l = new PictureLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setScaledContents(true);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

QFont comicFont(int pixels, bool bold)
{
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QImage glyph(const char *name, const char *state)
{
    return QImage(QStringLiteral(":/skin/main/%1_%2.png").arg(QLatin1String(name), QLatin1String(state)));
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint)
    , renderer_([](const QString &code) { return pomble::flagFor(code); })
{
    setObjectName(QStringLiteral("Form1"));
    setMinimumSize(640, 480);
    resize(1024, 768);
    setFocusPolicy(Qt::StrongFocus);
    clips_ = std::make_unique<pomble::ClipBank>();
    for (const char *clip : {"SoundClick", "SoundZnik", "SoundClap"})
        clips_->addClip(QString::fromLatin1(clip), QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(clip)));
    buildComponents();
    game_ = std::make_unique<pomble::Game>(*this, *DXDraw);
    game_->onEditorRelease = [this](int column, int row) {
        const int b = paletteDown();
        game_->editCell(column, row, b, b == 9);
    };
    FormCreate();
}

TForm1::~TForm1()
{
    pomble::skin::UsunCzcionkeSkorki(skinContext_);
}

TVqPngButton *TForm1::makeButton(const char *name, QRect geometry, const QString &caption,
                                 const QString &hint)
{
    auto *b = new TVqPngButton(client_);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setProperty("ButtonStyle", QStringLiteral("btNormal"));
    // The pictures carry the whole look, pressed state included: no platform edge around them.
    b->setProperty("Border", false);
    b->setProperty("GlyphUp", glyph(name, "GlyphUp"));
    b->setProperty("GlyphDown", glyph(name, "GlyphDown"));
    b->setProperty("GlyphOver", glyph(name, "GlyphOver"));
    b->setProperty("GlyphDisable", glyph(name, "GlyphDisable"));
    b->setFont(captionFont());
    b->setProperty("FontColor", QColor(Qt::blue));
    if (!caption.isEmpty()) {
        b->setProperty("Caption", caption);
        b->setProperty("TextPosition", QStringLiteral("tpOnGlyph"));
    }
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

void TForm1::buildComponents()
{
    // Everything sits on one 1024 x 768 client, which full screen centres on the display.
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setGeometry(0, 0, 1024, 768);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    client_->setAutoFillBackground(false);
    ImageBgn = makePicture(client_, "ImageBgn", QRect(0, 0, 1024, 768));
    ImageBgn->setPixmap(QPixmap(QStringLiteral(":/skin/main/ImageBgn.png")));

    Board = new QFrame(client_);
    Board->setObjectName(QStringLiteral("Board"));
    Board->setProperty("skinKind", QStringLiteral("bevel"));
    Board->setGeometry(225, 105, 787, 532);
    Board->hide();

    DXDraw = new pomble::BoardSurface(client_);
    DXDraw->setObjectName(QStringLiteral("DXDraw"));
    DXDraw->setLinePicture(QImage(QStringLiteral(":/sprites/linia.bmp")));
    DXDraw->setPlaceholder(QImage(QStringLiteral(":/sprites/placeholder.png")));
    DXDraw->hide();
    connect(DXDraw, &pomble::BoardSurface::mousePressed, this,
            [this](Qt::MouseButton, QPoint) { SpeedButtonMouseDown(); });
    connect(DXDraw, &pomble::BoardSurface::mouseMoved, this, [this](Qt::MouseButtons, QPoint p) {
        wakeFrameTimer();
        game_->DXDrawMouseMove(p.x(), p.y());
    });
    connect(DXDraw, &pomble::BoardSurface::mouseReleased, this, [this](Qt::MouseButton b, QPoint p) {
        wakeFrameTimer();
        const auto button = b == Qt::LeftButton    ? pomble::MouseButton::Left
                            : b == Qt::RightButton ? pomble::MouseButton::Right
                                                   : pomble::MouseButton::Middle;
        game_->DXDrawMouseUp(button, p.x(), p.y());
    });

    Punkty = makeLabel(client_, "Punkty", QRect(64, 165, 93, 29), QStringLiteral("0"));
    Punkty->setFont(comicFont(19, true));
    LRuchVal = makeLabel(client_, "LRuchVal", QRect(307, 70, 49, 25), QStringLiteral("???"));
    LRuchVal->setFont(comicFont(21, true));
    QPalette blackText = LRuchVal->palette();
    blackText.setColor(QPalette::WindowText, Qt::black);
    LRuchVal->setPalette(blackText);
    for (QLabel *l : {Punkty, LRuchVal})
        l->setProperty("skinKind", QStringLiteral("styledLabel"));

    PunktyPanel = makeButton("PunktyPanel", QRect(6, 64, 147, 33), {}, {});
    SpeedButton1 = makeButton("SpeedButton1", QRect(6, 416, 147, 33), {}, {});
    SpeedButton1->setEnabled(false);

    BtnRestart = makeButton("BtnRestart", QRect(524, 655, 173, 100), QStringLiteral("Restart"),
                            QStringLiteral("Gram od nowa !"));
    BtnBack = makeButton("BtnBack", QRect(692, 65, 161, 38), QStringLiteral("<<<"), QStringLiteral("Cofnij Ruch!"));
    BtnNext = makeButton("BtnNext", QRect(860, 65, 107, 37), QStringLiteral(">>>"), QStringLiteral("Ponów Ruch!"));
    BtnBack->setEnabled(false);
    BtnNext->setEnabled(false);

    BtnLevel3 = makeButton("BtnLevel3", QRect(46, 700, 31, 30), {}, QStringLiteral("Poziom dla Dzieci (3 kolory Kulek)"));
    BtnLevel2 = makeButton("BtnLevel2", QRect(83, 700, 34, 31), {}, QStringLiteral("Poziom Średni (5 kolorów kulek)"));
    BtnLevel1 = makeButton("BtnLevel1", QRect(123, 700, 31, 30), {}, QStringLiteral("Poziom Normalny (7 kolorów kulek)"));
    for (TVqPngButton *b : {BtnLevel1, BtnLevel2, BtnLevel3}) {
        b->setProperty("ButtonStyle", QStringLiteral("btSpeed"));
        b->setCursor(Qt::PointingHandCursor);
    }
    BtnLevel2->setProperty("Down", true);

    BtnUserChange = makeButton("BtnUserChange", QRect(279, 660, 148, 94), QStringLiteral("Zmień Gracza"),
                               QStringLiteral("Teraz Ty zagraj"));
    BtnUserChange->setProperty("FontColor", QColor(Qt::black));
    BtnSetting = makeButton("BtnSetting", QRect(20, 571, 168, 51), QStringLiteral("Ustawienia"),
                            QStringLiteral("Zmień ustawienia gry"));

    BtnListOnline = makeButton("BtnListOnline", QRect(10, 260, 61, 21), QStringLiteral("Online"),
                               QStringLiteral("Zobacz liste wyników wszystkich graczy na świecie!"));
    BtnListALL = makeButton("BtnListALL", QRect(76, 260, 61, 21), QStringLiteral("ALL"),
                            QStringLiteral("Po naciśnięciu tego klawisza na liście wyników bedziesz widział wyniki wszystkich graczy z Twojego komputera."));
    BtnListOne = makeButton("BtnListOne", QRect(142, 260, 74, 21), QStringLiteral("One"),
                            QStringLiteral("Po naciśnięciu tego klawisza na liście wyników bedziesz widział tylko swoje wyniki."));
    int tag = 1;
    for (TVqPngButton *b : {BtnListOnline, BtnListALL, BtnListOne}) {
        b->setProperty("ButtonStyle", QStringLiteral("btSpeed"));
        b->setProperty("Tag", tag++);
    }
    BtnListOne->setProperty("Down", true);

    ImageScore = makePicture(client_, "ImageScore", QRect(13, 300, 190, 230));
    ImageScore->setToolTip(QStringLiteral("Kliknij aby zobaczyć miedzynarodową listę wyników"));
    LOnline = makeLabel(client_, "LOnline", QRect(16, 535, 141, 19), QStringLiteral("Liczba osób Online: 1"));
    LOnline->setProperty("skinKind", QStringLiteral("styledLabel"));
    LOnline->hide();

    BtnHide = makeButton("BtnHide", QRect(881, 16, 34, 35), {}, QStringLiteral("Schowaj się bo idzie szef !"));
    BtnFullscreen = makeButton("BtnFullscreen", QRect(923, 16, 36, 35), {}, QStringLiteral("Obraz na całym ekranie"));
    BtnFullscreen->setProperty("ButtonStyle", QStringLiteral("btSpeed"));
    BtnClose = makeButton("BtnClose", QRect(969, 16, 33, 35), {}, QStringLiteral("Wyłącz gre :-("));
    for (TVqPngButton *b : {BtnHide, BtnFullscreen, BtnClose})
        b->setCursor(Qt::PointingHandCursor);
    BtnHide2 = makeButton("BtnHide2", QRect(762, 622, 234, 118), QStringLiteral("Schowaj"),
                          QStringLiteral("Schowaj się bo idzie szef !"));

    LGameName = makeLabel(client_, "LGameName", QRect(455, 70, 92, 15), QStringLiteral("Super POMBLER"));
    LGameName->hide();
    ImageStart = makePicture(client_, "ImageStart", QRect(326, 648, 405, 45));
    ImageStart->setPixmap(QPixmap(QStringLiteral(":/balls/builtin.png")));
    ImageStart->hide();
    ImageQuad = makePicture(client_, "ImageQuad", QRect(304, 648, 58, 59));
    ImageQuad->hide();
    KulkaAnim = makeLabel(client_, "KulkaAnim", QRect(208, 64, 10, 0));
    KulkaAnim->hide();

    BtnEdit = makeButton("BtnEdit", QRect(923, 184, 42, 36), QStringLiteral("Edit"), {});
    BtnLoad = makeButton("BtnLoad", QRect(807, 184, 42, 36), QStringLiteral("Load"), {});
    BtnSave = makeButton("BtnSave", QRect(853, 184, 42, 36), QStringLiteral("Save"), {});
    BtnEdit->setProperty("ButtonStyle", QStringLiteral("btSpeed"));
    for (TVqPngButton *b : {BtnEdit, BtnLoad, BtnSave})
        b->hide();
    PanelEdit = new QFrame(client_);
    PanelEdit->setObjectName(QStringLiteral("PanelEdit"));
    PanelEdit->setGeometry(806, 226, 177, 65);
    PanelEdit->hide();

    MemoRuch = new QPlainTextEdit(client_);
    MemoRuch->setObjectName(QStringLiteral("MemoRuch"));
    MemoRuch->setGeometry(806, 297, 145, 73);
    MemoRuch->hide();
    ListBoxRuch = new QListWidget(client_);
    ListBoxRuch->setObjectName(QStringLiteral("ListBoxRuch"));
    ListBoxRuch->setGeometry(806, 395, 129, 49);
    ListBoxRuch->hide();
    EKol = new QSpinBox(client_);
    EKol->setObjectName(QStringLiteral("EKol"));
    EKol->setRange(3, 20);
    EKol->setValue(18);
    EKol->move(878, 456);
    EKol->hide();
    ERow = new QSpinBox(client_);
    ERow->setObjectName(QStringLiteral("ERow"));
    ERow->setRange(3, 12);
    ERow->setValue(12);
    ERow->move(878, 480);
    ERow->hide();
    Label1 = makeLabel(client_, "Label1", QRect(806, 504, 60, 15), QStringLiteral("Kolumn:"));
    Label2 = makeLabel(client_, "Label2", QRect(806, 525, 60, 15), QStringLiteral("Wierszy:"));
    LWsp = makeLabel(client_, "LWsp", QRect(808, 546, 80, 15), QStringLiteral("Pozycja: "));
    for (QLabel *l : {LGameName, Label1, Label2, LWsp}) {
        l->setProperty("skinKind", QStringLiteral("label"));
        l->hide();
    }
    for (int c = 1; c <= 20; ++c) {
        LKol[c] = makeLabel(client_, QStringLiteral("LKol%1").arg(c).toLatin1().constData(),
                            QRect(225 + (c - 1) * 43 + 14, 90, 20, 14), QString::number(c));
        LKol[c]->hide();
    }
    for (int r = 1; r <= 12; ++r) {
        LRow[r] = makeLabel(client_, QStringLiteral("LRow%1").arg(r).toLatin1().constData(),
                            QRect(205, 105 + (r - 1) * 43 + 14, 18, 14), QString::number(r));
        LRow[r]->hide();
    }

    buildEditor();
    ImageScore->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    ImageScore->setCursor(Qt::PointingHandCursor);
    ImageScore->installEventFilter(this);
    for (int r = 7; r <= 11; ++r) {
        LRow[r]->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        LRow[r]->installEventFilter(this);
    }
    connect(BtnEdit, &TVqPngButton::OnClick, this, &TForm1::BtnEditClick);
    connect(BtnLoad, &TVqPngButton::OnClick, this, &TForm1::BtnLoadClick);
    connect(BtnSave, &TVqPngButton::OnClick, this, &TForm1::BtnSaveClick);
    connect(BtnUserChange, &TVqPngButton::OnClick, this, &TForm1::BtnUserChangeClick);
    connect(BtnSetting, &TVqPngButton::OnClick, this, &TForm1::BtnSettingClick);
    connect(BtnRestart, &TVqPngButton::OnClick, this, &TForm1::BtnRestartClick);
    connect(BtnBack, &TVqPngButton::OnClick, this, &TForm1::BCofnijClick);
    connect(BtnNext, &TVqPngButton::OnClick, this, &TForm1::BtnNextClick);
    connect(BtnLevel1, &TVqPngButton::OnClick, this, [this] { BtnLevelClick(1); });
    connect(BtnLevel2, &TVqPngButton::OnClick, this, [this] { BtnLevelClick(2); });
    connect(BtnLevel3, &TVqPngButton::OnClick, this, [this] { BtnLevelClick(3); });
    connect(BtnClose, &TVqPngButton::OnClick, this, &TForm1::BtnCloseClick);
    connect(BtnFullscreen, &TVqPngButton::OnClick, this, &TForm1::BtnFullscreenClick);
    connect(BtnHide, &TVqPngButton::OnClick, this, &TForm1::BtnHide2Click);
    connect(BtnHide2, &TVqPngButton::OnClick, this, &TForm1::BtnHide2Click);
    for (TVqPngButton *b : {BtnRestart, BtnBack, BtnNext, BtnLoad, BtnSave})
        connect(b, &TVqPngButton::OnMouseDown, this, [this] { SpeedButtonMouseDown(); });
    for (TVqPngButton *b : {BtnListOnline, BtnListALL, BtnListOne})
        connect(b, &TVqPngButton::OnClick, this, [this, b] { BtnListClick(b->property("Tag").toInt()); });

    TimerZnikaj.setSingleShot(true);
    TimerZnikaj.setInterval(10);
    connect(&TimerZnikaj, &QTimer::timeout, this, [this] {
        wakeFrameTimer();
        game_->TimerZnikajTimer();
    });
    TimerPodpowiedz.setInterval(1500);
    connect(&TimerPodpowiedz, &QTimer::timeout, this, [this] {
        if (game_->HoverCol >= 0)
            wakeFrameTimer();
        game_->TimerPodpowiedzTimer();
    });
    DXTimer.setInterval(20);
    connect(&DXTimer, &QTimer::timeout, this, &TForm1::DXTimerTimer);
    ZmienGraf.setSingleShot(true);
    ZmienGraf.setInterval(100);
    connect(&ZmienGraf, &QTimer::timeout, this, &TForm1::ZmienGrafTimer);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] { updateFrameTimer(); });
}

void TForm1::FormCreate()
{
    dataFolder_ = DataFolder();
    registry_ = std::make_unique<Registry>();
    if (registry_->TakeDamagedNotice()) {
        const QString aside = registry_->DamagedFilePath();
        QTimer::singleShot(0, this, [aside] {
            ErrorReportingApplication::reportError(
                QStringLiteral("Plik z ustawieniami i wynikami gry był uszkodzony. Został zachowany jako „%1”, "
                               "a gra zaczyna bez zapisanych ustawień.").arg(QDir::toNativeSeparators(aside)));
        });
    }
    // The built-in set cannot fail to load: it is compiled into the program.
    if (auto pictures = pomble::loadBallSet(QStringLiteral("WBUDOWANE"), ImageStart->pixmap().toImage()))
        BallPictures = *pictures;
    game_->ZrobPlansze(true);
    setWindowTitle(LGameName->text() + QStringLiteral(" V") + ProgramVersion);
    scoreState_.highlightedRow = 9;
    ComputerId = ComputerId::GetMAC();
    SkinDefaultIndex = 0;
    TimerPodpowiedz.start();
    stateChanged();
}

void TForm1::FormClose()
{
    if (closed_)
        return;
    closed_ = true;
    pomble::HttpClient::abandonAll();
    DXTimer.stop();
    surfaceUp_ = false;
    DXDraw->close();
    ZapiszUsera();
    if (FormUser) {
        Registry &reg = *registry_;
        reg.OpenKey(Registry::MainKey, true);
        for (int i = 1; i <= 4; ++i) {
            reg.WriteString(QStringLiteral("User%1Name").arg(i), FormUser->UserSlots[std::size_t(i)].name);
            reg.WriteString(QStringLiteral("User%1Year").arg(i), FormUser->UserSlots[std::size_t(i)].year);
        }
        reg.WriteBool(QStringLiteral("GrafikError"), FrmSet && FrmSet->grafikError());
        reg.WriteString(QStringLiteral("ECountry"), FormUser->countryName());
        reg.CloseKey();
    }
    BallPictures = {};
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // A failure is shown and the rest of the closing steps are skipped; the game still ends.
    try {
        FormClose();
    } catch (const std::exception &e) {
        ErrorReportingApplication::reportError(QString::fromUtf8(e.what()));
    }
    if (FormUser)
        FormUser->hide();
    event->accept();
    QCoreApplication::quit();
}

void TForm1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // FormActivate: a visible player window stays in front of the main window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (FormUser && FormUser->isVisible()) {
            FormUser->raise();
            FormUser->activateWindow();
        }
        PokazListe();
    }
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == ImageScore) {
            ImageScoreClick();
            return true;
        }
        for (int r = 7; r <= 11; ++r)
            if (watched == LRow[r]) {
                game_->LRowClick(r);
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    if (event->text().toUpper() == QStringLiteral("F")) {
        game_->ShowFps = !game_->ShowFps;
        wakeFrameTimer();
    }
    else
        QWidget::keyPressEvent(event);
}

void TForm1::SpeedButtonMouseDown()
{
    if (game_->AnimPhase <= 0)
        KPlaySound("SoundClick");
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!isFullScreen())
        applyWindowShape();
}

void TForm1::applyWindowShape()
{
    if (auto region = pomble::PngToRgn(ImageBgn->pixmap().toImage(), 200))
        setMask(*region);
}

void TForm1::mousePressEvent(QMouseEvent *event) { pomble::backgroundPress(*event); }

void TForm1::mouseMoveEvent(QMouseEvent *event)
{
    if (isFullScreen() || !pomble::backgroundMove(*this, *event))
        return;
    if (FormUser)
        FormUser->move(pos());
    if (FrmSet)
        FrmSet->move(pos());
}

void TForm1::followWindow(const QPoint &topLeft)
{
    move(topLeft);
    if (FrmSet)
        FrmSet->move(topLeft);
}

void TForm1::followSettingsWindow(const QPoint &topLeft)
{
    if (FormUser)
        FormUser->move(topLeft);
    move(topLeft);
}

void TForm1::BtnSettingClick()
{
    if (!FrmSet)
        return;
    FrmSet->move(pos());
    FrmSet->show();
    FrmSet->raise();
    FrmSet->activateWindow();
}

void TForm1::showInfoWindow()
{
    if (!FormInfo)
        return;
    FormInfo->move(geometry().center() - QPoint(FormInfo->width() / 2, FormInfo->height() / 2));
    FormInfo->show();
    FormInfo->raise();
}

QImage TForm1::builtInBallStrip() const { return ImageStart->pixmap().toImage(); }

void TForm1::setGrafikError(bool down)
{
    if (FrmSet)
        FrmSet->setGrafikError(down);
}

void TForm1::applySkin(const QString &skinName)
{
    if (!FrmSet)
        return;
    skinContext_.SkinsFolder = FrmSet->SkinsFolder();
    skinContext_.SkinName = skinName;
    skinContext_.Messages = &komunikaty_;
    skinContext_.SetBoardBound = [this](pomble::skin::TBoardBound bound, int value) {
        pomble::TRect &b = game_->Board;
        switch (bound) {
        case pomble::skin::TBoardBound::Left: b.Left = value; break;
        case pomble::skin::TBoardBound::Top: b.Top = value; break;
        case pomble::skin::TBoardBound::Width: b.Width = value; break;
        case pomble::skin::TBoardBound::Height: b.Height = value; break;
        }
        Board->setGeometry(b.Left, b.Top, b.Width, b.Height);
    };
    QList<QWidget *> windows{this, FrmSet};
    if (FormUser)
        windows << FormUser;
    // A fault of the skin stops here and reaches the player as a message.
    pomble::skin::WczytajSkorkeDoOkien(windows, skinContext_);

    // The board frame may have come as "[Board]" or as the frame's own section.
    const QRect frame = Board->geometry();
    game_->Board = {frame.left(), frame.top(), frame.width(), frame.height()};
    try {
        game_->ZrobPlansze(true);
        if (surfaceUp_) {
            DXTimer.stop();
            restartSurface();
            updateFrameTimer();
        }
    } catch (const std::exception &) {
        // The board keeps its previous look; the skin itself was applied.
    }
    if (FormUser)
        FormUser->GetUserName();
}

// --- board surface ---------------------------------------------------------------------

void TForm1::restartSurface()
{
    pomble::Game &g = *game_;
    const QRect board(g.Board.Left, g.Board.Top, g.Board.Width, g.Board.Height);
    DXDraw->close();
    DXDraw->initialize(ImageBgn->pixmap().toImage(), board, BallPictures, g.CellSize);
    g.seedDrift(DXDraw->surfaceWidth(), DXDraw->surfaceHeight(), DXDraw->spriteWidth(0), DXDraw->spriteHeight(0));
    g.invalidateFrame();
    wakeFrameTimer();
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
    auto pictures = pomble::loadBallSet(name, ImageStart->pixmap().toImage());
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
    const bool run = surfaceUp_ && !closed_ && QGuiApplication::applicationState() == Qt::ApplicationActive;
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

// --- handlers ---------------------------------------------------------------------------

void TForm1::BtnRestartClick()
{
    game_->EKolValue = EKol->value();
    game_->ERowValue = ERow->value();
    game_->BtnRestartClick();
}

void TForm1::BCofnijClick() { game_->BCofnijClick(); }
void TForm1::BtnNextClick() { game_->BtnNextClick(); }
void TForm1::BtnLevelClick(int k) { game_->BtnLevelClick(k, true); }
void TForm1::BtnCloseClick() { close(); }

void TForm1::BtnFullscreenClick() { setFullScreenView(!isFullScreen()); }

void TForm1::setFullScreenView(bool on)
{
    DXTimer.stop();
    DXDraw->close();
    if (on) {
        clearMask();
        showFullScreen();
    } else {
        showNormal();
        resize(1024, 768);
    }
    QCoreApplication::processEvents();
    placeClient();
    if (!on)
        applyWindowShape();
    if (surfaceUp_)
        restartSurface();
    updateFrameTimer();
}

void TForm1::placeClient()
{
    const QSize area = isFullScreen() ? size() : QSize(1024, 768);
    client_->move(std::max(0, (area.width() - 1024) / 2), std::max(0, (area.height() - 768) / 2));
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeClient();
}

void TForm1::BtnHide2Click()
{
    if (isFullScreen())
        setFullScreenView(false);
    showMinimized();
}

// --- GameHost ---------------------------------------------------------------------------

void TForm1::WaitMS(int n)
{
    QEventLoop loop;
    QTimer::singleShot(n / 10, &loop, &QEventLoop::quit);
    loop.exec();
    game_->DXTimerTimer();
}

void TForm1::waitUntilMainWindowEnabled()
{
    while (!isEnabled() && !closed_)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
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

void TForm1::stateChanged()
{
    wakeFrameTimer();
    const pomble::Game &g = *game_;
    Punkty->setText(QString::number(g.Punkty));
    LRuchVal->setText(QString::fromStdString(g.LRuchVal));
    BtnBack->setEnabled(g.BtnBackEnabled);
    BtnNext->setEnabled(g.BtnNextEnabled);
    BtnLevel1->setProperty("Down", g.LevelButtonDown == 1);
    BtnLevel2->setProperty("Down", g.LevelButtonDown == 2);
    BtnLevel3->setProperty("Down", g.LevelButtonDown == 3);
    if (FormUser)
        FormUser->showLevel(g.LevelButtonDown);
    Board->setGeometry(g.Board.Left, g.Board.Top, g.Board.Width, g.Board.Height);
    if (EKol->value() != g.EKolValue)
        EKol->setValue(g.EKolValue);
    if (ERow->value() != g.ERowValue)
        ERow->setValue(g.ERowValue);
    if (ListBoxRuch->count() != int(g.ListBoxRuch.size()) || MemoRuch->toPlainText() != QString::fromStdString(g.MemoRuch)) {
        ListBoxRuch->clear();
        for (const std::string &m : g.ListBoxRuch)
            ListBoxRuch->addItem(QString::fromStdString(m));
        MemoRuch->setPlainText(QString::fromStdString(g.MemoRuch));
    }
    for (int r = 7; r <= 11; ++r)
        LRow[r]->setProperty("Tag", g.RowLabelTag[r]);
}

void TForm1::PokazWsp()
{
    for (int c = 1; c <= 20; ++c)
        LKol[c]->hide();
    for (int r = 1; r <= 12; ++r)
        LRow[r]->hide();
}

// --- score list -------------------------------------------------------------------------

ScoreCursorInput TForm1::cursorInput()
{
    ScoreCursorInput in;
    in.runningScore = game_->Punkty;
    in.grid = &Lista;
    in.registry = registry_.get();
    for (int j = 1; j <= 5; ++j)
        in.slotNames[std::size_t(j - 1)] = FormUser ? FormUser->UserSlots[std::size_t(j)].name
                                                    : (j == 5 ? QStringLiteral("Gość") : QStringLiteral("Player%1").arg(j));
    in.fetch = [this](ShownScores &rows) { return ScoreFromNet(rows); };
    return in;
}

void TForm1::showScoreView()
{
    BtnListOnline->setProperty("Down", scoreState_.view == ScoreView::Online);
    BtnListALL->setProperty("Down", scoreState_.view == ScoreView::All);
    BtnListOne->setProperty("Down", scoreState_.view == ScoreView::One);
    LOnline->setVisible(scoreState_.view == ScoreView::Online);
}

void TForm1::Kursor_Na_Wynik()
{
    ::Kursor_Na_Wynik(scoreState_, cursorInput());
    showScoreView();
    PokazListe();
}

void TForm1::BtnListClick(int tag)
{
    ::BtnListClick(scoreState_, tag, cursorInput());
    showScoreView();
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

bool TForm1::ScoreFromNet(ShownScores &rows)
{
    const auto result = pomble::ScoreFromNet(http_, registry_->ScoreServer(), game_->LevelIndex, ComputerId,
                                             game_->Punkty, komunikaty_.text(3), OnlineBusy, rows.Rows());
    if (result.LOnline)
        LOnline->setText(*result.LOnline);
    return result.refilled;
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
    pomble::TWebScoreRecords records;
    Registry &reg = *registry_;
    reg.OpenKey(Registry::PlayerKey(CurrentUser_), true);
    for (int n : {7, 5, 3}) {
        const QString name = WebScoreRecord::ValueName(n);
        if (!reg.ValueExists(name))
            continue;
        const QString value = reg.ReadString(name);
        (n == 7 ? records.WWWScore7 : n == 5 ? records.WWWScore5 : records.WWWScore3) = value;
    }
    reg.CloseKey();
    const auto outcome = pomble::SendScores(http_, reg.ScoreServer(), records, ComputerId);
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
}

// --- players -------------------------------------------------------------------------------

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
    if (reg.ValueExists(QStringLiteral("SkinDefault")))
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
        Lista.Store(reg, slot);
        game_->Restart();
        return;
    }
    Lista.Load(reg, slot);
    BtnLoadClick();
    scoreState_.ScoreQualifies = false;

    reg.OpenKey(Registry::PlayerKey(slot), false);
    const bool stored = reg.ValueExists(QStringLiteral("UserSkin"));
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
    BtnSaveClick();
}

// --- saved games and the editor --------------------------------------------------------

QString TForm1::saveFileName() const
{
    return dataFolder_ + QStringLiteral("Users/Save%1.cls").arg(CurrentUser_);
}

void TForm1::BtnSaveClick()
{
    const QString file = saveFileName();
    pomble::Game &g = *game_;
    g.storeShownPosition();
    pomble::SavedGameData data;
    data.LevelIndex = g.LevelIndex;
    // An undo at the very top of the history counts one entry past the last one written.
    data.UndoMark = std::min(g.UndoMark, pomble::SavedGameMaxUndoMark);
    data.UndoTop = std::min(g.UndoTop, data.UndoMark);
    data.ColumnCount = g.ColumnCount;
    data.RowCount = g.RowCount;
    data.entries.assign(g.UndoHistory.begin(), g.UndoHistory.begin() + data.UndoMark + 1);
    const std::vector<std::uint8_t> bytes = pomble::encodeSavedGame(data);

    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size())) != qint64(bytes.size()) ||
        !f.commit())
        throw std::runtime_error(QStringLiteral("Nie można zapisać gry do pliku „%1”: %2")
                                     .arg(QDir::toNativeSeparators(file), f.errorString())
                                     .toStdString());
}

void TForm1::BtnLoadClick()
{
    const QString file = saveFileName();
    if (!QFile::exists(file)) {
        game_->startWithoutSavedGame();
        return;
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Nie można odczytać zapisanej gry z pliku „%1”: %2")
                                     .arg(QDir::toNativeSeparators(file), f.errorString())
                                     .toStdString());
    const QByteArray raw = f.readAll();
    f.close();
    const auto result = pomble::decodeSavedGame(std::vector<std::uint8_t>(raw.begin(), raw.end()));
    if (!result.ok) {
        // The broken file is kept for whoever wants to look at it; the player starts afresh.
        const QString aside =
            file + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QFile::rename(file, aside);
        game_->startWithoutSavedGame();
        ErrorReportingApplication::reportError(
            QStringLiteral("%1\nPlik został zachowany jako „%2”. Zaczynasz nową grę.")
                .arg(QString::fromStdString(result.error), QDir::toNativeSeparators(aside)));
        return;
    }
    const pomble::SavedGameData &d = result.data;
    game_->applySavedGame(d.LevelIndex, d.UndoTop, d.UndoMark, d.ColumnCount, d.RowCount, d.entries);
}

void TForm1::BtnEditClick()
{
    const bool show = BtnEdit->property("Down").toBool();
    PanelEdit->setVisible(show);
    game_->PanelEditVisible = show;
}

void TForm1::buildEditor()
{
    // Palette colours as designed: blue, yellow, red, lime, fuchsia, aqua, maroon, black, white.
    const QColor colours[10] = {QColor(0, 0, 0, 0), QColor(0, 0, 255), QColor(255, 255, 0), QColor(255, 0, 0),
                                QColor(0, 255, 0), QColor(255, 0, 255), QColor(0, 255, 255), QColor(128, 0, 0),
                                QColor(0, 0, 0), QColor(255, 255, 255)};
    for (int i = 0; i <= 9; ++i) {
        auto *b = new TVqPngButton(PanelEdit);
        b->setObjectName(QStringLiteral("B%1").arg(i));
        b->setGeometry(2 + i * 17, 3, 17, 28);
        b->setProperty("ButtonStyle", QStringLiteral("btSpeed"));
        b->setProperty("Border", true);
        b->setProperty("Tag", i);
        QImage face(13, 24, QImage::Format_ARGB32_Premultiplied);
        face.fill(colours[i]);
        b->setProperty("GlyphUp", face);
        if (i == 9) {
            b->setProperty("Caption", QStringLiteral("X"));
            b->setProperty("TextPosition", QStringLiteral("tpOnGlyph"));
            b->setProperty("FontColor", QColor(Qt::black));
        }
        connect(b, &TVqPngButton::OnClick, this, [this, i] { setPaletteDown(i); });
        B[std::size_t(i)] = b;
    }
    setPaletteDown(0);
    VqButton1 = makeButton("VqButton1", QRect(4, 34, 169, 27), QStringLiteral("Czyść Planszę"), {});
    VqButton1->setParent(PanelEdit);
    VqButton1->setGeometry(4, 34, 169, 27);
    VqButton1->show();
    connect(VqButton1, &TVqPngButton::OnClick, this, [this] { game_->VqButton1Click(); });
}

int TForm1::paletteDown() const
{
    for (int i = 0; i <= 9; ++i)
        if (B[std::size_t(i)] && B[std::size_t(i)]->property("Down").toBool())
            return i;
    return 0;
}

void TForm1::setPaletteDown(int b)
{
    for (int i = 0; i <= 9; ++i)
        B[std::size_t(i)]->setProperty("Down", i == b);
}

std::string TForm1::Komunikat(int slot) const { return komunikaty_.text(slot).toStdString(); }

#include "TForm1.h"

#include "HiddenGame.h"

#include "BallSet.h"
#include "BoardSurface.h"
#include "ClipBank.h"
#include "DataFolder.h"
#include "DesignedButton.h"
#include "ErrorReportingApplication.h"
#include "PictureLabel.h"
#include "PngToRgn.h"
#include "ProgramTranslation.h"
#include "ScaledFullScreen.h"
#include "ScreenPicture.h"
#include "SkinFont.h"
#include "StepFailures.h"
#include "TFormUser.h"
#include "TFrmSet.h"
#include "TVqPngButton.h"
#include "WindowDrag.h"
#include "WindowLayout.h"

#include <QDir>

#include <QCoreApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace pomble {

namespace {

const QString ProgramVersion = QStringLiteral("3.0");

using pomble::layout::MainWindowLayout;

QLabel *makeLabel(QWidget *parent, const char *name, QRect geometry, const QString &text = {})
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// A label as the layout has it.
QLabel *makeLabel(QWidget *parent, const char *name)
{
    const pomble::layout::TLayoutItem &item = MainWindowLayout.Item(name);
    QLabel *l = makeLabel(parent, name, item.Rect, MainWindowLayout.Caption(item));
    l->setFont(pomble::layout::LayoutFont(item, l->font()));
    return l;
}

PictureLabel *makePicture(QWidget *parent, const char *name)
{
    const pomble::layout::TLayoutItem &item = MainWindowLayout.Item(name);
    auto *l = new PictureLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(item.Rect);
    l->setToolTip(MainWindowLayout.Hint(item));
    l->setScaledContents(true);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint),
      clock_({[this] { game_->DXTimerTimer(); }, [this] { return game_->frameIsIdle(); },
              [this] { return game_->collapseRunning(); }})
{
    setObjectName(QStringLiteral("Form1"));
    setMinimumSize(640, 480);
    resize(1024, 768);
    setFocusPolicy(Qt::StrongFocus);
    clips_ = std::make_unique<pomble::ClipBank>();
    hidden_ = std::make_unique<pomble::HiddenGame>(*this);
    for (const char *clip : {"SoundClick", "SoundZnik", "SoundClap"})
        clips_->addClip(QString::fromLatin1(clip),
                        QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(clip)));
    buildComponents();
    game_ = std::make_unique<pomble::Game>(*this, *board_->surface());
    game_->setEditorRelease([this](int column, int row) {
        const int b = paletteDown();
        game_->editCell(column, row, b, b == 9);
    });
    FormCreate();
    // The keyboard starts on the board, not on the first button.
    setFocus();
}

TForm1::~TForm1()
{
    // The view gives the window back as it goes.
    delete fullScreen_.data();
    pomble::skin::UsunCzcionkeSkorki(skinContext_);
}

TVqPngButton *TForm1::makeButton(const char *name, QRect geometry, const QString &caption,
                                 const QString &hint)
{
    return makeDesignedButton(client_, QString::fromLatin1(name),
                              QStringLiteral(":/skin/main/") + QLatin1String(name), geometry, caption, hint);
}

TVqPngButton *TForm1::makeButton(const char *name)
{
    const pomble::layout::TLayoutItem &item = MainWindowLayout.Item(name);
    TVqPngButton *b =
        makeButton(name, item.Rect, MainWindowLayout.Caption(item), MainWindowLayout.Hint(item));
    if (item.Kind == pomble::layout::TLayoutKind::SpeedButton)
        b->setButtonStyle(TVqPngButton::btSpeed);
    return b;
}

void TForm1::buildComponents()
{
    // Everything sits on one 1024 x 768 client; full screen shows the window scaled whole.
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setGeometry(0, 0, 1024, 768);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    client_->setAutoFillBackground(false);
    ImageBgn = makePicture(client_, "ImageBgn");
    // The background shapes the window as soon as the player's skin is in: it is read while
    // the windows are made and the skin applies. The shipped skins keep the built-in one.
    ImageBgn->setReadAhead(true);
    ImageBgn->setPictureSource([](qreal deviceRatio) {
        return pomble::ImageForScreen(pomble::LocalisedPicture(QStringLiteral(":/skin/main/ImageBgn.png")),
                                      deviceRatio);
    });

    board_ = std::make_unique<BoardView>(client_);
    connectBoard();

    Punkty = makeLabel(client_, "Punkty");
    LRuchVal = makeLabel(client_, "LRuchVal");
    QPalette blackText = LRuchVal->palette();
    blackText.setColor(QPalette::WindowText, Qt::black);
    LRuchVal->setPalette(blackText);
    for (QLabel *l : {Punkty, LRuchVal})
        l->setProperty("skinKind", QStringLiteral("styledLabel"));

    PunktyPanel = makeButton("PunktyPanel");
    SpeedButton1 = makeButton("SpeedButton1");
    SpeedButton1->setEnabled(false);
    buildGameButtons();
    buildPlayerAndScoreControls();
    buildWindowControls();
    buildEditorControls();
    connectComponents();
}

void TForm1::buildGameButtons()
{
    BtnRestart = makeButton("BtnRestart");
    BtnBack = makeButton("BtnBack");
    BtnNext = makeButton("BtnNext");
    BtnBack->setEnabled(false);
    BtnNext->setEnabled(false);

    BtnLevel3 = makeButton("BtnLevel3");
    BtnLevel2 = makeButton("BtnLevel2");
    BtnLevel1 = makeButton("BtnLevel1");
    for (TVqPngButton *b : {BtnLevel1, BtnLevel2, BtnLevel3})
        b->setCursor(Qt::PointingHandCursor);
    BtnLevel2->setProperty("Down", true);
}

void TForm1::buildPlayerAndScoreControls()
{
    BtnUserChange = makeButton("BtnUserChange");
    BtnUserChange->setProperty("FontColor", QColor(Qt::black));
    BtnSetting = makeButton("BtnSetting");

    BtnListOnline = makeButton("BtnListOnline");
    BtnListALL = makeButton("BtnListALL");
    BtnListOne = makeButton("BtnListOne");
    int tag = 1;
    for (TVqPngButton *b : {BtnListOnline, BtnListALL, BtnListOne})
        b->setProperty("Tag", tag++);
    BtnListOne->setProperty("Down", true);

    ImageScore = makePicture(client_, "ImageScore");
    LOnline = makeLabel(client_, "LOnline");
    LOnline->setProperty("skinKind", QStringLiteral("styledLabel"));
    LOnline->hide();
}

void TForm1::buildWindowControls()
{
    BtnHide = makeButton("BtnHide");
    BtnFullscreen = makeButton("BtnFullscreen");
    BtnClose = makeButton("BtnClose");
    for (TVqPngButton *b : {BtnHide, BtnFullscreen, BtnClose})
        b->setCursor(Qt::PointingHandCursor);
    BtnHide2 = makeButton("BtnHide2");

    LGameName = makeLabel(client_, "LGameName");
    LGameName->hide();
    ImageStart = makePicture(client_, "ImageStart");
    // The built-in balls come painted for 200 % as well, for the board of such a screen.
    QPixmap builtInBalls(devicePixelRatioF() > 1.0 ? QStringLiteral(":/balls/builtin@2x.png")
                                                   : QStringLiteral(":/balls/builtin.png"));
    builtInBalls.setDevicePixelRatio(builtInBalls.width() / 405.0);
    ImageStart->setPixmap(builtInBalls);
    ImageStart->hide();
    ImageQuad = makePicture(client_, "ImageQuad");
    ImageQuad->hide();
    KulkaAnim = makeLabel(client_, "KulkaAnim", QRect(208, 64, 10, 0));
    KulkaAnim->hide();
}

void TForm1::buildEditorControls()
{
    BtnEdit = makeButton("BtnEdit");
    BtnLoad = makeButton("BtnLoad");
    BtnSave = makeButton("BtnSave");
    for (TVqPngButton *b : {BtnEdit, BtnLoad, BtnSave})
        b->hide();
    PanelEdit = new QFrame(client_);
    PanelEdit->setObjectName(QStringLiteral("PanelEdit"));
    PanelEdit->setGeometry(806, 226, 177, 65);
    // A skin that shows the editor places its palette too (the bounds only).
    PanelEdit->setProperty("skinKind", QStringLiteral("bevel"));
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
    Label1 = makeLabel(client_, "Label1");
    Label2 = makeLabel(client_, "Label2");
    LWsp = makeLabel(client_, "LWsp");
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
    // The labels that place a line: a skin may show them.
    for (int r = 7; r <= 11; ++r)
        LRow[r]->setProperty("skinKind", QStringLiteral("label"));
}

void TForm1::connectComponents()
{
    buildEditor();
    buildTabOrder();
    ImageScore->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    ImageScore->setCursor(Qt::PointingHandCursor);
    ImageScore->installEventFilter(this);
    for (int r = 7; r <= 11; ++r) {
        LRow[r]->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        LRow[r]->setCursor(Qt::PointingHandCursor);
        LRow[r]->installEventFilter(this);
    }
    connectButtons();
    setUpTimers();
}

void TForm1::connectButtons()
{
    connect(BtnEdit, &TVqPngButton::OnClick, this, ReportingSlot([this] { BtnEditClick(); }));
    connect(BtnLoad, &TVqPngButton::OnClick, this, ReportingSlot([this] { BtnLoadClick(); }));
    connect(BtnSave, &TVqPngButton::OnClick, this, ReportingSlot([this] { BtnSaveClick(); }));
    connect(BtnUserChange, &TVqPngButton::OnClick, this, ReportingSlot([this] { BtnUserChangeClick(); }));
    connect(BtnSetting, &TVqPngButton::OnClick, this, ReportingSlot([this] {
                BtnSettingClick();
                settingsOpener_ = BtnSetting;
            }));
    connect(BtnRestart, &TVqPngButton::OnClick, this, ReportingSlot([this] { BtnRestartClick(); }));
    connect(BtnBack, &TVqPngButton::OnClick, this, ReportingSlot([this] { BCofnijClick(); }));
    connect(BtnNext, &TVqPngButton::OnClick, this, ReportingSlot([this] { BtnNextClick(); }));
    connect(BtnLevel1, &TVqPngButton::OnClick, this, ReportingSlot([this] { BtnLevelClick(1); }));
    connect(BtnLevel2, &TVqPngButton::OnClick, this, ReportingSlot([this] { BtnLevelClick(2); }));
    connect(BtnLevel3, &TVqPngButton::OnClick, this, ReportingSlot([this] { BtnLevelClick(3); }));
    connect(BtnClose, &TVqPngButton::OnClick, this, ReportingSlot([this] { BtnCloseClick(); }));
    connect(BtnFullscreen, &TVqPngButton::OnClick, this, ReportingSlot([this] { BtnFullscreenClick(); }));
    connect(BtnHide, &TVqPngButton::OnClick, this, ReportingSlot([this] { BtnHide2Click(); }));
    connect(BtnHide2, &TVqPngButton::OnClick, this, ReportingSlot([this] { BtnHide2Click(); }));
    for (TVqPngButton *b : {BtnRestart, BtnBack, BtnNext, BtnLoad, BtnSave})
        connect(b, &TVqPngButton::OnMouseDown, this, ReportingSlot([this] { SpeedButtonMouseDown(); }));
    for (TVqPngButton *b : {BtnListOnline, BtnListALL, BtnListOne})
        connect(b, &TVqPngButton::OnClick, this,
                ReportingSlot([this, b] { BtnListClick(b->property("Tag").toInt()); }));
}

void TForm1::setUpTimers()
{
    TimerZnikaj.setSingleShot(true);
    TimerZnikaj.setInterval(10);
    connect(&TimerZnikaj, &QTimer::timeout, this, [this] {
        wakeFrameTimer();
        game_->TimerZnikajTimer();
    });
    // Repeats while the pointer rests on a ball; the shaking group costs only its own area.
    TimerPodpowiedz.setInterval(1500);
    connect(&TimerPodpowiedz, &QTimer::timeout, this, [this] {
        if (game_->ui().HoverCol >= 0)
            wakeFrameTimer();
        game_->TimerPodpowiedzTimer();
    });
    ZmienGraf.setSingleShot(true);
    ZmienGraf.setInterval(100);
    connect(&ZmienGraf, &QTimer::timeout, this, ReportingSlot([this] { ZmienGrafTimer(); }));
}

void TForm1::connectBoard()
{
    pomble::BoardSurface *surface = board_->surface();
    connect(surface, &pomble::BoardSurface::mousePressed, this,
            [this](Qt::MouseButton, QPoint) { SpeedButtonMouseDown(); });
    connect(surface, &pomble::BoardSurface::mouseMoved, this, [this](Qt::MouseButtons, QPoint p) {
        wakeFrameTimer();
        game_->DXDrawMouseMove(p.x(), p.y());
    });
    connect(surface, &pomble::BoardSurface::mouseLeft, this, [this] {
        wakeFrameTimer();
        game_->DXDrawMouseLeave();
    });
    connect(surface, &pomble::BoardSurface::mouseReleased, this, [this](Qt::MouseButton b, QPoint p) {
        wakeFrameTimer();
        const auto button = b == Qt::LeftButton    ? pomble::MouseButton::Left
                            : b == Qt::RightButton ? pomble::MouseButton::Right
                                                   : pomble::MouseButton::Middle;
        game_->DXDrawMouseUp(button, p.x(), p.y());
    });
}

void TForm1::FormCreate()
{
    dataFolder_ = DataFolder();
    savedGames_ = SavedGameFiles(dataFolder_);
    registry_ = std::make_unique<Registry>();
    scores_ = std::make_unique<ScorePanel>(
        *this, ScorePanel::Widgets{BtnListOnline, BtnListALL, BtnListOne, ImageScore, LOnline}, *game_,
        *registry_, komunikaty_);
    scores_->setPlayerWindow(FormUser);
    scores_->setSettingsWindow(FrmSet);
    if (registry_->TakeDamagedNotice()) {
        const QString aside = registry_->DamagedFilePath();
        QTimer::singleShot(0, this, [aside] {
            ErrorReportingApplication::reportError(
                QCoreApplication::translate(
                    "TForm1",
                    "Plik z ustawieniami i wynikami gry był uszkodzony. Został zachowany jako „%1”, "
                    "a gra zaczyna bez zapisanych ustawień.")
                    .arg(QDir::toNativeSeparators(aside)));
        });
    }
    // The built-in set cannot fail to load: it is compiled into the program.
    if (auto pictures = pomble::loadBallSet(QStringLiteral("WBUDOWANE"), ImageStart->picture().toImage()))
        board_->setBalls(*pictures);
    game_->ZrobPlansze(true);
    setWindowTitle(LGameName->text() + QStringLiteral(" V") + ProgramVersion);
    // The game's title is also the application's: message boxes and the task bar carry it.
    QGuiApplication::setApplicationDisplayName(windowTitle());
    SkinDefaultIndex = 0;
    // The hint timer waits for the pointer to rest on a ball: the board starts it then.
    stateChanged();
}

void TForm1::FormClose()
{
    if (closed_)
        return;
    closed_ = true;
    // Replies that come after this would speak to a window that has gone.
    scores_->shutDown();
    clock_.shutDown();
    board_->close();
    // A game that cannot be saved must not cost the names, the country or the settings.
    StepFailures failures;
    failures.attempt([this] { ZapiszUsera(); });
    if (FormUser) {
        failures.attempt([this] {
            Registry &reg = *registry_;
            reg.OpenKey(Registry::MainKey, true);
            for (int i = 1; i <= 4; ++i) {
                reg.WriteString(QStringLiteral("User%1Name").arg(i),
                                FormUser->UserSlots[std::size_t(i)].name);
                reg.WriteString(QStringLiteral("User%1Year").arg(i),
                                FormUser->UserSlots[std::size_t(i)].year);
            }
            reg.WriteBool(QStringLiteral("GrafikError"), FrmSet && FrmSet->grafikError());
            reg.WriteString(QStringLiteral("ECountry"), FormUser->countryName());
            // Beside the name, which two rows of the list share ("Korea", "Congo").
            reg.WriteString(QStringLiteral("ECountryCode"), FormUser->countryCode().toUpper());
            reg.CloseKey();
        });
    }
    board_->setBalls({});
    failures.throwIfAny();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // The failures of the closing steps are shown together; the game still ends.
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

void TForm1::SpeedButtonMouseDown()
{
    if (game_->drawing().AnimPhase <= 0)
        KPlaySound("SoundClick");
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!fullScreen_)
        applyWindowShape();
}

void TForm1::applyWindowShape()
{
    pomble::ShapeWindow(*this, ImageBgn->picture().toImage(), ImageBgn->size());
}

void TForm1::mousePressEvent(QMouseEvent *event) { pomble::backgroundPress(*event); }

void TForm1::mouseMoveEvent(QMouseEvent *event)
{
    if (fullScreen_ || !pomble::backgroundMove(*this, *event))
        return;
    if (FormUser)
        FormUser->move(pos());
    if (FrmSet)
        FrmSet->move(pos());
}

} // namespace pomble

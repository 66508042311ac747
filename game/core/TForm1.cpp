#include "TForm1.h"

#include "BallSet.h"
#include "BoardSurface.h"
#include "DataFolder.h"
#include "ClipBank.h"
#include "TVqPngButton.h"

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
    FormCreate();
}

TForm1::~TForm1() = default;

TVqPngButton *TForm1::makeButton(const char *name, QRect geometry, const QString &caption,
                                 const QString &hint)
{
    auto *b = new TVqPngButton(this);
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
    ImageBgn = makeLabel(this, "ImageBgn", QRect(0, 0, 1024, 768));
    backgroundPicture_ = QImage(QStringLiteral(":/skin/main/ImageBgn.png"));
    ImageBgn->setPixmap(QPixmap::fromImage(backgroundPicture_));
    ImageBgn->setScaledContents(true);

    Board = new QFrame(this);
    Board->setObjectName(QStringLiteral("Board"));
    Board->setGeometry(225, 105, 787, 532);
    Board->hide();

    DXDraw = new pomble::BoardSurface(this);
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

    Punkty = makeLabel(this, "Punkty", QRect(64, 165, 93, 29), QStringLiteral("0"));
    Punkty->setFont(comicFont(19, true));
    LRuchVal = makeLabel(this, "LRuchVal", QRect(307, 70, 49, 25), QStringLiteral("???"));
    LRuchVal->setFont(comicFont(21, true));
    LRuchVal->setStyleSheet(QStringLiteral("color: black"));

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

    ImageScore = makeLabel(this, "ImageScore", QRect(13, 300, 190, 230));
    ImageScore->setToolTip(QStringLiteral("Kliknij aby zobaczyć miedzynarodową listę wyników"));
    LOnline = makeLabel(this, "LOnline", QRect(16, 535, 141, 19), QStringLiteral("Liczba osób Online: 1"));
    LOnline->hide();

    BtnHide = makeButton("BtnHide", QRect(881, 16, 34, 35), {}, QStringLiteral("Schowaj się bo idzie szef !"));
    BtnFullscreen = makeButton("BtnFullscreen", QRect(923, 16, 36, 35), {}, QStringLiteral("Obraz na całym ekranie"));
    BtnFullscreen->setProperty("ButtonStyle", QStringLiteral("btSpeed"));
    BtnClose = makeButton("BtnClose", QRect(969, 16, 33, 35), {}, QStringLiteral("Wyłącz gre :-("));
    for (TVqPngButton *b : {BtnHide, BtnFullscreen, BtnClose})
        b->setCursor(Qt::PointingHandCursor);
    BtnHide2 = makeButton("BtnHide2", QRect(762, 622, 234, 118), QStringLiteral("Schowaj"),
                          QStringLiteral("Schowaj się bo idzie szef !"));

    LGameName = makeLabel(this, "LGameName", QRect(455, 70, 92, 15), QStringLiteral("Super POMBLER"));
    LGameName->hide();
    ImageStart = makeLabel(this, "ImageStart", QRect(326, 648, 405, 45));
    ImageStart->setPixmap(QPixmap(QStringLiteral(":/balls/builtin.png")));
    ImageStart->hide();
    ImageQuad = makeLabel(this, "ImageQuad", QRect(304, 648, 58, 59));
    ImageQuad->hide();
    KulkaAnim = makeLabel(this, "KulkaAnim", QRect(208, 64, 10, 0));
    KulkaAnim->hide();

    BtnEdit = makeButton("BtnEdit", QRect(923, 184, 42, 36), QStringLiteral("Edit"), {});
    BtnLoad = makeButton("BtnLoad", QRect(807, 184, 42, 36), QStringLiteral("Load"), {});
    BtnSave = makeButton("BtnSave", QRect(853, 184, 42, 36), QStringLiteral("Save"), {});
    BtnEdit->setProperty("ButtonStyle", QStringLiteral("btSpeed"));
    for (TVqPngButton *b : {BtnEdit, BtnLoad, BtnSave})
        b->hide();
    PanelEdit = new QFrame(this);
    PanelEdit->setObjectName(QStringLiteral("PanelEdit"));
    PanelEdit->setGeometry(806, 226, 177, 65);
    PanelEdit->hide();

    MemoRuch = new QPlainTextEdit(this);
    MemoRuch->setObjectName(QStringLiteral("MemoRuch"));
    MemoRuch->setGeometry(806, 297, 145, 73);
    MemoRuch->hide();
    ListBoxRuch = new QListWidget(this);
    ListBoxRuch->setObjectName(QStringLiteral("ListBoxRuch"));
    ListBoxRuch->setGeometry(806, 395, 129, 49);
    ListBoxRuch->hide();
    EKol = new QSpinBox(this);
    EKol->setObjectName(QStringLiteral("EKol"));
    EKol->setRange(3, 20);
    EKol->setValue(18);
    EKol->move(878, 456);
    EKol->hide();
    ERow = new QSpinBox(this);
    ERow->setObjectName(QStringLiteral("ERow"));
    ERow->setRange(3, 12);
    ERow->setValue(12);
    ERow->move(878, 480);
    ERow->hide();
    Label1 = makeLabel(this, "Label1", QRect(806, 504, 60, 15), QStringLiteral("Kolumn:"));
    Label2 = makeLabel(this, "Label2", QRect(806, 525, 60, 15), QStringLiteral("Wierszy:"));
    LWsp = makeLabel(this, "LWsp", QRect(808, 546, 80, 15), QStringLiteral("Pozycja: "));
    for (QLabel *l : {Label1, Label2, LWsp})
        l->hide();
    for (int c = 1; c <= 20; ++c) {
        LKol[c] = makeLabel(this, QStringLiteral("LKol%1").arg(c).toLatin1().constData(),
                            QRect(225 + (c - 1) * 43 + 14, 90, 20, 14), QString::number(c));
        LKol[c]->hide();
    }
    for (int r = 1; r <= 12; ++r) {
        LRow[r] = makeLabel(this, QStringLiteral("LRow%1").arg(r).toLatin1().constData(),
                            QRect(205, 105 + (r - 1) * 43 + 14, 18, 14), QString::number(r));
        LRow[r]->hide();
    }

    connect(BtnRestart, &TVqPngButton::OnClick, this, &TForm1::BtnRestartClick);
    connect(BtnBack, &TVqPngButton::OnClick, this, &TForm1::BCofnijClick);
    connect(BtnNext, &TVqPngButton::OnClick, this, &TForm1::BtnNextClick);
    connect(BtnLevel1, &TVqPngButton::OnClick, this, [this] { BtnLevelClick(1); });
    connect(BtnLevel2, &TVqPngButton::OnClick, this, [this] { BtnLevelClick(2); });
    connect(BtnLevel3, &TVqPngButton::OnClick, this, [this] { BtnLevelClick(3); });
    connect(BtnClose, &TVqPngButton::OnClick, this, &TForm1::BtnCloseClick);
    connect(BtnHide, &TVqPngButton::OnClick, this, &TForm1::BtnHide2Click);
    connect(BtnHide2, &TVqPngButton::OnClick, this, &TForm1::BtnHide2Click);
    for (TVqPngButton *b : {BtnRestart, BtnBack, BtnNext, BtnLoad, BtnSave})
        connect(b, &TVqPngButton::OnMouseDown, this, [this] { SpeedButtonMouseDown(); });
    for (TVqPngButton *b : {BtnListOnline, BtnListALL, BtnListOne}) {
        // Exactly one view is shown down; what each view lists comes with the score tables.
        connect(b, &TVqPngButton::OnClick, this, [this, b] {
            for (TVqPngButton *v : {BtnListOnline, BtnListALL, BtnListOne})
                v->setProperty("Down", v == b);
        });
    }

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
    // The built-in set cannot fail to load: it is compiled into the program.
    if (auto pictures = pomble::loadBallSet(QStringLiteral("WBUDOWANE"), ImageStart->pixmap().toImage()))
        BallPictures = *pictures;
    game_->ZrobPlansze(true);
    setWindowTitle(LGameName->text() + QStringLiteral(" V") + ProgramVersion);
    TimerPodpowiedz.start();
    stateChanged();
}

void TForm1::FormClose()
{
    if (closed_)
        return;
    closed_ = true;
    DXTimer.stop();
    surfaceUp_ = false;
    DXDraw->close();
    BallPictures = {};
}

void TForm1::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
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
    applyWindowShape();
}

void TForm1::applyWindowShape()
{
}

void TForm1::mousePressEvent(QMouseEvent *event)
{
    // The window has no title bar: its background is the handle to move it by.
    if (event->button() != Qt::LeftButton)
        return;
    dragActive_ = true;
    dragOrigin_ = event->position().toPoint();
}

void TForm1::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragActive_ || event->buttons() != Qt::LeftButton || event->modifiers() != Qt::NoModifier) {
        dragActive_ = false;
        return;
    }
    const QPoint p = event->position().toPoint();
    move(pos() + p - dragOrigin_);
}

// --- board surface ---------------------------------------------------------------------

void TForm1::restartSurface()
{
    pomble::Game &g = *game_;
    const QRect board(g.Board.Left, g.Board.Top, g.Board.Width, g.Board.Height);
    DXDraw->close();
    DXDraw->initialize(backgroundPicture_, board, BallPictures, g.CellSize);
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

void TForm1::BtnHide2Click()
{
    if (isFullScreen())
        showNormal();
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

void TForm1::KPlaySound(const std::string &name) { clips_->KPlaySound(QString::fromStdString(name)); }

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

// The score list and its tables come with the players; until then no score qualifies.
void TForm1::Kursor_Na_Wynik() {}
bool TForm1::ScoreQualifies() const { return false; }
void TForm1::Zapisz_Wynik(int) {}
void TForm1::PokazListe() {}
void TForm1::selectScoreRow(int) {}

std::string TForm1::Komunikat(int slot) const
{
    return slot == 1 ? std::string("Gratulacje!") : std::string();
}

#include "TFrmSet.h"

#include "ErrorReportingApplication.h"

#include "BallSet.h"
#include "DesignedButton.h"
#include "PictureLabel.h"
#include "PictureListFit.h"
#include "PngToRgn.h"
#include "ProgramTranslation.h"
#include "ScreenPicture.h"
#include "SkinsFolder.h"
#include "TVqPngButton.h"
#include "TabOrder.h"
#include "WindowDrag.h"
#include "WindowLayout.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include <algorithm>

namespace pomble {

using pomble::layout::LayoutFont;
using pomble::layout::SettingsWindowLayout;
using pomble::layout::TLayoutItem;
using pomble::layout::TLayoutKind;

TFrmSet::TFrmSet(SettingsHost &host, const pomble::ProgramFolders &folders, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), host_(host),
      folders_(folders)
{
    setObjectName(QStringLiteral("FrmSet"));
    setWindowTitle(QCoreApplication::translate("TFrmSet", "Ustawienia"));
    resize(1024, 768);

    ImageSBgn = new PictureLabel(this);
    ImageSBgn->setObjectName(QStringLiteral("ImageSBgn"));
    ImageSBgn->setProperty("skinKind", QStringLiteral("picture"));
    ImageSBgn->setGeometry(SettingsWindowLayout.Item("ImageSBgn").Rect);
    ImageSBgn->setScaledContents(true);
    ImageSBgn->setAttribute(Qt::WA_TransparentForMouseEvents);

    SkinScreenShot = new PictureLabel(this);
    SkinScreenShot->setObjectName(QStringLiteral("SkinScreenShot"));
    SkinScreenShot->setProperty("skinKind", QStringLiteral("picture"));
    SkinScreenShot->setGeometry(SettingsWindowLayout.Item("SkinScreenShot").Rect);
    SkinScreenShot->setScaledContents(true);

    SkinList = new QComboBox(this);
    SkinList->setObjectName(QStringLiteral("SkinList"));
    SkinList->setProperty("skinKind", QStringLiteral("combo"));
    SkinList->setGeometry(SettingsWindowLayout.Item("SkinList").Rect);
    SkinList->setFont(LayoutFont(SettingsWindowLayout.Item("SkinList"), SkinList->font()));
    BallsList = new QComboBox(this);
    BallsList->setObjectName(QStringLiteral("BallsList"));
    BallsList->setProperty("skinKind", QStringLiteral("pictureCombo"));
    BallsList->setGeometry(SettingsWindowLayout.Item("BallsList").Rect);
    BallsList->setIconSize(BallSetPreviewSize);
    BallsList->setFont(LayoutFont(SettingsWindowLayout.Item("BallsList"), BallsList->font()));
    // One background in every role, so that the one Color a skin holds can give it back.
    for (QComboBox *list : {SkinList, BallsList}) {
        QPalette pal = list->palette();
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
            pal.setColor(role, Qt::white);
        list->setPalette(pal);
    }
    for (QComboBox *list : {SkinList, BallsList})
        connect(list, qOverload<int>(&QComboBox::activated), this, [this, list] {
            const std::optional<QString> fault = list == SkinList ? SkinListChange() : BallsListChange();
            if (fault)
                ErrorReportingApplication::reportError(*fault);
        });

    BtnSSound = makeButton("BtnSSound");
    BtnSGrafikError = makeButton("BtnSGrafikError");
    // Sound is on at every start; the switch is not remembered.
    BtnSSound->setProperty("Down", true);
    BtnSClearScore7 = makeButton("BtnSClearScore7");
    BtnSClearScore5 = makeButton("BtnSClearScore5");
    BtnSClearScore3 = makeButton("BtnSClearScore3");
    BtnSClearScoreALL = makeButton("BtnSClearScoreALL");
    BtnSendScore = makeButton("BtnSendScore");
    BtnDaily = makeButton("BtnDaily");
    BtnSInfo = makeButton("BtnSInfo");
    BtnSSave = makeButton("BtnSSave");
    BtnSHide = makeButton("BtnSHide");
    BtnSClose = makeButton("BtnSClose");
    for (TVqPngButton *b : {BtnSInfo, BtnSHide, BtnSClose, BtnSSave})
        b->setCursor(Qt::PointingHandCursor);

    connect(BtnSClearScore7, &TVqPngButton::OnClick, this,
            ReportingSlot([this] { host_.WyborMenuKasuj(7); }));
    connect(BtnSClearScore5, &TVqPngButton::OnClick, this,
            ReportingSlot([this] { host_.WyborMenuKasuj(5); }));
    connect(BtnSClearScore3, &TVqPngButton::OnClick, this,
            ReportingSlot([this] { host_.WyborMenuKasuj(3); }));
    connect(BtnSClearScoreALL, &TVqPngButton::OnClick, this,
            ReportingSlot([this] { host_.KasujWszystkieWyniki1Click(); }));
    connect(BtnSendScore, &TVqPngButton::OnClick, this, ReportingSlot([this] { host_.BtnSendScoreClick(); }));
    connect(BtnDaily, &TVqPngButton::OnClick, this, ReportingSlot([this] { host_.BtnDailyClick(); }));
    connect(BtnSInfo, &TVqPngButton::OnClick, this, ReportingSlot([this] {
                // Closed, the info window gives the keyboard back to the button that opened it.
                BtnSInfo->setFocus(Qt::OtherFocusReason);
                host_.showInfoWindow();
            }));
    connect(BtnSHide, &TVqPngButton::OnClick, this, ReportingSlot([this] { host_.BtnHide2Click(); }));
    for (TVqPngButton *b : {BtnSSave, BtnSClose})
        connect(b, &TVqPngButton::OnClick, this, ReportingSlot([this] { BtnSCloseClick(); }));

    // Panel by panel as seen; the skin list takes the keyboard when the window opens.
    setTabOrderOf({BtnSClose, SkinList, BallsList, BtnSSound, BtnSGrafikError, BtnDaily, BtnSClearScore7,
                   BtnSClearScore5, BtnSClearScore3, BtnSClearScoreALL, BtnSendScore, BtnSInfo, BtnSSave,
                   BtnSHide});
    SkinList->setFocus();
}

void TFrmSet::BtnSCloseClick()
{
    hide();
    host_.returnToMainWindow();
}

void TFrmSet::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        BtnSCloseClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

TVqPngButton *TFrmSet::makeButton(const char *name)
{
    const TLayoutItem &item = SettingsWindowLayout.Item(name);
    TVqPngButton *b = makeDesignedButton(this, QString::fromLatin1(name),
                                         QStringLiteral(":/skin/set/") + QLatin1String(name), item.Rect,
                                         SettingsWindowLayout.Caption(item), SettingsWindowLayout.Hint(item));
    if (item.Kind == TLayoutKind::SpeedButton)
        b->setButtonStyle(TVqPngButton::btSpeed);
    return b;
}

namespace {

bool isBallSetFile(const QString &folder, const QString &entry)
{
    return entry.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) && QFileInfo(folder + entry).isFile();
}

} // namespace

void TFrmSet::FormCreate()
{
    fillBallsList();
    BallsList->setCurrentIndex(0);
    ballsInUse_ = 0;
    fillSkinList();
    SkinList->setCurrentIndex(-1);
}

void TFrmSet::fillSkinList()
{
    SkinList->clear();
    for (const QString &name : pomble::skin::ListSkinsOf(folders_.both(QStringLiteral("Skins"))))
        SkinList->addItem(name);
}

void TFrmSet::fillBallsList()
{
    BallsList->clear();
    const QImage builtIn = host_.builtInBallStrip();
    if (!builtIn.isNull())
        BallsList->addItem(QIcon(QPixmap::fromImage(ballSetPreview(builtIn, BallSetPreviewSize))),
                           QCoreApplication::translate("TFrmSet", "WBUDOWANE"), BuiltInBallSetName);
    const QStringList folders = folders_.both(QStringLiteral("Balls"));
    for (const QString &file : pomble::ListEntries(folders, isBallSetFile)) {
        const QImage strip(pomble::FolderHolding(folders, file, isBallSetFile) + file, "PNG");
        if (strip.isNull())
            continue; // an unreadable set is simply not offered
        // Shown without the ".png" every set has.
        BallsList->addItem(QIcon(QPixmap::fromImage(ballSetPreview(strip, BallSetPreviewSize))),
                           file.chopped(4), file);
    }
    fitPicturesToText(*BallsList, BallSetPreviewSize);
}

void TFrmSet::refreshLists()
{
    // Without signals: the skin and set in use stay applied, only the lists grow or shrink.
    const QString skin = SkinList->currentText();
    const QString balls = ballSetName();
    const QSignalBlocker blockSkins(SkinList);
    const QSignalBlocker blockBalls(BallsList);
    fillSkinList();
    SkinList->setCurrentIndex(SkinList->findText(skin));
    fillBallsList();
    BallsList->setCurrentIndex(std::max(0, BallsList->findData(balls)));
    ballsInUse_ = BallsList->currentIndex();
}

QString TFrmSet::SkinsFolder(const QString &name) const
{
    const QStringList folders = folders_.both(QStringLiteral("Skins"));
    const QString holder = pomble::skin::SkinsFolderHolding(folders, name);
    return holder.isEmpty() ? folders.first() : holder;
}

namespace {

// The fault of a change, as the error report words it.
template <typename Change>
std::optional<QString> faultOf(Change change)
{
    try {
        change();
    } catch (...) {
        return ErrorReportingApplication::currentExceptionText();
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> TFrmSet::SkinListChange()
{
    return faultOf([this] { host_.applySkin(SkinList->currentText()); });
}

QStringList TFrmSet::ballSetNames() const
{
    QStringList names;
    for (int i = 0; i < BallsList->count(); ++i)
        names << BallsList->itemData(i).toString();
    return names;
}

QString TFrmSet::ballSetName() const { return BallsList->currentData().toString(); }

std::optional<QString> TFrmSet::BallsListChange()
{
    const QString text = ballSetName();
    QString path = BuiltInBallSetName;
    if (text != BuiltInBallSetName) {
        const QStringList folders = folders_.both(QStringLiteral("Balls"));
        const QString holder = pomble::FolderHolding(folders, text, isBallSetFile);
        path = (holder.isEmpty() ? folders.first() : holder) + text;
    }
    std::optional<QString> fault = faultOf([this, &path] { host_.WybGrafChange(path); });
    // The list shows the set that is drawing, so a refused one is never remembered.
    if (fault)
        BallsList->setCurrentIndex(ballsInUse_);
    else
        ballsInUse_ = BallsList->currentIndex();
    return fault;
}

bool TFrmSet::soundOn() const { return BtnSSound->property("Down").toBool(); }

bool TFrmSet::grafikError() const { return BtnSGrafikError->property("Down").toBool(); }

void TFrmSet::setGrafikError(bool down) { BtnSGrafikError->setProperty("Down", down); }

void TFrmSet::setSendScoreEnabled(bool enabled) { BtnSendScore->setEnabled(enabled); }

void TFrmSet::showEvent(QShowEvent *event)
{
    // A skin or ball set saved meanwhile (by the skin creator, by hand) is offered now.
    refreshLists();
    ensureBackground();
    // A skin may have moved the list or changed its font.
    fitPicturesToText(*BallsList, BallSetPreviewSize);
    QWidget::showEvent(event);
    // The style draws the focus of its lists from the start, not after the first Tab.
    setAttribute(Qt::WA_KeyboardFocusChange);
    applyWindowShape();
}

void TFrmSet::ensureBackground()
{
    // The window is rarely opened: its built-in background is read only then, unless a skin
    // gave it one already (or put the built-in look back while the window is open).
    if (ImageSBgn->picture().isNull())
        ImageSBgn->setPixmap(pomble::PixmapForScreen(
            pomble::LocalisedPicture(QStringLiteral(":/skin/set/ImageSBgn.png")), *ImageSBgn));
}

void TFrmSet::applyWindowShape()
{
    // A hidden window is shaped when it is shown; its background is not read before.
    if (!isVisible())
        return;
    ensureBackground();
    pomble::ShapeWindow(*this, ImageSBgn->picture().toImage(), ImageSBgn->size());
}

void TFrmSet::mousePressEvent(QMouseEvent *event) { pomble::backgroundPress(*event); }

void TFrmSet::mouseMoveEvent(QMouseEvent *event)
{
    if (pomble::backgroundMove(*this, *event))
        host_.followSettingsWindow(pos());
}

} // namespace pomble

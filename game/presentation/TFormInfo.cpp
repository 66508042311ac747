#include "TFormInfo.h"

#include "ErrorReportingApplication.h"

#include "CountryList.h"
#include "PictureLabel.h"
#include "PngToRgn.h"
#include "ScreenPicture.h"
#include "TVqPngButton.h"
#include "TVqProMouseRegion.h"
#include "UserDialogs.h"
#include "WindowDrag.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace pomble {

const QString TFormInfo::WebPage = QStringLiteral("http://www.pomble.pl/");

TFormInfo::TFormInfo(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormInfo"));
    setWindowTitle(QCoreApplication::translate("TFormInfo", "Informacje o grze"));
    resize(430, 250);
    ImageBgn = new PictureLabel(this);
    ImageBgn->setObjectName(QStringLiteral("ImageBgn"));
    ImageBgn->setGeometry(0, 0, 430, 250);
    ImageBgn->setScaledContents(true);
    ImageBgn->setAttribute(Qt::WA_TransparentForMouseEvents);
    // FormCreate's language test: other languages get the English picture. Read when the
    // window first opens.
    const bool polish = pomble::SystemLanguageAbbreviation() == QStringLiteral("PL");
    ImageBgn->setPictureSource([polish](qreal deviceRatio) {
        return pomble::ImageForScreen(polish ? QStringLiteral(":/info/ImageBgn.png")
                                             : QStringLiteral(":/info/ImageEn.png"),
                                      deviceRatio);
    });

    LVersion = new QLabel(this);
    LVersion->setObjectName(QStringLiteral("LVersion"));
    LVersion->move(96, 92);
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPixelSize(18);
    f.setBold(true);
    LVersion->setFont(f);
    LVersion->setStyleSheet(QStringLiteral("color: black; background: transparent"));
    LVersion->setAttribute(Qt::WA_TransparentForMouseEvents);

    VqProMouseRegion1 = new TVqProMouseRegion(this);
    VqProMouseRegion1->setObjectName(QStringLiteral("VqProMouseRegion1"));
    VqProMouseRegion1->setGeometry(8, 192, 313, 50);
    VqProMouseRegion1->setCursor(Qt::PointingHandCursor);
    connect(VqProMouseRegion1, &TVqProMouseRegion::OnClick, this,
            ReportingSlot([this] { VqProMouseRegion1Click(); }));

    BtnClose = new TVqPngButton(this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    BtnClose->setGeometry(383, 8, 33, 35);
    BtnClose->setProperty("ButtonStyle", QStringLiteral("btNormal"));
    BtnClose->setProperty("Border", false);
    BtnClose->setGlyphFiles(QStringLiteral(":/info/BtnClose"));
    BtnClose->setCursor(Qt::PointingHandCursor);
    connect(BtnClose, &TVqPngButton::OnClick, this, ReportingSlot([this] { BtnCloseClick(); }));
}

QImage TFormInfo::backgroundPicture() const { return ImageBgn->picture().toImage(); }

void TFormInfo::VqProMouseRegion1Click() { UserDialogs::openInBrowser(WebPage); }

void TFormInfo::BtnCloseClick()
{
    hide();
    // Without a window manager nobody else hands the keyboard back.
    if (openedFrom_ && openedFrom_->isVisible())
        openedFrom_->activateWindow();
}

void TFormInfo::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        BtnCloseClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFormInfo::showEvent(QShowEvent *event)
{
    QWidget *active = QApplication::activeWindow();
    if (active != this)
        openedFrom_ = active;
    QWidget::showEvent(event);
    pomble::ShapeWindow(*this, backgroundPicture(), ImageBgn->size());
}

void TFormInfo::mousePressEvent(QMouseEvent *event) { pomble::backgroundPress(*event); }

void TFormInfo::mouseMoveEvent(QMouseEvent *event) { pomble::backgroundMove(*this, *event); }

} // namespace pomble

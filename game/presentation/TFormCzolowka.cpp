#include "TFormCzolowka.h"

#include "CountryList.h"
#include "PictureLabel.h"
#include "ScreenPicture.h"

#include <QCoreApplication>
#include <QLabel>

namespace pomble {

TFormCzolowka::TFormCzolowka(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormCzolowka"));
    setWindowTitle(QCoreApplication::translate("TFormCzolowka", "Czołówka"));
    setFixedSize(345, 223);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *picture = new PictureLabel(this);
    picture->setObjectName(QStringLiteral("ImageBgn"));
    picture->setGeometry(0, 0, 345, 223);
    picture->setScaledContents(true);
    const bool polish = pomble::SystemLanguageAbbreviation() == QStringLiteral("PL");
    picture->setPixmap(pomble::PixmapForScreen(
        polish ? QStringLiteral(":/splash/ImageBgn.png") : QStringLiteral(":/splash/ImageEn.png"), *picture));
}

void TFormCzolowka::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    emit painted();
}

} // namespace pomble

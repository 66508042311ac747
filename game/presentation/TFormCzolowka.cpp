#include "TFormCzolowka.h"

#include "CountryList.h"
#include "PictureLabel.h"

#include <QCoreApplication>
#include <QLabel>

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
    // Not through the pixmap cache, which would keep it after the splash has gone.
    picture->setPixmap(QPixmap::fromImage(QImage(polish ? QStringLiteral(":/splash/ImageBgn.png") : QStringLiteral(":/splash/ImageEn.png"))));
}

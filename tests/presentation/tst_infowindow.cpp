// The info window: the picture chosen by the system's language, the link area, the close button.

#include "TFormInfo.h"
#include "TVqPngButton.h"
#include "TVqProMouseRegion.h"
#include "UserDialogs.h"

#include <QLabel>
#include <QtTest>

namespace pomble {

class InfoWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Run once as it comes and once with LC_ALL=pl_PL.UTF-8 (see CMakeLists.txt).
    void pictureFollowsTheLanguage()
    {
        const bool polish = QLocale::system().name().startsWith(QLatin1String("pl"));
        const QString picture =
            polish ? QStringLiteral(":/info/ImageBgn.png") : QStringLiteral(":/info/ImageEn.png");
        TFormInfo info;
        QCOMPARE(info.backgroundPicture(),
                 QImage(picture).convertToFormat(info.backgroundPicture().format()));
    }

    void linkOpensThePageAndCloseHides()
    {
        QStringList opened;
        UserDialogs::setOpenHandler([&opened](const QString &url) { opened << url; });
        TFormInfo info;
        info.show();
        auto *link = info.findChild<TVqProMouseRegion *>("VqProMouseRegion1");
        QVERIFY(link);
        QCOMPARE(link->geometry(), QRect(8, 192, 313, 50));
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(opened, QStringList{TFormInfo::WebPage});
        auto *close = info.findChild<TVqPngButton *>("BtnClose");
        QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!info.isVisible());
        UserDialogs::setOpenHandler({});
    }
};

} // namespace pomble

QTEST_MAIN(pomble::InfoWindowTest)
#include "tst_infowindow.moc"

// The skin creator at 200 %: its window fits the free area of the screen, the pages scroll
// inside it, and the ball-set list shows balls, not their key colour, with the set's name whole.

#include "ReplicaComponents.h"
#include "ScreenFit.h"
#include "SkinFixture.h"
#include "TFormEdytor.h"

#include <QComboBox>
#include <QLayout>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QtTest>

namespace pomble {

class CreatorScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::screens().size(), 2); }

    void theWindowFitsTheScreen_data()
    {
        QTest::addColumn<QString>("screen");
        // At 200 %: 1280 x 800 of room for the designed 1260 x 786, and 960 x 540 for it.
        QTest::newRow("2560 x 1600") << "large";
        QTest::newRow("1920 x 1080") << "small";
    }
    void theWindowFitsTheScreen()
    {
        QFETCH(QString, screen);
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
        QScreen *target = nullptr;
        for (QScreen *s : QGuiApplication::screens())
            if (s->name() == screen)
                target = s;
        QVERIFY(target);
        SkinFixture fx;
        fx.writeSkin(QStringLiteral("Pusta"), "Version=1\r\n");
        TFormEdytor w(fx.program());
        w.setScreen(target);
        const QSize designed = w.size();
        fitWindowToScreen(w, designed);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        const QRect free = target->availableGeometry();
        QVERIFY2(free.contains(w.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                  .arg(w.frameGeometry().x())
                                                                  .arg(w.frameGeometry().y())
                                                                  .arg(w.width())
                                                                  .arg(w.height())));
        // As large as the room allows, up to the designed size.
        QVERIFY(w.height() >= std::min(designed.height(), free.height() - 60));
        QVERIFY(w.layout()->minimumSize().height() <= w.height());

        // The pages scroll to their end: the last page's bottom can be brought into view.
        w.ListSkinClick(w.ListSkin->item(0));
        QCoreApplication::processEvents();
        QScrollBar *down = w.Pages->verticalScrollBar();
        QVERIFY(down->maximum() > 0);
        down->setValue(down->maximum());
        const QWidget *last = w.Page.Panel5;
        const QPoint bottom = last->mapTo(w.Pages->viewport(), QPoint(0, last->height() - 1));
        QVERIFY(w.Pages->viewport()->rect().contains(bottom));
    }

    void theBallSetListShowsBallsAndTheWholeName()
    {
        SkinFixture fx;
        TFormEdytor w(fx.program());
        auto *balls = w.Page.PanelSetting->findChild<QComboBox *>(QStringLiteral("BallsList"));
        QVERIFY(balls);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // The picture as the list draws it at this screen's ratio.
        const QPixmap shown = balls->itemIcon(0).pixmap(balls->iconSize(), balls->devicePixelRatioF());
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        const QImage picture = shown.toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage strip =
            QImage(QStringLiteral(":/balls/builtin@2x.png")).convertToFormat(QImage::Format_RGB32);
        const int side = picture.height();
        for (int ball = 0; ball < 6; ++ball) {
            // Each cell's corner is its key colour in the set: here it lets the list show through.
            QCOMPARE(qAlpha(picture.pixel(ball * side + 1, 1)), 0);
            const QRgb middle = picture.pixel(ball * side + side / 2, side / 2);
            QCOMPARE(qAlpha(middle), 255);
            QVERIFY(QColor(middle) != QColor(strip.pixel(90 * (ball + 1), 0)));
        }

        // The name fits beside the picture in the closed list.
        QStyleOptionComboBox option;
        option.initFrom(balls);
        const QRect field =
            balls->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, balls);
        const int text = balls->fontMetrics().horizontalAdvance(balls->itemText(0));
        QVERIFY2(
            balls->iconSize().width() + 4 + text <= field.width(),
            qPrintable(
                QStringLiteral("%1 + %2 > %3").arg(balls->iconSize().width()).arg(text).arg(field.width())));
    }
};

} // namespace pomble

QTEST_MAIN(pomble::CreatorScreenTest)
#include "tst_creatorscreen.moc"

// A picture label reads a pending picture only when it is shown or asked for, and never over
// a picture set in the meantime.

#include "PictureLabel.h"

#include <QtTest>

namespace pomble {

namespace {

QPixmap solid(QColor colour)
{
    QPixmap p(4, 4);
    p.fill(colour);
    return p;
}

QColor colourOf(const QPixmap &p) { return p.isNull() ? QColor() : QColor(p.toImage().pixel(1, 1)); }

} // namespace

class TestPictureLabel : public QObject {
    Q_OBJECT

private slots:
    void pendingPictureIsReadWhenNeeded_data()
    {
        QTest::addColumn<bool>("show");         // shown instead of asked with picture()
        QTest::addColumn<bool>("setMeanwhile"); // setPixmap(blue) after the source
        QTest::addColumn<bool>("readsNull");    // the source gives no picture
        QTest::addColumn<int>("reads");
        QTest::addColumn<QColor>("shown");

        QTest::newRow("asked") << false << false << false << 1 << QColor(Qt::red);
        QTest::newRow("shown") << true << false << false << 1 << QColor(Qt::red);
        QTest::newRow("a picture set meanwhile wins") << false << true << false << 0 << QColor(Qt::blue);
        QTest::newRow("nothing read keeps the old picture") << false << false << true << 1 << QColor(Qt::green);
    }
    void pendingPictureIsReadWhenNeeded()
    {
        QFETCH(bool, show);
        QFETCH(bool, setMeanwhile);
        QFETCH(bool, readsNull);
        QFETCH(int, reads);
        QFETCH(QColor, shown);

        PictureLabel label;
        label.setPixmap(solid(Qt::green));
        int count = 0;
        label.setPictureSource([&] {
            ++count;
            return readsNull ? QPixmap() : solid(Qt::red);
        });
        QCOMPARE(count, 0);
        if (setMeanwhile)
            label.setPixmap(solid(Qt::blue));
        if (show)
            label.show();
        QCOMPARE(colourOf(label.picture()), shown);
        QCOMPARE(colourOf(label.picture()), shown);
        QCOMPARE(count, reads);
    }

    void aShownLabelReadsAtOnce()
    {
        PictureLabel label;
        label.show();
        int count = 0;
        label.setPictureSource([&] {
            ++count;
            return solid(Qt::red);
        });
        QCOMPARE(count, 1);
        QCOMPARE(colourOf(label.pixmap()), QColor(Qt::red));
    }
};

} // namespace pomble

QTEST_MAIN(pomble::TestPictureLabel)
#include "tst_picturelabel.moc"

// A picture label reads a pending picture only when it is shown or asked for, and never over
// a picture set in the meantime.

#include "PictureLabel.h"

#include <QtTest>

namespace pomble {

namespace {

QImage solid(QColor colour)
{
    QImage p(4, 4, QImage::Format_RGB32);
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
        QTest::newRow("nothing read keeps the old picture")
            << false << false << true << 1 << QColor(Qt::green);
    }
    void pendingPictureIsReadWhenNeeded()
    {
        QFETCH(bool, show);
        QFETCH(bool, setMeanwhile);
        QFETCH(bool, readsNull);
        QFETCH(int, reads);
        QFETCH(QColor, shown);

        PictureLabel label;
        label.setPixmap(QPixmap::fromImage(solid(Qt::green)));
        int count = 0;
        label.setPictureSource([&](qreal) {
            ++count;
            return readsNull ? QImage() : solid(Qt::red);
        });
        QCOMPARE(count, 0);
        if (setMeanwhile)
            label.setPixmap(QPixmap::fromImage(solid(Qt::blue)));
        if (show)
            label.show();
        QCOMPARE(colourOf(label.picture()), shown);
        QCOMPARE(colourOf(label.picture()), shown);
        QCOMPARE(count, reads);
    }

    // Read ahead, a picture is read on another thread; what is shown follows the same rules.
    void readAheadGivesTheLastPicture_data()
    {
        QTest::addColumn<bool>("replaced");     // a second source before the picture is wanted
        QTest::addColumn<bool>("setMeanwhile"); // setPixmap(blue) after the source
        QTest::addColumn<QColor>("shown");
        QTest::newRow("read ahead") << false << false << QColor(Qt::red);
        QTest::newRow("the later source wins") << true << false << QColor(Qt::yellow);
        QTest::newRow("a picture set meanwhile wins") << false << true << QColor(Qt::blue);
    }
    void readAheadGivesTheLastPicture()
    {
        QFETCH(bool, replaced);
        QFETCH(bool, setMeanwhile);
        QFETCH(QColor, shown);
        PictureLabel label;
        label.setReadAhead(true);
        QThread *const main = QThread::currentThread();
        QAtomicInt onMainThread = 0;
        auto source = [&, main](QColor colour) {
            return [&, main, colour](qreal) {
                if (QThread::currentThread() == main)
                    onMainThread.ref();
                return solid(colour);
            };
        };
        label.setPictureSource(source(Qt::red));
        if (replaced)
            label.setPictureSource(source(Qt::yellow));
        if (setMeanwhile)
            label.setPixmap(QPixmap::fromImage(solid(Qt::blue)));
        QCOMPARE(colourOf(label.picture()), shown);
        QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));
        QCOMPARE(onMainThread.loadRelaxed(), 0);
    }

    void aShownLabelReadsAtOnce()
    {
        PictureLabel label;
        label.show();
        int count = 0;
        label.setPictureSource([&](qreal) {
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

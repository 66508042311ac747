// At a device pixel ratio of 2 the board and the buttons keep their sizes in window pixels
// and are drawn from pictures made for it, pixel for pixel, not enlarged.

#include "BoardSurface.h"
#include "ScreenPicture.h"
#include "TVqPngButton.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

namespace pomble {

namespace {

QImage solid(QSize size, QColor colour, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(size, format);
    image.fill(colour);
    return image;
}

QColor at(const QImage &image, int x, int y) { return QColor(image.pixel(x, y)).toRgb(); }

} // namespace

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void picturesForTheRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("twiceThere");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<qreal>("pictureRatio");
        QTest::newRow("ordinary screen") << 1.0 << true << QColor(Qt::red) << 1.0;
        QTest::newRow("200 %") << 2.0 << true << QColor(Qt::blue) << 2.0;
        QTest::newRow("150 % takes the finer one") << 1.5 << true << QColor(Qt::blue) << 2.0;
        QTest::newRow("200 % without one") << 2.0 << false << QColor(Qt::red) << 1.0;
    }
    void picturesForTheRatio()
    {
        QFETCH(qreal, ratio);
        QFETCH(bool, twiceThere);
        QFETCH(QColor, colour);
        QFETCH(qreal, pictureRatio);
        QTemporaryDir dir;
        QVERIFY(solid({20, 10}, Qt::red).save(dir.filePath("Btn_GlyphUp.png")));
        if (twiceThere)
            QVERIFY(solid({40, 20}, Qt::blue).save(dir.filePath("Btn_GlyphUp@2x.png")));
        const QImage read = pomble::ReadForScreen(dir.filePath("Btn_GlyphUp.png"), ratio,
                                                  [](const QString &f) { return QImage(f); });
        QCOMPARE(at(read, 0, 0), colour);
        QCOMPARE(read.devicePixelRatio(), pictureRatio);
        QCOMPARE(read.deviceIndependentSize(), QSizeF(20, 10));
    }

    void buttonTakesTheFinerPictureAtItsPlace()
    {
        QTemporaryDir dir;
        QVERIFY(solid({20, 10}, Qt::red).save(dir.filePath("Btn_GlyphUp.png")));
        QVERIFY(solid({40, 20}, Qt::blue).save(dir.filePath("Btn_GlyphUp@2x.png")));
        TVqPngButton b;
        b.setBorder(false);
        b.resize(40, 30);
        b.setGlyphFiles(dir.filePath("Btn"));
        const QImage shot = b.grab().toImage();
        QCOMPARE(shot.size(), QSize(80, 60));
        // Centred in window pixels: 10 .. 30 across, 10 .. 20 down, so 20 .. 60 and 20 .. 40 here.
        QCOMPARE(at(shot, 20, 20), QColor(Qt::blue));
        QCOMPARE(at(shot, 59, 39), QColor(Qt::blue));
        QVERIFY(at(shot, 19, 20) != QColor(Qt::blue));
        QVERIFY(at(shot, 60, 39) != QColor(Qt::blue));
    }

    void boardDrawsAtTwiceThePixels()
    {
        QWidget window;
        window.resize(300, 200);
        pomble::BoardSurface surface(&window);
        // A ball set painted for 200 %: 90 pixels for a 45-pixel sprite, with a detail one
        // device pixel wide that an enlarged 45-pixel picture could not hold.
        QImage ball = solid({90, 90}, Qt::green);
        for (int y = 0; y < 90; ++y)
            ball.setPixel(45, y, qRgb(255, 0, 0));
        std::array<QImage, 9> balls;
        balls.fill(ball);
        const QRect board(20, 10, 200, 120);
        surface.initialize(solid({300, 200}, QColor(10, 20, 30), QImage::Format_RGB32), board, balls, 43);
        // Sizes stay in the board's own pixels.
        QCOMPARE(surface.surfaceWidth(), 200);
        QCOMPARE(surface.surfaceHeight(), 120);
        QCOMPARE(surface.spriteWidth(1), 45);
        surface.drawBackground();
        surface.drawSprite(1, 10, 20);
        surface.flip();
        const QImage shot = surface.grab().toImage();
        QCOMPARE(shot.size(), QSize(400, 240));
        // The ball covers 10 .. 55 across: device pixels 20 .. 109, its stripe on 65 alone.
        QCOMPARE(at(shot, 20, 60), QColor(Qt::green));
        QCOMPARE(at(shot, 64, 60), QColor(Qt::green));
        QCOMPARE(at(shot, 65, 60), QColor(Qt::red));
        QCOMPARE(at(shot, 66, 60), QColor(Qt::green));
        QCOMPARE(at(shot, 19, 60), QColor(10, 20, 30));
        QCOMPARE(at(shot, 110, 60), QColor(10, 20, 30));
    }
};

} // namespace pomble

using namespace pomble;

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HighDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"

// At a device pixel ratio of 2 the board, the buttons and the window backgrounds keep their
// sizes in window pixels and are drawn from pictures made for it, pixel for pixel, not enlarged.

#include "BoardSurface.h"
#include "PictureLabel.h"
#include "PngToRgn.h"
#include "ScreenPicture.h"
#include "SkinComponent.h"
#include "TFormInfo.h"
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
        QTest::addColumn<QStringList>("filesRead");
        const QString ordinary = QStringLiteral("Btn_GlyphUp.png"),
                      twice = QStringLiteral("Btn_GlyphUp@2x.png");
        // An ordinary screen reads no more than it did before there were finer pictures.
        QTest::newRow("ordinary screen") << 1.0 << true << QColor(Qt::red) << 1.0 << QStringList{ordinary};
        QTest::newRow("200 %") << 2.0 << true << QColor(Qt::blue) << 2.0 << QStringList{twice};
        QTest::newRow("150 % takes the finer one")
            << 1.5 << true << QColor(Qt::blue) << 2.0 << QStringList{twice};
        QTest::newRow("200 % without one") << 2.0 << false << QColor(Qt::red) << 1.0 << QStringList{ordinary};
    }
    void picturesForTheRatio()
    {
        QFETCH(qreal, ratio);
        QFETCH(bool, twiceThere);
        QFETCH(QColor, colour);
        QFETCH(qreal, pictureRatio);
        QFETCH(QStringList, filesRead);
        QTemporaryDir dir;
        QVERIFY(solid({20, 10}, Qt::red).save(dir.filePath("Btn_GlyphUp.png")));
        if (twiceThere)
            QVERIFY(solid({40, 20}, Qt::blue).save(dir.filePath("Btn_GlyphUp@2x.png")));
        QStringList reads;
        const QImage read =
            pomble::ReadForScreen(dir.filePath("Btn_GlyphUp.png"), ratio, [&](const QString &f) {
                reads << QFileInfo(f).fileName();
                return QImage(f);
            });
        QCOMPARE(reads, filesRead);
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

    // A skin's window background with its picture for 200 %: the window shows it, its outline
    // and the board cut from it pixel for pixel, with a stripe one device pixel wide that an
    // enlarged picture could not hold, and the outline in window pixels as at 100 %.
    void skinBackgroundAtTwiceThePixels()
    {
        QTemporaryDir dir;
        QImage ordinary = solid({30, 20}, Qt::red);
        ordinary.setPixel(0, 0, qRgba(0, 0, 0, 0));
        QImage fine = solid({60, 40}, Qt::green);
        for (int y = 0; y < 40; ++y)
            fine.setPixel(21, y, qRgb(0, 0, 255));
        for (QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
            fine.setPixel(p, qRgba(0, 0, 0, 0));
        QVERIFY(ordinary.save(dir.filePath("ImageBgn.png")));
        QVERIFY(fine.save(dir.filePath("ImageBgn@2x.png")));

        QWidget window;
        window.resize(30, 20);
        PictureLabel background(&window);
        background.setGeometry(0, 0, 30, 20);
        pomble::skin::SetSkinPictureFile(&background, dir.filePath("ImageBgn.png"));
        const QPixmap picture = background.picture();
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(30, 20));
        const QImage shown = background.grab().toImage();
        QCOMPARE(shown.size(), QSize(60, 40));
        QCOMPARE(at(shown, 20, 10), QColor(Qt::green));
        QCOMPARE(at(shown, 21, 10), QColor(Qt::blue));
        QCOMPARE(at(shown, 22, 10), QColor(Qt::green));

        const QRegion outline = QRegion(0, 0, 30, 20) - QRegion(0, 0, 1, 1);
        QVERIFY((pomble::PngToRgn(picture.toImage()).value_or(QRegion()) ^ outline).isEmpty());
        pomble::ShapeWindow(window, picture.toImage(), background.size());
        QVERIFY((window.mask() ^ outline).isEmpty());

        pomble::BoardSurface board(&window);
        std::array<QImage, 9> balls;
        balls.fill(solid({16, 16}, Qt::white));
        board.initialize(picture.toImage(), QRect(5, 4, 20, 10), balls, 8);
        board.drawBackground();
        board.flip();
        const QImage cut = board.grab().toImage();
        QCOMPARE(cut.size(), QSize(40, 20));
        // Window pixel 10.5 is board pixel 5.5: device pixel 11.
        QCOMPARE(at(cut, 10, 5), QColor(Qt::green));
        QCOMPARE(at(cut, 11, 5), QColor(Qt::blue));
        QCOMPARE(at(cut, 12, 5), QColor(Qt::green));
    }

    // The program's own backgrounds come painted for 200 % too, and a window takes that one.
    void builtInBackgroundAtTwiceThePixels()
    {
        TFormInfo info;
        const QImage picture = info.backgroundPicture();
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        QCOMPARE(picture.size(), QSize(860, 500));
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

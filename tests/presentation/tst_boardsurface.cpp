#include "BoardSurface.h"

#include "CoreHarness.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace pomble {

namespace {

const QRect BoardRect(20, 10, 100, 80);

QRgb ballColour(int i)
{
    static const QRgb colours[9] = {qRgb(128, 128, 128), qRgb(0, 200, 220), qRgb(240, 170, 0),
                                    qRgb(220, 30, 30),   qRgb(40, 180, 40), qRgb(200, 40, 200),
                                    qRgb(40, 60, 230),   qRgb(160, 90, 40), qRgb(70, 70, 70)};
    return colours[i];
}

// Every pixel tells where it came from.
QImage gradientBackground(int w = 200, int h = 150)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x, y, 77));
    return image;
}

// Discs on a transparent square, as a ball set gives them; ball 1 has a pure black pixel in
// its middle, ball 2 is opaque to its edges.
std::array<QImage, 9> ballPictures()
{
    std::array<QImage, 9> pictures;
    for (int i = 0; i < 9; ++i) {
        QImage image(45, 45, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        for (int y = 0; y < 45; ++y)
            for (int x = 0; x < 45; ++x)
                if (i == 2 || (x - 22) * (x - 22) + (y - 22) * (y - 22) <= 18 * 18)
                    image.setPixel(x, y, ballColour(i));
        if (i == 1)
            image.setPixel(22, 22, qRgb(0, 0, 0));
        pictures[static_cast<std::size_t>(i)] = image;
    }
    return pictures;
}

QRgb rgb(const QImage &image, int x, int y) { return image.pixel(x, y) & 0x00ffffff; }

QRgb backgroundAt(int x, int y) { return qRgb(x + BoardRect.left(), y + BoardRect.top(), 77) & 0x00ffffff; }

} // namespace

class BoardSurfaceTest : public QObject {
    Q_OBJECT
private slots:
    void backgroundIsTheUnscaledPictureUnderTheBoard_data();
    void backgroundIsTheUnscaledPictureUnderTheBoard();
    void spritesAreRebuiltAtCellSizePlusTwo_data();
    void spritesAreRebuiltAtCellSizePlusTwo();
    void spriteShowsBallWithBackgroundAround();
    void pureBlackInsideBallShowsBackground();
    void stretchedSpriteCoversExactlyTheRectangle_data();
    void stretchedSpriteCoversExactlyTheRectangle();
    void linePictureBlackIsTransparent();
    void textIsDrawnInsideItsExtent_data();
    void textIsDrawnInsideItsExtent();
    void extentsFollowTheirTextAndFont();
    void flippedFrameIsShown();
    void closedSurfaceDrawsNothing();
    void shakingGroupFramesLeaveTheRestingPicture_data();
    void shakingGroupFramesLeaveTheRestingPicture();
    void mouseEventsAreReportedInSurfaceCoordinates();
};

void BoardSurfaceTest::backgroundIsTheUnscaledPictureUnderTheBoard_data()
{
    QTest::addColumn<QRect>("board");
    QTest::addColumn<QSize>("pictureSize");
    QTest::newRow("inside a small picture") << QRect(20, 10, 100, 80) << QSize(200, 150);
    QTest::newRow("beyond the picture's edge") << QRect(150, 100, 100, 80) << QSize(200, 150);
}

void BoardSurfaceTest::backgroundIsTheUnscaledPictureUnderTheBoard()
{
    QFETCH(QRect, board);
    QFETCH(QSize, pictureSize);
    const QImage picture = gradientBackground(pictureSize.width(), pictureSize.height());
    QWidget window;
    window.resize(1024, 768);
    BoardSurface surface(&window);
    surface.initialize(picture, board, ballPictures(), 30);

    QCOMPARE(surface.geometry(), board);
    QCOMPARE(surface.surfaceWidth(), board.width());
    QCOMPARE(surface.surfaceHeight(), board.height());
    const QImage &bg = surface.boardBackground();
    QCOMPARE(bg.size(), board.size());
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x) {
            const QPoint p = board.topLeft() + QPoint(x, y);
            const QRgb expected = picture.rect().contains(p) ? rgb(picture, p.x(), p.y()) : 0;
            if (rgb(bg, x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
}

void BoardSurfaceTest::spritesAreRebuiltAtCellSizePlusTwo_data()
{
    QTest::addColumn<int>("cellSize");
    QTest::newRow("43") << 43;
    QTest::newRow("30") << 30;
    QTest::newRow("60") << 60;
}

void BoardSurfaceTest::spritesAreRebuiltAtCellSizePlusTwo()
{
    QFETCH(int, cellSize);
    BoardSurface surface;
    surface.initialize(gradientBackground(), BoardRect, ballPictures(), 20);
    surface.initialize(gradientBackground(), BoardRect, ballPictures(), cellSize);
    for (int i = 1; i <= 8; ++i) {
        QCOMPARE(surface.spriteWidth(i), cellSize + 2);
        QCOMPARE(surface.spriteHeight(i), cellSize + 2);
        // The middle of the disc keeps the ball's colour at any size.
        const QImage &sprite = surface.sprite(i);
        const int mid = (cellSize + 2) / 2;
        const QPoint probe = i == 1 ? QPoint(mid / 2, mid) : QPoint(mid, mid);
        QCOMPARE(sprite.pixel(probe) & 0x00ffffff, ballColour(i) & 0x00ffffff);
    }
    QCOMPARE(surface.spriteWidth(0), 16);
    QCOMPARE(surface.spriteHeight(0), 16);
}

void BoardSurfaceTest::spriteShowsBallWithBackgroundAround()
{
    BoardSurface surface;
    surface.initialize(gradientBackground(), BoardRect, ballPictures(), 43);
    surface.drawBackground();
    surface.drawSprite(3, 30, 20);
    surface.flip();
    const QImage &frame = surface.shownFrame();

    QCOMPARE(rgb(frame, 30 + 22, 20 + 22), ballColour(3) & 0x00ffffff);
    QCOMPARE(rgb(frame, 30 + 22 + 15, 20 + 22), ballColour(3) & 0x00ffffff);
    // The square's corners lie outside the disc.
    QCOMPARE(rgb(frame, 30, 20), backgroundAt(30, 20));
    QCOMPARE(rgb(frame, 30 + 44, 20 + 44), backgroundAt(30 + 44, 20 + 44));
    QCOMPARE(rgb(frame, 10, 10), backgroundAt(10, 10));
    QCOMPARE(rgb(frame, 30 + 45, 20 + 22), backgroundAt(30 + 45, 20 + 22));
}

void BoardSurfaceTest::pureBlackInsideBallShowsBackground()
{
    BoardSurface surface;
    surface.initialize(gradientBackground(), BoardRect, ballPictures(), 43);
    surface.drawBackground();
    surface.drawSprite(1, 10, 5);
    surface.flip();
    const QImage &frame = surface.shownFrame();
    QCOMPARE(rgb(frame, 10 + 22, 5 + 22), backgroundAt(10 + 22, 5 + 22));
    QCOMPARE(rgb(frame, 10 + 23, 5 + 22), ballColour(1) & 0x00ffffff);
}

void BoardSurfaceTest::stretchedSpriteCoversExactlyTheRectangle_data()
{
    QTest::addColumn<QRect>("target");
    QTest::newRow("shrunk") << QRect(QPoint(10, 12), QPoint(39, 41));
    QTest::newRow("grown") << QRect(QPoint(3, 4), QPoint(72, 77));
    QTest::newRow("one pixel") << QRect(QPoint(50, 50), QPoint(50, 50));
    QTest::newRow("wide and flat") << QRect(QPoint(0, 30), QPoint(99, 36));
    QTest::newRow("empty") << QRect();
    QTest::newRow("reversed") << QRect(QPoint(40, 40), QPoint(30, 30));
}

void BoardSurfaceTest::stretchedSpriteCoversExactlyTheRectangle()
{
    QFETCH(QRect, target);
    BoardSurface surface;
    surface.initialize(gradientBackground(), BoardRect, ballPictures(), 43);
    surface.drawBackground();
    // [left, right) x [top, bottom)
    const int left = target.left(), top = target.top();
    const int right = target.left() + target.width(), bottom = target.top() + target.height();
    surface.drawSpriteStretched(2, left, top, right, bottom);
    surface.flip();
    const QImage &frame = surface.shownFrame();
    const QRgb ball = ballColour(2) & 0x00ffffff;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const bool inside = x >= left && x < right && y >= top && y < bottom;
            const QRgb expected = inside ? ball : backgroundAt(x, y);
            if (rgb(frame, x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 (inside: %3)").arg(x).arg(y).arg(inside)));
        }
}

void BoardSurfaceTest::linePictureBlackIsTransparent()
{
    QImage line(60, 28, QImage::Format_Indexed8);
    line.setColorTable({qRgb(0, 0, 0), qRgb(250, 250, 250), qRgb(1, 0, 0)});
    line.fill(0);
    for (int y = 0; y < 28; ++y)
        for (int x = 30; x < 60; ++x)
            line.setPixel(x, y, x == 59 ? 2 : 1);
    BoardSurface surface;
    surface.setLinePicture(line);
    surface.initialize(gradientBackground(), BoardRect, ballPictures(), 43);
    surface.drawBackground();
    surface.drawLinePicture(5, 7);
    surface.flip();
    const QImage &frame = surface.shownFrame();
    for (int y = 7; y < 7 + 28; ++y) {
        QCOMPARE(rgb(frame, 5, y), backgroundAt(5, y));
        QCOMPARE(rgb(frame, 5 + 29, y), backgroundAt(5 + 29, y));
        QCOMPARE(rgb(frame, 5 + 30, y), qRgb(250, 250, 250) & 0x00ffffff);
        // Only pure black is the key; nearly black stays.
        QCOMPARE(rgb(frame, 5 + 59, y), qRgb(1, 0, 0) & 0x00ffffff);
    }
}

void BoardSurfaceTest::textIsDrawnInsideItsExtent_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("inPixels");
    QTest::addColumn<QString>("text");
    QTest::newRow("mark, 12 pt") << int(FrameFont::TimesNewRoman) << 12 << false << "X";
    QTest::newRow("X letter, 21 px") << int(FrameFont::TimesNewRoman) << 21 << true << "X";
    QTest::newRow("message, 40 pt") << int(FrameFont::TimesNewRoman) << 40 << false << "GAME OVER";
    QTest::newRow("Polish, default font")
        << int(FrameFont::Default) << 14 << false << QStringLiteral("Gość ŻÓŁW");
}

void BoardSurfaceTest::textIsDrawnInsideItsExtent()
{
    QFETCH(int, family);
    QFETCH(int, size);
    QFETCH(bool, inPixels);
    QFETCH(QString, text);
    FrameFont font;
    font.family = static_cast<FrameFont::Family>(family);
    font.size = size;
    font.sizeInPixels = inPixels;
    font.bold = true;

    QImage black(400, 200, QImage::Format_RGB32);
    black.fill(Qt::black);
    BoardSurface surface;
    surface.initialize(black, QRect(0, 0, 400, 200), ballPictures(), 43);
    const std::string utf8 = text.toStdString();
    const auto [w, h] = surface.textExtent(utf8, font);
    QVERIFY(w > 0 && h > 0);
    if (inPixels)
        QVERIFY(h >= size && h <= 2 * size);
    const int x0 = 17, y0 = 23;
    surface.drawBackground();
    surface.drawText(utf8, x0, y0, font, 0xffffff);
    surface.flip();

    QRect inked;
    const QImage &frame = surface.shownFrame();
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (rgb(frame, x, y) != 0)
                inked |= QRect(x, y, 1, 1);
    QVERIFY(!inked.isEmpty());
    // Italic-like overhangs of bold serifs and accents over capitals may leave the cell by a
    // pixel or two; a misplaced baseline or a different font size leaves it by far more.
    const int slack = std::max(2, h / 12);
    QVERIFY2(QRect(x0, y0, w, h).adjusted(-slack, -slack, slack, slack).contains(inked),
             qPrintable(QStringLiteral("ink %1,%2 %3x%4 outside %5x%6")
                            .arg(inked.x())
                            .arg(inked.y())
                            .arg(inked.width())
                            .arg(inked.height())
                            .arg(w)
                            .arg(h)));
    // The extent is the text's own, not a generous guess.
    QVERIFY(inked.width() * 10 >= w * 7);
    QVERIFY(inked.height() * 2 >= h);
}

void BoardSurfaceTest::extentsFollowTheirTextAndFont()
{
    // One surface measures a run of texts and fonts that differ from the one before in one
    // thing each; every extent is what a surface measuring that alone finds.
    const auto fontOf = [](FrameFont::Family family, int size, bool inPixels, bool bold) {
        FrameFont f;
        f.family = family;
        f.size = size;
        f.sizeInPixels = inPixels;
        f.bold = bold;
        return f;
    };
    const std::vector<std::pair<std::string, FrameFont>> run = {
        {"9", fontOf(FrameFont::TimesNewRoman, 20, false, true)},
        {"9", fontOf(FrameFont::TimesNewRoman, 20, false, true)},
        {"9", fontOf(FrameFont::TimesNewRoman, 22, false, true)},
        {"99", fontOf(FrameFont::TimesNewRoman, 22, false, true)},
        {"99", fontOf(FrameFont::TimesNewRoman, 22, true, true)},
        {"99", fontOf(FrameFont::TimesNewRoman, 22, true, false)},
        {"GAME OVER", fontOf(FrameFont::TimesNewRoman, 22, true, false)},
        {"GAME OVER", fontOf(FrameFont::TimesNewRoman, 22, true, true)},
        {"99", fontOf(FrameFont::Default, 22, true, false)},
        {"9", fontOf(FrameFont::TimesNewRoman, 20, false, true)},
    };
    QImage black(200, 100, QImage::Format_RGB32);
    black.fill(Qt::black);
    BoardSurface surface;
    surface.initialize(black, QRect(0, 0, 200, 100), ballPictures(), 43);
    for (const auto &[text, font] : run) {
        BoardSurface alone;
        alone.initialize(black, QRect(0, 0, 200, 100), ballPictures(), 43);
        QCOMPARE(surface.textExtent(text, font), alone.textExtent(text, font));
    }
    QVERIFY(surface.textExtent("99", run[3].second).first > surface.textExtent("9", run[2].second).first);
}

void BoardSurfaceTest::flippedFrameIsShown()
{
    QWidget window;
    window.resize(200, 150);
    BoardSurface surface(&window);
    surface.initialize(gradientBackground(), BoardRect, ballPictures(), 43);
    window.show();
    QVERIFY(!surface.isVisible());
    surface.show();
    surface.drawBackground();
    surface.flip();
    const QImage first = surface.shownFrame().copy();

    surface.drawBackground();
    surface.drawSprite(4, 0, 0);
    surface.flip();
    QVERIFY(surface.shownFrame() != first);
    QCOMPARE(rgb(surface.shownFrame(), 22, 22), ballColour(4) & 0x00ffffff);

    // What the widget paints is the flipped frame.
    const QImage painted = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(painted.size(), BoardRect.size());
    QCOMPARE(painted, surface.shownFrame().convertToFormat(QImage::Format_RGB32));
}

void BoardSurfaceTest::closedSurfaceDrawsNothing()
{
    BoardSurface surface;
    QVERIFY(!surface.canDraw());
    surface.initialize(gradientBackground(), BoardRect, ballPictures(), 43);
    QVERIFY(surface.canDraw());
    surface.drawBackground();
    surface.close();
    QVERIFY(!surface.canDraw());
    surface.drawBackground();
    surface.drawSprite(1, 0, 0);
    surface.drawSpriteStretched(1, 0, 0, 10, 10);
    surface.drawLinePicture(0, 0);
    surface.drawText("X", 0, 0, FrameFont{}, 0);
    surface.flip();
    QVERIFY(surface.shownFrame().isNull());
    surface.grab();
}

void BoardSurfaceTest::shakingGroupFramesLeaveTheRestingPicture_data()
{
    QTest::addColumn<int>("frames"); // of the preview before the pointer leaves
    QTest::newRow("left while its points grow") << 4;
    QTest::newRow("after its points are gone") << 40;
}

void BoardSurfaceTest::shakingGroupFramesLeaveTheRestingPicture()
{
    QFETCH(int, frames);
    testing::RecordingHost host;
    BoardSurface surface;
    int seed = 0;
    Game g(host, surface, [&seed](int k) { return (seed++ * 7) % k; });
    g.ZrobPlansze(true);
    const QRect board(0, 0, g.drawing().Board.Width, g.drawing().Board.Height);
    surface.initialize(gradientBackground(board.width(), board.height()), board, ballPictures(),
                       g.drawing().CellSize);
    QImage line(60, 28, QImage::Format_RGB32);
    line.fill(qRgb(200, 150, 90));
    surface.setLinePicture(line);
    // The group 1-1-1 between two line cells, whose pictures reach over their neighbours; an
    // X-marked ball above, whose mark reaches into the row above it.
    testing::setBottom(g, {"..c", "-111-2"});
    g.DXTimerTimer();
    const QImage resting = surface.shownFrame().copy();

    const int x = (3 - 1) * g.drawing().CellSize + 8 + g.drawing().CellSize / 2;
    const int y = 11 * g.drawing().CellSize + 8 + g.drawing().CellSize / 2;
    g.DXDrawMouseMove(x, y);
    g.TimerPodpowiedzTimer();
    QCOMPARE(g.ui().Kom.Text, std::string("9"));
    for (int i = 0; i < frames; ++i)
        g.DXTimerTimer();
    QVERIFY(surface.shownFrame() != resting);
    // The points finish growing over the board at rest; then it is as it was.
    g.DXDrawMouseLeave();
    for (int i = 0; i < 20; ++i)
        g.DXTimerTimer();
    QCOMPARE(g.ui().Kom.Life, 0);
    QCOMPARE(surface.shownFrame(), resting);
}

void BoardSurfaceTest::mouseEventsAreReportedInSurfaceCoordinates()
{
    QWidget window;
    window.resize(200, 150);
    BoardSurface surface(&window);
    surface.initialize(gradientBackground(), BoardRect, ballPictures(), 43);
    QCOMPARE(surface.cursor().shape(), Qt::PointingHandCursor);
    QSignalSpy pressed(&surface, &BoardSurface::mousePressed);
    QSignalSpy moved(&surface, &BoardSurface::mouseMoved);
    QSignalSpy released(&surface, &BoardSurface::mouseReleased);

    const QPointF at(31, 17);
    const QPointF global = surface.mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::MiddleButton, Qt::MiddleButton,
                      Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, at + QPointF(1, 2), global, Qt::NoButton, Qt::MiddleButton,
                     Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&surface, &press);
    QApplication::sendEvent(&surface, &move);
    QApplication::sendEvent(&surface, &release);

    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).value<Qt::MouseButton>(), Qt::MiddleButton);
    QCOMPARE(pressed.at(0).at(1).toPoint(), QPoint(31, 17));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).value<Qt::MouseButtons>(), Qt::MouseButtons(Qt::MiddleButton));
    QCOMPARE(moved.at(0).at(1).toPoint(), QPoint(32, 19));
    QCOMPARE(released.count(), 1);
    QCOMPARE(released.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
}

} // namespace pomble

QTEST_MAIN(pomble::BoardSurfaceTest)
#include "tst_boardsurface.moc"

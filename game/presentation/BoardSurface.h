#pragma once
// The widget the board is drawn on: a back buffer painted by the frame routine through
// FramePainter, shown on flip. It lies exactly over the board rectangle of the main window
// and starts hidden: the window shows it once the board has its final place.

#include "FrameFontCache.h"
#include "FramePainter.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <array>
#include <string>
#include <utility>

namespace pomble {

class BoardSurface : public QWidget, public FramePainter {
    Q_OBJECT
public:
    explicit BoardSurface(QWidget *parent = nullptr);
    ~BoardSurface() override;

    // DXDrawInitialize and BuildBallImages: BoardBackground becomes the pixels of
    // windowBackground (at its own pixel size) under boardRect, the surface moves over
    // boardRect, and sprites 1..8 are rebuilt from ballPictures[1..8] at cellSize + 2.
    // The drift seeding is left to the caller.
    void initialize(const QImage &windowBackground, QRect boardRect,
                    const std::array<QImage, 9> &ballPictures, int cellSize);
    // Frees the buffers and sprites; nothing is drawn until the next initialize.
    void close();
    bool isInitialized() const { return open_; }

    // "linia.bmp": black is transparent.
    void setLinePicture(const QImage &picture);
    // Sprite 0 of the board list; a 16 x 16 transparent square until one is given.
    void setPlaceholder(const QImage &picture);

    // The last flipped frame, as paintEvent shows it.
    const QImage &shownFrame() const { return back_; }
    const QImage &boardBackground() const { return background_; }
    const QImage &sprite(int item) const;

    // FramePainter
    bool canDraw() const override;
    int surfaceWidth() const override;
    int surfaceHeight() const override;
    int spriteWidth(int item) const override;
    int spriteHeight(int item) const override;
    std::pair<int, int> linePictureSize() const override;
    void drawBackground() override;
    void drawSprite(int item, int x, int y) override;
    void drawSpriteStretched(int item, int left, int top, int right, int bottom) override;
    void drawLinePicture(int x, int y) override;
    void drawCursorRing(int x, int y, int cellSize) override;
    void drawText(const std::string &utf8, int x, int y, const FrameFont &font, std::uint32_t rgb) override;
    std::pair<int, int> textExtent(const std::string &utf8, const FrameFont &font) override;
    void clipTo(int left, int top, int width, int height) override;
    void flip() override;

signals:
    void mousePressed(Qt::MouseButton button, QPoint pos);
    void mouseMoved(Qt::MouseButtons buttons, QPoint pos);
    void mouseReleased(Qt::MouseButton button, QPoint pos);
    void mouseLeft();
    // A drawn frame reached the screen.
    void framePainted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // The frame's painter stays open from the first drawing call to flip.
    QPainter &painter();
    void endFrame();
    QImage makeBuffer(QSize size) const;
    QImage backgroundInPlace(const QImage &window, QRect boardRect) const;

    bool open_ = false;
    int dpr_ = 1; // device pixels per board pixel, whole
    QImage back_;
    QImage background_;
    QImage windowBackground_; // the picture background_ lies in, when it is not a copy
    std::array<QImage, 9> sprites_;
    QImage linePicture_;
    QPainter painter_;
    QRect clip_; // of the frame being drawn; empty = the whole surface
    FrameFontCache fonts_;
    // The last text measured: a message is measured twice a frame, at one size.
    struct Measured {
        std::string text;
        FrameFontCache::Key font;
        std::pair<int, int> extent{-1, -1};
    } measured_;
};

} // namespace pomble

#include "BoardSurface.h"

#include "KeyedSprite.h"
#include "ScreenPicture.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPen>
#include <QString>
#include <QtMath>

#include <algorithm>

namespace pomble {

namespace {

constexpr QImage::Format BufferFormat = QImage::Format_RGB32;
// Point sizes are meant as on the 96-dpi screens the game was designed for, whatever screen
// it runs on.
constexpr int DotsPerMeter96Dpi = 3780;

QImage transparentSquare(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QString fromUtf8(const std::string &utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

BoardSurface::BoardSurface(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setMouseTracking(true);
    // Hidden until the window has laid out the board and shows it.
    hide();
    sprites_[0] = transparentSquare(16);
}

BoardSurface::~BoardSurface() { endFrame(); }

QImage BoardSurface::makeBuffer(QSize size) const
{
    // At the screen's pixel ratio: the frame draws in the board's own coordinates and the
    // painter turns them into device pixels, so balls and texts are sharp at 200 %.
    QImage image(size * dpr_, BufferFormat);
    image.setDevicePixelRatio(dpr_);
    image.setDotsPerMeterX(DotsPerMeter96Dpi);
    image.setDotsPerMeterY(DotsPerMeter96Dpi);
    image.fill(Qt::black);
    return image;
}

void BoardSurface::initialize(const QImage &windowBackground, QRect boardRect,
                              const std::array<QImage, 9> &ballPictures, int cellSize)
{
    endFrame();
    const QSize size = boardRect.size().expandedTo(QSize(0, 0));
    dpr_ = std::max(1, qCeil(pictureRatio(devicePixelRatioF())));

    // The background comes in window coordinates, as the window shows it, at its own pixel
    // ratio: one made for 200 % is copied pixel for pixel, an ordinary one enlarged; where it
    // does not reach, the board shows black.
    windowBackground_ = QImage();
    background_ = backgroundInPlace(windowBackground, boardRect);
    if (!background_.isNull())
        windowBackground_ = windowBackground;
    else
        background_ = makeBuffer(size);
    if (!windowBackground.isNull() && !background_.isNull() && windowBackground_.isNull()) {
        QPainter p(&background_);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QPoint(-boardRect.left(), -boardRect.top()), windowBackground);
    }

    back_ = makeBuffer(size);
    fonts_.reset(back_.isNull() ? nullptr : &back_);
    measured_ = {};

    const int side = cellSize + 2;
    for (int i = 1; i <= 8; ++i) {
        sprites_[i] = ballSprite(ballPictures[static_cast<std::size_t>(i)], side * dpr_);
        sprites_[i].setDevicePixelRatio(dpr_);
    }

    setGeometry(boardRect);
    open_ = !back_.isNull();
    update();
}

QImage BoardSurface::backgroundInPlace(const QImage &window, QRect boardRect) const
{
    // An opaque window picture covering the board at one pixel per pixel is the board's
    // background where it lies: a window-sized picture is not copied for it.
    if (dpr_ != 1 || window.devicePixelRatio() != 1.0 || window.isNull() ||
        !window.rect().contains(boardRect) || boardRect.isEmpty())
        return QImage();
    if (window.format() != QImage::Format_RGB32 && window.format() != QImage::Format_ARGB32_Premultiplied)
        return QImage();
    const QImage area(window.constScanLine(boardRect.top()) + boardRect.left() * 4, boardRect.width(),
                      boardRect.height(), window.bytesPerLine(), window.format());
    if (area.hasAlphaChannel()) {
        for (int y = 0; y < area.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(area.constScanLine(y));
            for (int x = 0; x < area.width(); ++x)
                if (qAlpha(line[x]) != 255)
                    return QImage();
        }
    }
    return area;
}

void BoardSurface::close()
{
    endFrame();
    clip_ = QRect();
    open_ = false;
    back_ = QImage();
    background_ = QImage();
    windowBackground_ = QImage();
    for (int i = 1; i <= 8; ++i)
        sprites_[i] = QImage();
    fonts_.reset(nullptr);
    measured_ = {};
    update();
}

void BoardSurface::setLinePicture(const QImage &picture)
{
    linePicture_ = picture.isNull() ? QImage() : keyedSprite(picture, qRgb(0, 0, 0));
}

void BoardSurface::setPlaceholder(const QImage &picture)
{
    sprites_[0] = picture.isNull() ? transparentSquare(16)
                                   : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

const QImage &BoardSurface::sprite(int item) const
{
    static const QImage none;
    return item >= 0 && item <= 8 ? sprites_[static_cast<std::size_t>(item)] : none;
}

bool BoardSurface::canDraw() const { return open_; }

int BoardSurface::surfaceWidth() const { return back_.width() / dpr_; }

int BoardSurface::surfaceHeight() const { return back_.height() / dpr_; }

int BoardSurface::spriteWidth(int item) const { return qRound(sprite(item).deviceIndependentSize().width()); }

int BoardSurface::spriteHeight(int item) const
{
    return qRound(sprite(item).deviceIndependentSize().height());
}

std::pair<int, int> BoardSurface::linePictureSize() const
{
    return {linePicture_.width(), linePicture_.height()};
}

QPainter &BoardSurface::painter()
{
    if (!painter_.isActive() && !back_.isNull())
        painter_.begin(&back_);
    return painter_;
}

void BoardSurface::endFrame()
{
    if (painter_.isActive())
        painter_.end();
}

void BoardSurface::drawBackground()
{
    if (!open_)
        return;
    // Opaque: put in place, never blended over the frame before. A frame cut to an area
    // copies only that: the clip alone would still hand the whole picture to the paint
    // engine, which splits so large a copy over its worker threads, each frame.
    QPainter &p = painter();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (clip_.isEmpty())
        p.drawImage(QPoint(0, 0), background_);
    else
        p.drawImage(clip_, background_, QRect(clip_.topLeft() * dpr_, clip_.size() * dpr_));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void BoardSurface::drawSprite(int item, int x, int y)
{
    const QImage &image = sprite(item);
    if (!open_ || image.isNull())
        return;
    painter().drawImage(QPoint(x, y), image);
}

void BoardSurface::drawSpriteStretched(int item, int left, int top, int right, int bottom)
{
    const QImage &image = sprite(item);
    if (!open_ || image.isNull() || right <= left || bottom <= top)
        return;
    // Nearest-pixel scaling: smooth scaling of 240 shrinking copies would take the worst frame
    // from about 0.4 to about 1 ms.
    painter().drawImage(QRect(left, top, right - left, bottom - top), image);
}

void BoardSurface::drawLinePicture(int x, int y)
{
    if (!open_ || linePicture_.isNull())
        return;
    painter().drawImage(QPoint(x, y), linePicture_);
}

void BoardSurface::drawCursorRing(int x, int y, int cellSize)
{
    if (!open_ || cellSize <= 0)
        return;
    // Gold on a dark halo, like the plates around the board, over the ball's rim only: the
    // balls stand closer than a ring's width, so it cannot go around them.
    QPainter &p = painter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const double side = cellSize + 2; // the ball sprites' size
    const QPointF centre(x + side / 2, y + side / 2);
    const double radius = side * 0.44;
    p.setPen(QPen(QColor(16, 20, 48, 200), 4.5));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(255, 204, 64), 2.5));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(255, 246, 200), 1.0));
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    p.drawArc(box, 95 * 16, 80 * 16); // the light from the top left, as on the balls
    p.restore();
}

void BoardSurface::drawText(const std::string &utf8, int x, int y, const FrameFont &font, std::uint32_t rgb)
{
    if (!open_ || utf8.empty())
        return;
    const FrameFontCache::Entry &entry = fonts_.lookup(font);
    QPainter &p = painter();
    p.setFont(entry.font);
    p.setPen(QColor::fromRgb(rgb & 0x00ffffff));
    // (x, y) is the top-left corner of the text's cell, as textExtent measures it.
    p.drawText(QPoint(x, y + entry.metrics.ascent()), fromUtf8(utf8));
}

std::pair<int, int> BoardSurface::textExtent(const std::string &utf8, const FrameFont &font)
{
    const FrameFontCache::Key key = FrameFontCache::keyOf(font);
    if (measured_.extent.first >= 0 && measured_.text == utf8 && measured_.font == key)
        return measured_.extent;
    const FrameFontCache::Entry &entry = fonts_.lookup(font);
    measured_ = {utf8, key, {entry.metrics.horizontalAdvance(fromUtf8(utf8)), entry.metrics.height()}};
    return measured_.extent;
}

void BoardSurface::clipTo(int left, int top, int width, int height)
{
    if (!open_)
        return;
    clip_ = QRect(left, top, width, height) & QRect(0, 0, surfaceWidth(), surfaceHeight());
    if (clip_.isEmpty())
        clip_ = QRect(0, 0, 1, 1); // nothing of the area is on the surface
    painter().setClipRect(clip_);
}

void BoardSurface::flip()
{
    if (!open_)
        return;
    endFrame();
    // One buffer is enough: a frame is drawn from start to flip without letting events
    // run, so a paint never sees one half drawn.
    if (clip_.isEmpty())
        update();
    else
        update(clip_);
    clip_ = QRect();
}

void BoardSurface::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    if (back_.isNull() || painter_.isActive())
        p.fillRect(event->rect(), Qt::black);
    else {
        const QRect r = event->rect();
        p.drawImage(r, back_, QRect(r.topLeft() * dpr_, r.size() * dpr_));
        emit framePainted();
    }
}

void BoardSurface::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(event->button(), event->position().toPoint());
}

void BoardSurface::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(event->buttons(), event->position().toPoint());
}

void BoardSurface::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseReleased(event->button(), event->position().toPoint());
}

void BoardSurface::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit mouseLeft();
}

} // namespace pomble

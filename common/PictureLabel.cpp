#include "PictureLabel.h"

#include "ScreenPicture.h"
#include "TVqPngButton.h"

#include <QPaintEvent>
#include <QPainter>
#include <QThreadPool>

#include <memory>
#include <utility>

namespace pomble {

namespace {

// The pixmap's format, made on the reading thread one pixel after the other: Qt's own
// conversion of a window-sized picture wakes a dozen threads, each with its stack and heap.
QImage premultiplied(QImage image)
{
    if (image.format() != QImage::Format_ARGB32)
        return image;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qPremultiply(line[x]);
    }
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    return image;
}

} // namespace

PictureLabel::PictureLabel(QWidget *parent) : QLabel(parent)
{
    setProperty("skinKind", QStringLiteral("picture"));
}

void PictureLabel::setPictureSource(PictureSource source)
{
    source_ = std::move(source);
    reading_ = {};
    read_.forget();
    pixmapWhenSourceSet_ = pixmap().cacheKey();
    if (isVisible()) {
        picture();
    } else if (readAhead_ && source_) {
        // The task keeps its own copy of the source: a reading outlives a label that goes.
        auto task = std::make_shared<std::packaged_task<QImage()>>(
            [source = source_, ratio = devicePixelRatioF()] { return premultiplied(source(ratio)); });
        reading_ = task->get_future();
        QThreadPool::globalInstance()->start([task] { (*task)(); });
    }
}

QPixmap PictureLabel::picture()
{
    // Read when first wanted, and again when the pictures are wanted finer or coarser, as
    // long as no picture was set over it.
    if (source_ && read_.due(devicePixelRatioF()) && pixmap().cacheKey() == pixmapWhenSourceSet_) {
        // A reading ahead is there only before the first read.
        std::future<QImage> reading = std::exchange(reading_, {});
        QImage read = reading.valid() ? reading.get() : source_(devicePixelRatioF());
        read_.done(devicePixelRatioF());
        // Moved in, the picture turns into the pixmap in place: no second copy.
        if (!read.isNull())
            setPixmap(QPixmap::fromImage(std::move(read)));
        pixmapWhenSourceSet_ = pixmap().cacheKey();
    }
    return pixmap();
}

PictureLabel::PictureSource PictureLabel::currentSource() const
{
    if (source_ && pixmap().cacheKey() == pixmapWhenSourceSet_)
        return source_;
    return [shown = pixmap().toImage()](qreal) { return shown; };
}

void PictureLabel::showEvent(QShowEvent *event)
{
    picture();
    QLabel::showEvent(event);
}

void PictureLabel::paintEvent(QPaintEvent *event)
{
    const QPixmap picture = this->picture();
    if (picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    if (picture.deviceIndependentSize() == QSizeF(size())) {
        // The source rectangle is in the picture's own pixels, twice as many at 200 %.
        const QRect r = event->rect();
        const qreal ratio = picture.devicePixelRatio();
        p.drawPixmap(r.topLeft(), picture, QRectF(r.topLeft() * ratio, r.size() * ratio));
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), picture);
    }
    if (focusRing_ && hasFocus())
        TVqPngButton::DrawFocusRing(p, size(), devicePixelRatioF());
}

void PictureLabel::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    update();
}

void PictureLabel::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    update();
}

} // namespace pomble

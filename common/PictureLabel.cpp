#include "PictureLabel.h"

#include <QPaintEvent>
#include <QPainter>

#include <utility>

namespace pomble {

PictureLabel::PictureLabel(QWidget *parent)
    : QLabel(parent)
{
    setProperty("skinKind", QStringLiteral("picture"));
}

void PictureLabel::setPictureSource(PictureSource source)
{
    source_ = std::move(source);
    pixmapWhenSourceSet_ = pixmap().cacheKey();
    if (isVisible())
        picture();
}

QPixmap PictureLabel::picture()
{
    if (PictureSource source = std::exchange(source_, nullptr)) {
        if (pixmap().cacheKey() == pixmapWhenSourceSet_) {
            const QPixmap read = source();
            if (!read.isNull())
                setPixmap(read);
        }
    }
    return pixmap();
}

PictureLabel::PictureSource PictureLabel::currentSource() const
{
    if (source_ && pixmap().cacheKey() == pixmapWhenSourceSet_)
        return source_;
    return [shown = pixmap()] { return shown; };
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
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), picture);
}

} // namespace pomble

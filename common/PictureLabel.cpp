#include "PictureLabel.h"

#include <QPaintEvent>
#include <QPainter>
#include <QThreadPool>

#include <memory>
#include <utility>

PictureLabel::PictureLabel(QWidget *parent)
    : QLabel(parent)
{
    setProperty("skinKind", QStringLiteral("picture"));
}

void PictureLabel::setPictureSource(PictureSource source)
{
    source_ = std::move(source);
    reading_ = {};
    pixmapWhenSourceSet_ = pixmap().cacheKey();
    if (isVisible()) {
        picture();
    } else if (readAhead_ && source_) {
        // The task keeps its own copy of the source: a reading outlives a label that goes.
        auto task = std::make_shared<std::packaged_task<QImage()>>(source_);
        reading_ = task->get_future();
        QThreadPool::globalInstance()->start([task] { (*task)(); });
    }
}

QPixmap PictureLabel::picture()
{
    if (PictureSource source = std::exchange(source_, nullptr)) {
        std::future<QImage> reading = std::exchange(reading_, {});
        if (pixmap().cacheKey() == pixmapWhenSourceSet_) {
            QImage read = reading.valid() ? reading.get() : source();
            // Moved in, the picture turns into the pixmap in place: no second copy.
            if (!read.isNull())
                setPixmap(QPixmap::fromImage(std::move(read)));
        }
    }
    return pixmap();
}

PictureLabel::PictureSource PictureLabel::currentSource() const
{
    if (source_ && pixmap().cacheKey() == pixmapWhenSourceSet_)
        return source_;
    return [shown = pixmap().toImage()] { return shown; };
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
    if (picture.size() == size()) {
        p.drawPixmap(event->rect().topLeft(), picture, event->rect());
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), picture);
}

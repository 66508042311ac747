#include "PictureLabel.h"

#include <QPaintEvent>
#include <QPainter>

PictureLabel::PictureLabel(QWidget *parent)
    : QLabel(parent)
{
    setProperty("skinKind", QStringLiteral("picture"));
}

void PictureLabel::paintEvent(QPaintEvent *event)
{
    const QPixmap picture = pixmap();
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

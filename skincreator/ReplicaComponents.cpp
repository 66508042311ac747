#include "ReplicaComponents.h"

#include <QPainter>

namespace pomble {

ReplicaLabel::ReplicaLabel(QWidget *parent, const QString &name, bool styled) : QLabel(parent)
{
    setObjectName(name);
    setProperty("skinKind", styled ? QStringLiteral("styledLabel") : QStringLiteral("label"));
}

ReplicaPicture::ReplicaPicture(QWidget *parent, const QString &name) : PictureLabel(parent)
{
    setObjectName(name);
    setScaledContents(true);
}

void ReplicaPicture::setPicture(const QImage &picture)
{
    setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
    updateShown();
}

void ReplicaPicture::setHiddenInGame(bool keyed)
{
    hiddenInGame_ = true;
    keyed_ = keyed;
    updateShown();
}

void ReplicaPicture::updateShown()
{
    shown_ = QImage();
    if (!keyed_ || pixmap().isNull())
        return;
    shown_ = pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    const int side = shown_.height();
    for (int left = 0; side > 0 && left < shown_.width(); left += side) {
        const QRgb key = shown_.pixel(left, 0) & 0xFFFFFF;
        for (int y = 0; y < side; ++y) {
            auto *line = reinterpret_cast<QRgb *>(shown_.scanLine(y));
            for (int x = left; x < qMin(left + side, shown_.width()); ++x)
                if ((line[x] & 0xFFFFFF) == key)
                    line[x] = 0;
        }
    }
    update();
}

void ReplicaPicture::paintEvent(QPaintEvent *event)
{
    if (shown_.isNull()) {
        PictureLabel::paintEvent(event);
    } else {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), shown_);
    }
    if (!hiddenInGame_)
        return;
    QPainter p(this);
    p.setPen(QPen(QColor(255, 255, 255, 220), 1, Qt::DashLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

ReplicaEdit::ReplicaEdit(QWidget *parent, const QString &name) : QLineEdit(parent)
{
    setObjectName(name);
    setProperty("skinKind", QStringLiteral("edit"));
}

ReplicaCombo::ReplicaCombo(QWidget *parent, const QString &name, const QString &kind) : QComboBox(parent)
{
    setObjectName(name);
    setProperty("skinKind", kind);
}

ReplicaBevel::ReplicaBevel(QWidget *parent, const QString &name) : QFrame(parent)
{
    setObjectName(name);
    setProperty("skinKind", QStringLiteral("bevel"));
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Raised);
}

} // namespace pomble

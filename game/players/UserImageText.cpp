#include "UserImageText.h"

#include <QBuffer>
#include <QPainter>

namespace pomble {

QString UserImagetoStr(const QImage &photo)
{
    QImage picture(80, 80, QImage::Format_RGB32);
    picture.fill(Qt::white);
    if (!photo.isNull()) {
        QPainter painter(&picture);
        painter.drawImage(QRect(0, 0, 80, 80), photo);
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", -1);
    return QString::fromLatin1(jpeg.toHex().toUpper());
}

} // namespace pomble

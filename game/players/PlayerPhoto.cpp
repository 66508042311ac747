#include "PlayerPhoto.h"

#include <QImageReader>

QImage ReadJpegPhoto(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.format() == "jpeg" ? reader.read() : QImage();
}

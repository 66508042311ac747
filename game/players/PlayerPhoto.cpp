#include "PlayerPhoto.h"

#include <QImageReader>

namespace pomble {

QImage ReadJpegPhoto(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.format() == "jpeg" ? reader.read() : QImage();
}

} // namespace pomble

#include "ScreenPicture.h"

#include <QFileInfo>

namespace pomble {

QImage ReadForScreen(const QString &path, qreal deviceRatio, const std::function<QImage(const QString &)> &read)
{
    if (deviceRatio > 1.0) {
        const int dot = path.lastIndexOf(QLatin1Char('.'));
        const QString twice = dot > path.lastIndexOf(QLatin1Char('/')) ? path.left(dot) + QStringLiteral("@2x") + path.mid(dot)
                                                                        : path + QStringLiteral("@2x");
        if (QFileInfo(twice).isFile()) {
            QImage image = read(twice);
            if (!image.isNull()) {
                image.setDevicePixelRatio(2.0);
                return image;
            }
        }
    }
    return read(path);
}

} // namespace pomble

#include "ScreenPicture.h"

#include <QFileInfo>
#include <QWidget>

#include <algorithm>

namespace pomble {

namespace {

qreal leastRatio = 1.0;

// The "@2x" file beside path when the screen asks for it and there is one; else empty.
QString finerFile(const QString &path, qreal deviceRatio)
{
    if (deviceRatio <= 1.0)
        return {};
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const QString twice = dot > path.lastIndexOf(QLatin1Char('/'))
                              ? path.left(dot) + QStringLiteral("@2x") + path.mid(dot)
                              : path + QStringLiteral("@2x");
    return QFileInfo(twice).isFile() ? twice : QString();
}

} // namespace

void setLeastPictureRatio(qreal ratio) { leastRatio = std::max(1.0, ratio); }

qreal pictureRatio(qreal deviceRatio) { return std::max(leastRatio, deviceRatio); }

QImage ReadForScreen(const QString &path, qreal deviceRatio,
                     const std::function<QImage(const QString &)> &read)
{
    if (const QString twice = finerFile(path, pictureRatio(deviceRatio)); !twice.isEmpty()) {
        QImage image = read(twice);
        if (!image.isNull()) {
            image.setDevicePixelRatio(2.0);
            return image;
        }
    }
    return read(path);
}

QImage ImageForScreen(const QString &path, qreal deviceRatio)
{
    return ReadForScreen(path, deviceRatio, [](const QString &file) { return QImage(file); });
}

QPixmap PixmapForScreen(const QString &path, const QWidget &shownOn)
{
    // Not through the pixmap cache, which keeps window-sized pictures after their window.
    return QPixmap::fromImage(ImageForScreen(path, shownOn.devicePixelRatioF()));
}

} // namespace pomble

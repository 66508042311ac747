#include "ScreenPicture.h"

#include <QFileInfo>
#include <QWidget>

namespace pomble {

namespace {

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

QImage ReadForScreen(const QString &path, qreal deviceRatio,
                     const std::function<QImage(const QString &)> &read)
{
    if (const QString twice = finerFile(path, deviceRatio); !twice.isEmpty()) {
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

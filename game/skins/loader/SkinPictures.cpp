#include "SkinPictures.h"

#include <QFileInfo>
#include <QImageReader>

namespace pomble::skin {

QImage LoadPictureAs(const QString &path, const char *format)
{
    if (!QFileInfo(path).isFile())
        return {};
    QImageReader reader(path, format);
    reader.setDecideFormatFromContent(false);
    return reader.read();
}

QImage LoadPictureByExtension(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    static const struct
    {
        const char *suffix;
        const char *format;
    } formats[] = {
        {"png", "png"}, {"bmp", "bmp"},   {"jpg", "jpeg"},  {"jpeg", "jpeg"}, {"gif", "gif"},
        {"ico", "ico"}, {"tif", "tiff"},  {"tiff", "tiff"}, {"emf", "emf"},   {"wmf", "wmf"},
    };
    for (const auto &f : formats) {
        if (suffix == QLatin1String(f.suffix))
            return LoadPictureAs(path, f.format);
    }
    return {};
}

} // namespace pomble::skin

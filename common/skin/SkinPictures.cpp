#include "SkinPictures.h"

#include "SkinLimits.h"

#include <QFileInfo>
#include <QImageReader>

namespace pomble::skin {

QImage LoadPictureAs(const QString &path, const char *format)
{
    if (!QFileInfo(path).isFile() || PictureTooLarge(path))
        return {};
    QImageReader reader(path, format);
    reader.setDecideFormatFromContent(false);
    return reader.read();
}

bool CanReadPictureAs(const QString &path, const char *format)
{
    if (!QFileInfo(path).isFile() || PictureTooLarge(path))
        return false;
    QImageReader reader(path, format);
    reader.setDecideFormatFromContent(false);
    return reader.canRead() && reader.size().isValid();
}

namespace {

// The reader's format for a picture component's file name; null for another extension.
const char *formatForExtension(const QString &path)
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
            return f.format;
    }
    return nullptr;
}

} // namespace

QImage LoadPictureByExtension(const QString &path)
{
    const char *format = formatForExtension(path);
    return format ? LoadPictureAs(path, format) : QImage();
}

bool CanReadPictureByExtension(const QString &path)
{
    const char *format = formatForExtension(path);
    return format && CanReadPictureAs(path, format);
}

bool PictureTooLarge(const QString &path)
{
    // Whatever the name says, the content tells the size: a PNG named ".bmp" is as large.
    QImageReader reader(path);
    const QSize size = reader.size();
    return size.isValid() && !FitsSkinLimit(size);
}

} // namespace pomble::skin

#include "SkinPictures.h"

#include "SkinLimits.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace pomble::skin {

namespace {

// One reader on one open file: the header read for the size limit is the one the picture is
// then decoded from. A skin is checked picture by picture as it applies, so this is paid for
// every button state at start-up.
struct PictureFile {
    QFile file;
    QImageReader reader;
    bool readable = false;
    QSize size;

    PictureFile(const QString &path, const char *format) : file(path)
    {
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
            return;
        reader.setDevice(&file);
        reader.setFormat(format);
        reader.setDecideFormatFromContent(false);
        readable = reader.canRead();
        if (readable)
            size = reader.size();
    }
    bool tooLarge() const { return size.isValid() && !FitsSkinLimit(size); }
};

} // namespace

QImage LoadPictureAs(const QString &path, const char *format)
{
    PictureFile picture(path, format);
    if (!picture.readable || picture.tooLarge())
        return {};
    return picture.reader.read();
}

bool CanReadPictureAs(const QString &path, const char *format)
{
    PictureFile picture(path, format);
    return picture.readable && picture.size.isValid() && !picture.tooLarge();
}

namespace {

// The reader's format for a picture component's file name; null for another extension.
const char *formatForExtension(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    static const struct {
        const char *suffix;
        const char *format;
    } formats[] = {
        {"png", "png"}, {"bmp", "bmp"},  {"jpg", "jpeg"},  {"jpeg", "jpeg"}, {"gif", "gif"},
        {"ico", "ico"}, {"tif", "tiff"}, {"tiff", "tiff"}, {"emf", "emf"},   {"wmf", "wmf"},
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

#pragma once
// Reading the pictures a skin names.

#include <QImage>
#include <QString>

namespace pomble::skin {

// A picture component's file: the format follows the extension (png, bmp, jpg, jpeg, gif,
// ico, tif, tiff, emf, wmf). A null image when the file is missing, of another extension,
// larger than a skin may have (SkinLimits.h) or not readable in that format (this Qt reads
// no tiff, emf or wmf).
QImage LoadPictureByExtension(const QString &path);

// A file read in one fixed format ("png" for button states, "bmp" for slider bitmaps),
// whatever its name says; a null image when that fails or the picture is too large.
QImage LoadPictureAs(const QString &path, const char *format);

// Whether the file's header states a size beyond the skin limit. Only the header is read, so
// a huge picture is never decoded to find out.
bool PictureTooLarge(const QString &path);

// Whether LoadPictureAs or LoadPictureByExtension would find a picture there, from the
// file's header alone (a picture
// too large included).
bool CanReadPictureAs(const QString &path, const char *format);
bool CanReadPictureByExtension(const QString &path);

} // namespace pomble::skin

#pragma once
// Reading the pictures a skin names.

#include <QImage>
#include <QString>

namespace pomble::skin {

// A picture component's file: the format follows the extension (png, bmp, jpg, jpeg, gif,
// ico, tif, tiff, emf, wmf). A null image when the file is missing, of another extension or
// not readable in that format (this Qt reads no tiff, emf or wmf).
QImage LoadPictureByExtension(const QString &path);

// A file read in one fixed format ("png" for button states, "bmp" for slider bitmaps),
// whatever its name says; a null image when that fails.
QImage LoadPictureAs(const QString &path, const char *format);

// Whether LoadPictureAs or LoadPictureByExtension would find a picture there, from the
// file's header alone.
bool CanReadPictureAs(const QString &path, const char *format);
bool CanReadPictureByExtension(const QString &path);

} // namespace pomble::skin

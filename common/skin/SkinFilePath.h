#pragma once
// Finding a file that "skin.all" names.

#include <QString>

#include <optional>

namespace pomble::skin {

// The path of the file that value names inside skinFolder. Skins come from a platform whose
// file names ignore case and use "\": backslashes are taken as folder separators, and when the
// exact name does not exist each part is matched without regard to case. When nothing matches,
// the exact path is returned (and will fail to open).
QString ResolveSkinFile(const QString &skinFolder, const QString &value);

// ResolveSkinFile for a file that is to be read: nothing when the name has a ".." part or the
// file it finds lies outside skinFolder once links are followed, so a skin can show nothing
// but its own files. A name that finds no file still gives its path (which fails to open).
std::optional<QString> ResolveSkinFileInside(const QString &skinFolder, const QString &value);

// The name of the picture that stands for value's in another language: the language code before
// the extension, "ImageBgn.png" and "en" give "ImageBgn.en.png"; its picture for 200 % screens is
// then "ImageBgn.en@2x.png".
QString LanguageVariantName(const QString &value, const QString &language);

// The file of value's variant in language inside skinFolder, when there is one under exactly
// that name (no case-blind search: that would list the folder once per picture).
std::optional<QString> LanguageVariantInside(const QString &skinFolder, const QString &value,
                                             const QString &language);

} // namespace pomble::skin

#pragma once
// Turning the bytes of "skin.all" into its lines.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace pomble::skin {

// Windows-1250 unless the bytes start with a UTF-8 or UTF-16 byte-order mark; the mark itself
// is not part of the text.
QString DecodeSkinText(const QByteArray &bytes);

// Lines end at CR, LF or CR LF; the terminator of the last line does not start another one.
QStringList SplitIntoLines(const QString &text);

// The lines of a skin file; nothing when the file cannot be read.
std::optional<QStringList> ReadSkinLines(const QString &filePath);

} // namespace pomble::skin

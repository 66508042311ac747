#pragma once
// Text in the Windows-1250 code page, as skin files are written, read by a table of our own:
// the ICU converter behind Qt's decoders adds about a megabyte to every start.

#include <QByteArray>
#include <QString>

namespace pomble::skin {

// Byte for byte what QStringDecoder("windows-1250") gives: the five bytes the code page
// leaves out come out as the C1 controls of the same number.
QString DecodeWindows1250(const QByteArray &bytes);

} // namespace pomble::skin

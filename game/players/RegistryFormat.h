#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

namespace pomble {

// The text form of the registry file, a .reg-like text that keeps every value's kind:
//
//   POMBLE REGISTRY 1
//
//   [Software\Pomble]
//   "LastUser"=dword:00000001
//   "GrafikError"=bool:0
//
//   [Software\Pomble\1]
//   "N0"=" 24-12-2026"
//   "P0"=dword:000001c2
//
// Texts are UTF-8 inside double quotes; \" \\ \n \r and \t are the only escapes.
// dword is the 32-bit value as eight hex digits (negative values as their two's complement).
// bool is 0 or 1. Lines starting with ';' and blank lines are ignored.
//
// In the map a key is the section path with '/' separators followed by the value
// name ("Software/Pomble/1/N0"); the QVariant's type is the value's kind (QString, int, bool).
namespace RegistryFormat {

using ValueMap = QMap<QString, QVariant>;

// False for a text that is not a whole registry file; the map is then left alone.
bool parse(const QByteArray &text, ValueMap *map);
QByteArray serialise(const ValueMap &map, bool *ok = nullptr);

} // namespace RegistryFormat

} // namespace pomble

#pragma once
// Splitting one key line of "skin.all" into key and value.

#include <QString>
#include <QStringList>

namespace pomble::skin {

inline constexpr int MaxSkinValueLength = 255;

struct TSkinKeyLine {
    QString Key;   // everything before the first "=", blanks kept; empty without "="
    QString Value; // the first line's part cut to 255 characters, plus continuation lines
};

// Splits lines[index] and, for the keys "Caption" and "Hint", takes the following lines
// without "=" into the value (non-empty ones after CR LF, empty ones dropped). On return
// index is the first line not taken. index must be a valid line index.
TSkinKeyLine SplitSkinLine(const QStringList &lines, int &index);

} // namespace pomble::skin

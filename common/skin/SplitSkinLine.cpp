#include "SplitSkinLine.h"

namespace pomble::skin {

TSkinKeyLine SplitSkinLine(const QStringList &lines, int &index)
{
    const QString &line = lines.at(index++);
    TSkinKeyLine result;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0) {
        result.Value = line.left(MaxSkinValueLength);
        return result;
    }
    result.Key = line.left(eq);
    result.Value = line.mid(eq + 1).left(MaxSkinValueLength);

    if (result.Key != QLatin1String("Caption") && result.Key != QLatin1String("Hint"))
        return result;
    // A following "[" line is text too: only a line with "=" ends a multi-line value.
    while (index < lines.size() && !lines.at(index).contains(QLatin1Char('='))) {
        const QString &more = lines.at(index++);
        if (!more.isEmpty())
            result.Value += QStringLiteral("\r\n") + more;
    }
    return result;
}

} // namespace pomble::skin

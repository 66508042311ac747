#include "ScoreText.h"

namespace pomble {

namespace ScoreText {

QString Format(qint32 score) { return QStringLiteral("%1").arg(score, 7); }

qint32 Read(const QString &text, bool *ok)
{
    int start = 0;
    while (start < text.size() && text[start] == QLatin1Char(' '))
        ++start;
    const QString digits = text.mid(start);
    bool good = !digits.isEmpty() && !digits.back().isSpace();
    const qint32 value = good ? digits.toInt(&good) : 0;
    if (ok)
        *ok = good;
    return good ? value : 0;
}

} // namespace ScoreText

} // namespace pomble

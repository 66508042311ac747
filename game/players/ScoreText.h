#pragma once

#include <QString>

namespace pomble {

// Scores as the score list writes them: right-aligned in seven characters ("%7.0d").
namespace ScoreText {

QString Format(qint32 score);
// Leading blanks are ignored; anything else that is not a 32-bit integer gives ok = false.
qint32 Read(const QString &text, bool *ok);

} // namespace ScoreText

} // namespace pomble

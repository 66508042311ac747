#pragma once
// Text for the score server, which reads Windows-1250 bytes.

#include <QByteArray>
#include <QString>

namespace pomble {

// A character the code page lacks becomes the nearest letter it has (a Latin transliteration,
// "ё" -> "e", "Ж" -> "Z"), or "?" where there is none (an emoji).
QByteArray ToCodePage(const QString &text);

// The text as it reaches the server, decoded back.
QString AsSentToServer(const QString &text);

// True when every character of the text has its own byte in the code page.
bool FitsCodePage(const QString &text);

} // namespace pomble

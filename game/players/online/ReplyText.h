#pragma once
// Turning a score server reply into text lines and fields.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pomble {

// A byte-order mark picks UTF-8 or UTF-16; anything else is Windows-1250.
QString DecodeReply(const QByteArray &reply);

// Lines end at CR, LF or CR LF; a final line break adds no empty line.
QStringList SplitReplyLines(const QString &text);

QStringList ReplyLines(const QByteArray &reply);

// Field n (from 1) of a comma-separated line; "" when the line has fewer fields.
QString GetField(const QString &line, int n);

} // namespace pomble

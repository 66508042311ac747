#include "ReplyText.h"

#include <QStringDecoder>

namespace pomble {

QString DecodeReply(const QByteArray &reply)
{
    struct Bom {
        const char *bytes;
        qsizetype size;
        QStringConverter::Encoding encoding;
    };
    static const Bom boms[] = {
        {"\xEF\xBB\xBF", 3, QStringConverter::Utf8},
        {"\xFF\xFE", 2, QStringConverter::Utf16LE},
        {"\xFE\xFF", 2, QStringConverter::Utf16BE},
    };
    for (const Bom &bom : boms) {
        if (reply.startsWith(QByteArrayView(bom.bytes, bom.size))) {
            QStringDecoder decoder(bom.encoding, QStringConverter::Flag::Stateless);
            return decoder.decode(QByteArrayView(reply).sliced(bom.size));
        }
    }
    QStringDecoder decoder("windows-1250");
    if (!decoder.isValid())
        return QString::fromLatin1(reply); // no ICU: keep the bytes' positions at least
    return decoder.decode(reply);
}

QStringList SplitReplyLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QStringList ReplyLines(const QByteArray &reply) { return SplitReplyLines(DecodeReply(reply)); }

QString GetField(const QString &line, int n)
{
    if (n < 1)
        return QString();
    qsizetype start = 0;
    for (int field = 1; field < n; ++field) {
        const qsizetype comma = line.indexOf(u',', start);
        if (comma < 0)
            return QString();
        start = comma + 1;
    }
    const qsizetype end = line.indexOf(u',', start);
    return end < 0 ? line.mid(start) : line.mid(start, end - start);
}

} // namespace pomble

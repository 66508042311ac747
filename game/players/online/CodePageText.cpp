#include "CodePageText.h"

#include <QHash>
#include <QStringDecoder>

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>
#include <optional>

namespace pomble {

namespace {

struct CodePage {
    QHash<uint, char> byteOf;
    QString charOf[256];
};

const CodePage &codePage()
{
    static const CodePage page = [] {
        CodePage p;
        QStringDecoder decoder("windows-1250");
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QString c =
                decoder.isValid() ? decoder.decode(QByteArrayView(&byte, 1)) : QString(QChar(char16_t(b)));
            decoder.resetState();
            // Unassigned bytes decode to the replacement character.
            if (c.size() != 1 || c.at(0) == QChar::ReplacementCharacter)
                continue;
            p.byteOf.insert(c.at(0).unicode(), byte);
            p.charOf[b] = c;
        }
        return p;
    }();
    return page;
}

// Nearest ASCII spelling; none when ICU has no rule set.
std::optional<QString> transliterated(const QString &run)
{
    static const std::unique_ptr<icu::Transliterator> latin = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> t(icu::Transliterator::createInstance(
            icu::UnicodeString::fromUTF8("Any-Latin; Latin-ASCII"), UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(t) : nullptr;
    }();
    if (!latin)
        return std::nullopt;
    icu::UnicodeString text(reinterpret_cast<const UChar *>(run.utf16()), int32_t(run.size()));
    latin->transliterate(text);
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

void appendFitting(QByteArray &out, const QString &text)
{
    const CodePage &page = codePage();
    for (const uint c : text.toUcs4()) {
        const auto it = page.byteOf.constFind(c);
        out.append(it != page.byteOf.constEnd() ? *it : '?');
    }
}

} // namespace

QByteArray ToCodePage(const QString &text)
{
    const CodePage &page = codePage();
    QByteArray out;
    out.reserve(text.size());
    const QList<uint> points = text.toUcs4();
    qsizetype i = 0;
    while (i < points.size()) {
        const auto it = page.byteOf.constFind(points[i]);
        if (it != page.byteOf.constEnd()) {
            out.append(*it);
            ++i;
            continue;
        }
        // A whole run at once: some scripts spell a letter by its neighbours.
        qsizetype end = i;
        while (end < points.size() && !page.byteOf.contains(points[end]))
            ++end;
        const QString run =
            QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData()) + i, end - i);
        if (const auto latin = transliterated(run))
            appendFitting(out, *latin);
        else
            out.append(QByteArray(end - i, '?'));
        i = end;
    }
    return out;
}

QString AsSentToServer(const QString &text)
{
    const CodePage &page = codePage();
    QString out;
    for (const char b : ToCodePage(text))
        out += page.charOf[static_cast<unsigned char>(b)];
    return out;
}

bool FitsCodePage(const QString &text)
{
    const CodePage &page = codePage();
    for (const uint c : text.toUcs4())
        if (!page.byteOf.contains(c))
            return false;
    return true;
}

} // namespace pomble

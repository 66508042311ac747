#include "SkinFontKeys.h"

#include <QtGlobal>

namespace pomble::skin {

namespace {

QString sw(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

bool IsFontStyleKey(const QString &key)
{
    return key == QLatin1String("FontItalic") || key == QLatin1String("FontUnderline") ||
           key == QLatin1String("FontStrikeOut");
}

void SetSkinFontStyle(QFont &font, const QString &key, bool on)
{
    if (key == QLatin1String("FontBold")) {
        font.setWeight(on ? QFont::Bold : QFont::Normal);
        font.setItalic(false);
        font.setUnderline(false);
        font.setStrikeOut(false);
    } else if (key == QLatin1String("FontItalic")) {
        font.setItalic(on);
    } else if (key == QLatin1String("FontUnderline")) {
        font.setUnderline(on);
    } else if (key == QLatin1String("FontStrikeOut")) {
        font.setStrikeOut(on);
    }
}

void SetSkinFontSize(QFont &font, const QString &key, int size)
{
    if (key == QLatin1String("FontPixelSize"))
        font.setPixelSize(size);
    else
        font.setPointSize(size);
}

QList<TSkinFontKey> FontStyleKeys(const QFont &font)
{
    return {{"FontBold", sw(font.bold())},
            {"FontItalic", sw(font.italic())},
            {"FontUnderline", sw(font.underline())},
            {"FontStrikeOut", sw(font.strikeOut())}};
}

QList<TSkinFontKey> FontSizeKeys(const QFont &font)
{
    if (font.pixelSize() > 0)
        return {{"FontSize", QString::number(qRound(font.pixelSize() * 72.0 / 96.0))},
                {"FontPixelSize", QString::number(font.pixelSize())}};
    return {{"FontSize", QString::number(qMax(font.pointSize(), 0))}};
}

} // namespace pomble::skin

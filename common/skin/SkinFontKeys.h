#pragma once
// The font keys of a section, read and written the same way by both programs.
//
// FontBold sets the weight and clears the other styles, as readers have always done with it;
// FontItalic, FontUnderline and FontStrikeOut follow it and put their style back, so a reader
// that knows only FontBold still gets the weight. FontSize counts points; FontPixelSize
// follows it for a font set in pixels, which points at 96 dpi would round.

#include <QFont>
#include <QList>
#include <QString>

namespace pomble::skin {

struct TSkinFontKey {
    const char *Key;
    QString Value;
};

// FontItalic, FontUnderline or FontStrikeOut.
bool IsFontStyleKey(const QString &key);
// FontBold or one of the style keys above, with its switch already parsed.
void SetSkinFontStyle(QFont &font, const QString &key, bool on);
// FontSize (points) or FontPixelSize; size is above 0.
void SetSkinFontSize(QFont &font, const QString &key, int size);

// FontBold ("1" for any bold weight), FontItalic, FontUnderline, FontStrikeOut, in this order.
QList<TSkinFontKey> FontStyleKeys(const QFont &font);
// FontSize, and FontPixelSize when the font is set in pixels.
QList<TSkinFontKey> FontSizeKeys(const QFont &font);

} // namespace pomble::skin

#pragma once
// The value types of "skin.all": whole numbers, switches, colours and the button's codes.
// The button's settings are given by their enumerator names ("tpAbove", "btSpeedFlat"), so
// this library needs no widget; the names are those of TVqPngButton's Q_ENUMs.

#include <QColor>
#include <QString>

#include <optional>

namespace pomble::skin {

// An optional "-" and decimal digits that fit a signed 32-bit number; nothing else.
std::optional<int> ParseWholeNumber(const QString &value);

// Exactly "0" is off; any other text, the empty one included, is on.
bool ParseSwitch(const QString &value);

// The colour a signed 32-bit skin colour names: from 0 up red + 256 green + 65536 blue; with
// the top byte 0xFF a system colour by its low byte (see SystemColours.h); NoSkinColour is
// no colour at all, a see-through background.
QColor SkinColour(qint32 value);
constexpr quint32 NoSkinColour = 0x1FFFFFFF;
// What a writer puts down for a colour: see-through as NoSkinColour, else its RGB value.
qint32 SkinColourValue(const QColor &colour);
// A colour value must be a whole number; nothing when it is not.
std::optional<QColor> ParseSkinColour(const QString &value);

// TextPos codes 0..5: "tpAbove", "tpBelow", "tpLeft", "tpNone", "tpRight", "tpOnGlyph";
// nothing for any other code.
std::optional<QString> TextPositionForCode(int code);
// The code a writer puts down for a TextPosition name; -1 for an unknown name.
int CodeForTextPosition(const QString &textPosition);

// The ButtonStyle after a Flat value: "1" turns btNormal into btFlat and btSpeed into
// btSpeedFlat; anything else turns them back. A skin never crosses between the two families.
QString ButtonStyleAfterFlat(const QString &buttonStyle, const QString &flatValue);
// What a writer puts down for a ButtonStyle: "1" for the flat styles, else "0".
QString FlatValueForButtonStyle(const QString &buttonStyle);

// Orientation: "1" is horizontal, anything else vertical.
bool ParseOrientationHorizontal(const QString &value);

} // namespace pomble::skin

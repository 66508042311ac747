#include "SkinValues.h"

#include "SystemColours.h"

#include <limits>

namespace pomble::skin {

std::optional<int> ParseWholeNumber(const QString &value)
{
    qsizetype i = 0;
    const bool negative = value.startsWith(QLatin1Char('-'));
    if (negative)
        i = 1;
    if (i >= value.size())
        return std::nullopt;
    qint64 n = 0;
    for (; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        n = n * 10 + (c.unicode() - '0');
        if (n > qint64(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        n = -n;
    if (n > std::numeric_limits<int>::max() || n < std::numeric_limits<int>::min())
        return std::nullopt;
    return int(n);
}

bool ParseSwitch(const QString &value) { return value != QLatin1String("0"); }

QColor SkinColour(qint32 value)
{
    const quint32 bits = quint32(value);
    if (bits == NoSkinColour)
        return QColor(Qt::transparent);
    if ((bits >> 24) == 0xFF)
        return SystemColour(int(bits & 0xFF));
    // Other top bytes (palette-relative colours of the old platform) keep only their RGB part.
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

qint32 SkinColourValue(const QColor &colour)
{
    if (colour.alpha() == 0)
        return qint32(NoSkinColour);
    const QColor rgb = colour.toRgb();
    return qint32(rgb.red() + 256 * rgb.green() + 65536 * rgb.blue());
}

std::optional<QColor> ParseSkinColour(const QString &value)
{
    const std::optional<int> n = ParseWholeNumber(value);
    if (!n)
        return std::nullopt;
    return SkinColour(*n);
}

namespace {

const char *const textPositionsByCode[] = {"tpAbove", "tpBelow", "tpLeft", "tpNone", "tpRight", "tpOnGlyph"};

} // namespace

std::optional<QString> TextPositionForCode(int code)
{
    if (code < 0 || code > 5)
        return std::nullopt;
    return QString::fromLatin1(textPositionsByCode[code]);
}

int CodeForTextPosition(const QString &textPosition)
{
    for (int code = 0; code <= 5; ++code) {
        if (textPosition == QLatin1String(textPositionsByCode[code]))
            return code;
    }
    return -1;
}

QString ButtonStyleAfterFlat(const QString &buttonStyle, const QString &flatValue)
{
    if (flatValue == QLatin1String("1")) {
        if (buttonStyle == QLatin1String("btNormal"))
            return QStringLiteral("btFlat");
        if (buttonStyle == QLatin1String("btSpeed"))
            return QStringLiteral("btSpeedFlat");
    } else {
        if (buttonStyle == QLatin1String("btFlat"))
            return QStringLiteral("btNormal");
        if (buttonStyle == QLatin1String("btSpeedFlat"))
            return QStringLiteral("btSpeed");
    }
    return buttonStyle;
}

QString FlatValueForButtonStyle(const QString &buttonStyle)
{
    return buttonStyle == QLatin1String("btFlat") || buttonStyle == QLatin1String("btSpeedFlat")
               ? QStringLiteral("1")
               : QStringLiteral("0");
}

bool ParseOrientationHorizontal(const QString &value) { return value == QLatin1String("1"); }

} // namespace pomble::skin

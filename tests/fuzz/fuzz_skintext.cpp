// The text of "skin.all": decoding, lines, key lines and the values read from them.

#include "FuzzSupport.h"
#include "SkinFileText.h"
#include "SkinValues.h"
#include "SplitSkinLine.h"

using namespace pomble;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace pomble::skin;
    const QString text = DecodeSkinText(fuzz::bytes(data, size));
    const QStringList lines = SplitIntoLines(text);
    for (const QString &line : lines)
        fuzz::require(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')),
                      "no line holds a line break");
    int index = 0;
    while (index < lines.size()) {
        const int before = index;
        const TSkinKeyLine kv = SplitSkinLine(lines, index);
        fuzz::require(index > before && index <= lines.size(), "every key line moves on");
        const QString firstPart = kv.Value.section(QStringLiteral("\r\n"), 0, 0);
        fuzz::require(firstPart.size() <= MaxSkinValueLength, "a value's first line is cut");
        if (const auto n = ParseWholeNumber(kv.Value)) {
            fuzz::require(ParseWholeNumber(QString::number(*n)) == n, "numbers read back");
            (void)SkinColour(*n);
        }
        (void)ParseSkinColour(kv.Value);
        (void)ParseSwitch(kv.Value);
        const QString style = ButtonStyleAfterFlat(QStringLiteral("btNormal"), kv.Value);
        fuzz::require(style == QLatin1String("btNormal") || style == QLatin1String("btFlat"),
                      "a button style stays in its family");
    }
    return 0;
}

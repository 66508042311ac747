#include "Text.h"

#include <unicode/uchar.h>
#include <unicode/ucnv.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>

#include <vector>

namespace pomble::server {

namespace {

// Decodes one code point at i; returns false on a malformed, overlong or surrogate sequence.
bool nextCodePoint(std::string_view s, std::size_t &i, char32_t &cp)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    if (b0 < 0x80) {
        cp = b0;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        cp = b0 & 0x1F;
        extra = 1;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        cp = b0 & 0x0F;
        extra = 2;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        cp = b0 & 0x07;
        extra = 3;
    } else {
        return false;
    }
    if (i + extra >= s.size())
        return false;
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return false;
        cp = (cp << 6) | (b & 0x3F);
    }
    if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return false;
    i += extra + 1;
    return true;
}

// True when found holds for a code point of utf8; badUtf8 is the answer for text that is no
// UTF-8 before such a code point.
template <typename Found>
bool anyCodePoint(std::string_view utf8, bool badUtf8, Found found)
{
    std::size_t i = 0;
    char32_t cp = 0;
    while (i < utf8.size()) {
        if (!nextCodePoint(utf8, i, cp))
            return badUtf8;
        if (found(cp))
            return true;
    }
    return false;
}

} // namespace

bool isValidUtf8(std::string_view bytes)
{
    return !anyCodePoint(bytes, true, [](char32_t) { return false; });
}

bool isAscii(std::string_view bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

std::string windows1250ToUtf8(std::string_view bytes)
{
    if (isAscii(bytes))
        return std::string(bytes);
    UErrorCode status = U_ZERO_ERROR;
    std::vector<char> out(bytes.size() * 3 + 1);
    const int32_t n = ucnv_convert("UTF-8", "windows-1250", out.data(), int32_t(out.size()), bytes.data(),
                                   int32_t(bytes.size()), &status);
    if (U_FAILURE(status))
        return std::string(bytes.size(), '?');
    return std::string(out.data(), std::size_t(n));
}

std::size_t utf8Length(std::string_view text)
{
    std::size_t n = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    }
    return n;
}

bool hasControlCharacter(std::string_view utf8)
{
    return anyCodePoint(utf8, true, [](char32_t cp) {
        return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
    });
}

bool isAllInvisible(std::string_view utf8)
{
    return !anyCodePoint(utf8, true, [](char32_t cp) {
        const auto type = u_charType(UChar32(cp));
        return type != U_FORMAT_CHAR && type != U_SPACE_SEPARATOR && type != U_NON_SPACING_MARK;
    });
}

bool hasBidiControl(std::string_view utf8)
{
    return anyCodePoint(utf8, false, [](char32_t cp) {
        return (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
    });
}

std::string htmlEscape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string toLowerAscii(std::string_view text)
{
    std::string out(text);
    for (char &c : out) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return out;
}

bool isDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

std::string utcText(std::int64_t seconds, const char *format)
{
    const std::time_t t = std::time_t(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[64];
    return std::string(text, std::strftime(text, sizeof text, format, &tm));
}

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string percentDecode(std::string_view text, bool plusIsSpace)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 2 < text.size()) {
            const int hi = hexDigitValue(text[i + 1]);
            const int lo = hexDigitValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += char(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += plusIsSpace && c == '+' ? ' ' : c;
    }
    return out;
}

Language languageFor(const std::string &acceptLanguage)
{
    // The weight of the best entry naming each language, and where it stands.
    double polish = -1, english = -1, any = -1;
    std::size_t polishAt = 0, englishAt = 0, index = 0, start = 0;
    bool named = false;
    while (start <= acceptLanguage.size()) {
        std::size_t end = acceptLanguage.find(',', start);
        if (end == std::string::npos)
            end = acceptLanguage.size();
        std::string item = acceptLanguage.substr(start, end - start);
        start = end + 1;
        std::string tag;
        double weight = 1;
        const std::size_t semicolon = item.find(';');
        for (char ch : item.substr(0, semicolon))
            if (!std::isspace(static_cast<unsigned char>(ch)))
                tag += char(std::tolower(static_cast<unsigned char>(ch)));
        if (semicolon != std::string::npos) {
            const std::size_t q = item.find("q=", semicolon);
            if (q != std::string::npos)
                weight = std::strtod(item.c_str() + q + 2, nullptr);
        }
        if (tag.empty())
            continue;
        named = true;
        ++index;
        const std::string primary = tag.substr(0, tag.find('-'));
        if (primary == "pl" && weight > polish) {
            polish = weight;
            polishAt = index;
        } else if (primary == "en" && weight > english) {
            english = weight;
            englishAt = index;
        } else if (primary == "*") {
            any = std::max(any, weight);
        }
    }
    if (!named)
        return Language::Polish;
    if (polish < 0)
        polish = any;
    if (english < 0)
        english = any;
    if (polish > 0 && (polish > english || (polish == english && (englishAt == 0 || polishAt < englishAt))))
        return Language::Polish;
    return Language::English;
}

} // namespace pomble::server

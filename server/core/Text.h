#pragma once
// Text helpers: checking and converting what players send, escaping what the page shows.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pomble::server {

// The language of what the server says to a player or a browser.
enum class Language { Polish, English };

// From Accept-Language: Polish when the header is missing or ranks Polish at least as high
// as English; English when it prefers English or names neither.
Language languageFor(const std::string &acceptLanguage);

// The text of language out of a Polish and an English one.
inline const char *inLanguage(Language language, const char *polish, const char *english)
{
    return language == Language::English ? english : polish;
}

bool isValidUtf8(std::string_view bytes);
bool isAscii(std::string_view bytes);
std::string windows1250ToUtf8(std::string_view bytes);

// Code points of valid UTF-8.
std::size_t utf8Length(std::string_view text);

// C0 and C1 controls and DEL, and the two Unicode line separators: anything that would
// break a line of the score list apart or hide in it.
bool hasControlCharacter(std::string_view utf8);

// Nothing a reader would see: every character a format character (Cf), a space (Zs) or a
// mark without a letter to sit on (Mn). True for valid UTF-8 only.
bool isAllInvisible(std::string_view utf8);

// The embeddings, overrides and isolates that turn the text around them: a name holding one
// would reorder the rest of its line.
bool hasBidiControl(std::string_view utf8);

std::string htmlEscape(std::string_view text);

std::string toLowerAscii(std::string_view text);
bool isDigits(std::string_view text);

// A moment (seconds since the epoch) in UTC as strftime writes it with format.
std::string utcText(std::int64_t seconds, const char *format);

// 0..15 for a hex digit of either case, -1 otherwise.
int hexDigitValue(char c);

// "%" and two hex digits become their byte, "+" a space when plusIsSpace; a "%" without two
// hex digits after it stays as it is.
std::string percentDecode(std::string_view text, bool plusIsSpace = true);

} // namespace pomble::server

#pragma once
// Text helpers: checking and converting what players send, escaping what the page shows.

#include <cstddef>
#include <string>
#include <string_view>

namespace pomble::server {

bool isValidUtf8(std::string_view bytes);
bool isAscii(std::string_view bytes);
std::string windows1250ToUtf8(std::string_view bytes);

// Code points of valid UTF-8.
std::size_t utf8Length(std::string_view text);

// C0 and C1 controls and DEL, and the two Unicode line separators: anything that would
// break a line of the score list apart or hide in it.
bool hasControlCharacter(std::string_view utf8);

std::string htmlEscape(std::string_view text);

std::string toLowerAscii(std::string_view text);
bool isDigits(std::string_view text);

// 0..15 for a hex digit of either case, -1 otherwise.
int hexDigitValue(char c);

} // namespace pomble::server

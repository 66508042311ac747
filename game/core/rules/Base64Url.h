#pragma once
// base64url (RFC 4648, section 5) without padding: bytes as text that needs no escaping in
// a registry value, a form field or a URL.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pomble {

std::string Base64UrlEncode(const std::vector<std::uint8_t> &bytes);

// Only the canonical form is taken: no padding, no other character, no stray bits in the
// last character; anything else gives none.
std::optional<std::vector<std::uint8_t>> Base64UrlDecode(std::string_view text);

} // namespace pomble

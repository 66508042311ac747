#pragma once
// The player's photo as sent in a score record: hexadecimal JPEG text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pomble::server {

constexpr std::size_t MaxPhotoHexChars = 64 * 1024;
constexpr int MaxPhotoSide = 80;

// Even-length hex of at most MaxPhotoHexChars; nullopt otherwise.
std::optional<std::string> decodeHex(std::string_view hex);

// Decodes a JPEG of at most MaxPhotoSide x MaxPhotoSide pixels and encodes it again, so
// only pixels we wrote ever leave the server. nullopt for anything that is not such a JPEG.
std::optional<std::string> reencodeJpeg(std::string_view jpeg);

// Width x height RGB pixels, row by row, as a JPEG at the IJG default quality.
std::optional<std::string> encodeRgbJpeg(const std::vector<unsigned char> &pixels, int width, int height);

} // namespace pomble::server

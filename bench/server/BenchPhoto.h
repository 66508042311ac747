#pragma once
// The photo every benchmark send carries: an 80 x 80 JPEG with texture, like a player's, as
// the hex text of a score record.

#include "Photo.h"

#include <cstdio>
#include <string>
#include <vector>

namespace pomble::bench {

inline std::string photoHex()
{
    std::vector<unsigned char> pixels;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x) {
            pixels.push_back((unsigned char)(120 + x));
            pixels.push_back((unsigned char)(200 - y));
            pixels.push_back((unsigned char)((x * 7919 + y * 104729) % 251)); // texture, like a photo's
        }
    }
    const auto jpeg = pomble::server::encodeRgbJpeg(pixels, 80, 80);
    std::string hex;
    if (!jpeg)
        return hex;
    char digits[3];
    for (const char c : *jpeg) {
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(c));
        hex += digits;
    }
    return hex;
}

} // namespace pomble::bench

#pragma once
// SplitMix64 (Steele, Lea and Flood, 2014; as in Vigna's public-domain splitmix64.c): a
// 64-bit state stepped by the golden-ratio constant, each step mixed into one 64-bit output.
// New games are dealt from it because it is a few lines anyone can write again and get the
// same boards, whatever their compiler or library.

#include <cstdint>

namespace pomble {

class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_;
};

} // namespace pomble

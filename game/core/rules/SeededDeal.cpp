#include "SeededDeal.h"

#include "SplitMix64.h"

#include <random>

namespace pomble {

std::array<std::uint8_t, CellCount> DealFromSeed(std::uint64_t seed, int colourCount, int columns, int rows)
{
    std::array<std::uint8_t, CellCount> codes{};
    if (colourCount <= 0)
        return codes;
    SplitMix64 generator(seed);
    for (int i = 1; i <= CellCount; ++i) {
        const int row = (i - 1) / GridColumns + 1;
        const int column = i - GridColumns * (row - 1);
        if (column <= columns && row >= GridRows + 1 - rows)
            codes[std::size_t(i - 1)] =
                static_cast<std::uint8_t>(1 + generator.next() % static_cast<std::uint64_t>(colourCount));
    }
    return codes;
}

std::uint64_t DrawDealSeed()
{
    // getrandom(2) behind it on Linux.
    std::random_device source;
    const std::uint64_t high = source();
    return (high << 32) ^ source();
}

} // namespace pomble

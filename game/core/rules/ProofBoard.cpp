#include "ProofBoard.h"

#include "SeededDeal.h"

namespace pomble {

ProofBoard::ProofBoard(std::uint64_t seed, int colourCount, int columns, int rows)
    : cells_(DealFromSeed(seed, colourCount, columns, rows))
{
}

int ProofBoard::press(int column, int row)
{
    if (column < 1 || column > GridColumns || row < 1 || row > GridRows)
        return 0;
    const std::uint8_t colour = cells_[index(column, row)];
    if (colour == KindEmpty)
        return 0;
    // Taken cells are emptied at once, so none is taken twice.
    std::array<std::uint8_t, CellCount> stackColumn, stackRow;
    int taken = 0, top = 0;
    auto take = [&](int c, int r) {
        std::uint8_t &kind = cells_[index(c, r)];
        if (kind != colour)
            return;
        kind = KindEmpty;
        stackColumn[std::size_t(top)] = std::uint8_t(c);
        stackRow[std::size_t(top)] = std::uint8_t(r);
        ++top;
        ++taken;
    };
    take(column, row);
    while (top > 0) {
        --top;
        const int c = stackColumn[std::size_t(top)];
        const int r = stackRow[std::size_t(top)];
        if (c > 1)
            take(c - 1, r);
        if (c < GridColumns)
            take(c + 1, r);
        if (r < GridRows)
            take(c, r + 1);
        if (r > 1)
            take(c, r - 1);
    }
    if (taken < 2) {
        cells_[index(column, row)] = colour;
        return 0;
    }
    fall();
    closeColumns();
    const int points = taken * taken;
    score_ += points;
    return points;
}

void ProofBoard::fall()
{
    for (int c = 1; c <= GridColumns; ++c) {
        int to = GridRows;
        for (int r = GridRows; r >= 1; --r) {
            const std::uint8_t kind = cells_[index(c, r)];
            if (kind == KindEmpty)
                continue;
            cells_[index(c, r)] = KindEmpty;
            cells_[index(c, to--)] = kind;
        }
    }
}

void ProofBoard::closeColumns()
{
    // After the fall a column holds a ball exactly when its bottom cell does.
    int to = 1;
    for (int c = 1; c <= GridColumns; ++c) {
        if (cells_[index(c, GridRows)] == KindEmpty)
            continue;
        if (c != to)
            for (int r = 1; r <= GridRows; ++r) {
                cells_[index(to, r)] = cells_[index(c, r)];
                cells_[index(c, r)] = KindEmpty;
            }
        ++to;
    }
}

} // namespace pomble

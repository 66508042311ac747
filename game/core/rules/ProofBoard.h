#pragma once
// The rules of the game on a board as a new game deals it, for replaying proofs. Such a board
// holds plain balls only: bombs, X marks and lines come from the editor and from placed lines,
// and either ends a game's proof. A press removes the orthogonally connected group of the
// pressed ball's colour when it has two balls at least and scores the square of its size;
// the balls above fall and empty columns close up to the left. That is where the game's
// waves, falls and closing passes end up (a test plays both side by side), without their
// work areas and pauses.

#include "Game.h"

#include <array>
#include <cstdint>

namespace pomble {

class ProofBoard {
public:
    ProofBoard(std::uint64_t seed, int colourCount, int columns, int rows);

    // The points of the removal; 0 when the press removes nothing.
    int press(int column, int row);

    int kindAt(int column, int row) const { return cells_[index(column, row)]; }
    std::int32_t score() const { return score_; }

private:
    static std::size_t index(int column, int row) { return std::size_t(Game::KtorySpeed(column, row) - 1); }
    void fall();
    void closeColumns();

    std::array<std::uint8_t, CellCount> cells_; // cell index - 1, as a history entry
    std::int32_t score_ = 0;
};

} // namespace pomble

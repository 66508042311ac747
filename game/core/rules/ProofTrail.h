#pragma once
// What the running game keeps for its proof: its deal and the presses that led to the
// position on the board. Undo takes the last press back, redo puts it back, and a new press
// cuts off those that redo could still bring back. Anything that changes the board or the
// level some other way (the editor, a placed line, a restored saved game, a level changed
// without a new deal) ends the proof: that game has none until the next deal.

#include "GameProof.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace pomble {

class ProofTrail {
public:
    void start(std::uint64_t seed, int levelIndex, int columns, int rows);
    void lose();
    void press(int column, int row);
    void undo();
    void redo();

    // None once lost, or for a deal that came from no seed.
    std::optional<GameProof> proof() const;

private:
    bool provable_ = false;
    GameProof deal_;
    std::vector<ProofPress> presses_;
    std::size_t top_ = 0; // presses_[0 .. top_ - 1] led to the board
};

} // namespace pomble

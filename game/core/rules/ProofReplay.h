#pragma once
// The check of a proof: its game dealt again from the seed and its presses played with the
// rules of the game (ProofBoard: group search, scoring, gravity, closing of empty columns),
// without the animation. Plain C++: the score server links it through pomble_core.

#include "GameProof.h"

#include <cstdint>
#include <string_view>

namespace pomble {

enum class ProofProblem {
    None,
    BadFormat,           // not base64url, another version, a wrong length, a level or size out of range
    LevelMismatch,       // the proof's level is not the record's
    SizeMismatch,        // the board is not the size asked for
    PressRemovesNothing, // a press on an empty cell, a lone ball or outside the board
};

struct ProofVerdict {
    ProofProblem problem = ProofProblem::None;
    // The score after the presses; with a refused press, the score before it.
    std::int32_t score = 0;
    // The refused press, counted from 0; -1 when none was.
    int press = -1;

    bool ok() const { return problem == ProofProblem::None; }
};

// Plays the proof's game again and gives its score.
ProofVerdict ReplayProof(const GameProof &proof);

// A proof text sent beside a web score record of level levelIndex (0..2), on a board of
// columns x rows. Whether the score is the record's is the caller's comparison.
ProofVerdict CheckProof(std::string_view text, int levelIndex, int columns = 18, int rows = 12);

} // namespace pomble

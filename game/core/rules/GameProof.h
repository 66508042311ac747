#pragma once
// The proof of a game: the deal and the presses that led to its score, enough for anyone to
// play the game again with the rules of the game (ProofReplay) and get the same score.
//
// Bytes, version 1 (13 + 2 n bytes):
//   0       version, 1
//   1..8    the seed of the deal (SeededDeal), most significant byte first
//   9       level index: 0 normal (7 colours), 1 medium (5), 2 children (3)
//   10      columns in play, 3..20
//   11      rows in play, 3..12
//   12      n, the number of presses, 0..columns * rows / 2
//   13..    n presses, two bytes each: column 1..20, row 1..12 (row 1 at the top, as the
//           board numbers them), in the order they were made
// Undone presses are not in it. As text (the registry's "WWWProof7", "WWWProof5" and
// "WWWProof3" values, the form fields of the same names) the bytes are base64url without
// padding: 306 characters for 108 presses.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pomble {

constexpr std::uint8_t ProofVersion = 1;
constexpr int ProofHeaderSize = 13;

struct ProofPress {
    std::uint8_t column = 0;
    std::uint8_t row = 0;

    bool operator==(const ProofPress &o) const { return column == o.column && row == o.row; }
};

struct GameProof {
    std::uint64_t seed = 0;
    int levelIndex = 0;
    int columns = 0;
    int rows = 0;
    std::vector<ProofPress> presses;
};

std::vector<std::uint8_t> EncodeProof(const GameProof &proof);
// None for another version, a length other than the count promises, or a level or size
// out of range. Presses are taken as they are: whether they remove balls is the replay's
// question.
std::optional<GameProof> DecodeProof(const std::vector<std::uint8_t> &bytes);

std::string ProofText(const GameProof &proof);
std::optional<GameProof> ParseProofText(std::string_view text);

} // namespace pomble

#include "ProofTrail.h"

namespace pomble {

void ProofTrail::start(std::uint64_t seed, int levelIndex, int columns, int rows)
{
    provable_ = true;
    deal_ = GameProof{seed, levelIndex, columns, rows, {}};
    presses_.clear();
    top_ = 0;
}

void ProofTrail::lose()
{
    provable_ = false;
    presses_.clear();
    top_ = 0;
}

void ProofTrail::press(int column, int row)
{
    if (!provable_)
        return;
    presses_.resize(top_);
    presses_.push_back({static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row)});
    ++top_;
}

void ProofTrail::undo()
{
    if (top_ > 0)
        --top_;
}

void ProofTrail::redo()
{
    if (top_ < presses_.size())
        ++top_;
}

std::optional<GameProof> ProofTrail::proof() const
{
    if (!provable_)
        return std::nullopt;
    GameProof proof = deal_;
    proof.presses.assign(presses_.begin(), presses_.begin() + std::ptrdiff_t(top_));
    return proof;
}

} // namespace pomble

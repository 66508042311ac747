#include "ProofReplay.h"

#include "ProofBoard.h"

namespace pomble {

ProofVerdict ReplayProof(const GameProof &proof)
{
    static constexpr int colours[3] = {7, 5, 3};
    ProofVerdict verdict;
    if (proof.levelIndex < 0 || proof.levelIndex > 2) {
        verdict.problem = ProofProblem::BadFormat;
        return verdict;
    }
    ProofBoard board(proof.seed, colours[proof.levelIndex], proof.columns, proof.rows);
    for (std::size_t k = 0; k < proof.presses.size(); ++k) {
        if (board.press(proof.presses[k].column, proof.presses[k].row) == 0) {
            verdict.problem = ProofProblem::PressRemovesNothing;
            verdict.press = int(k);
            break;
        }
    }
    verdict.score = board.score();
    return verdict;
}

ProofVerdict CheckProof(std::string_view text, int levelIndex, int columns, int rows)
{
    ProofVerdict verdict;
    const auto proof = ParseProofText(text);
    if (!proof)
        verdict.problem = ProofProblem::BadFormat;
    else if (proof->levelIndex != levelIndex)
        verdict.problem = ProofProblem::LevelMismatch;
    else if (proof->columns != columns || proof->rows != rows)
        verdict.problem = ProofProblem::SizeMismatch;
    else
        verdict = ReplayProof(*proof);
    return verdict;
}

} // namespace pomble

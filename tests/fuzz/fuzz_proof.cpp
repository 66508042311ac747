// A proof text as the score server gets it: one that parses is in its only form, and its
// replay either plays every press or names the first press that removes nothing, with the
// score of the presses before it.

#include "FuzzSupport.h"
#include "ProofReplay.h"

#include <string_view>

using namespace pomble;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const auto proof = ParseProofText(text);
    if (!proof) {
        fuzz::require(CheckProof(text, 0).problem == ProofProblem::BadFormat,
                      "an unreadable proof is bad format");
        return 0;
    }
    fuzz::require(ProofText(*proof) == text, "a proof that parses gives its text back");
    const ProofVerdict verdict = CheckProof(text, proof->levelIndex, proof->columns, proof->rows);
    fuzz::require(verdict.score >= 0, "scores are not negative");
    if (verdict.ok()) {
        fuzz::require(verdict.press == -1, "a proof played to its end names no press");
        return 0;
    }
    fuzz::require(verdict.problem == ProofProblem::PressRemovesNothing,
                  "a readable proof fails only on a press");
    fuzz::require(verdict.press >= 0 && std::size_t(verdict.press) < proof->presses.size(),
                  "the press is the proof's");
    GameProof before = *proof;
    before.presses.resize(std::size_t(verdict.press));
    const ProofVerdict part = ReplayProof(before);
    fuzz::require(part.ok() && part.score == verdict.score, "the presses before the refused one stand");
    return 0;
}

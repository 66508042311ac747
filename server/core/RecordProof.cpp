#include "RecordProof.h"

#include "DailyBoard.h"
#include "ProofReplay.h"

#include <string>

namespace pomble::server {

std::optional<Refusal> proveEntry(ScoreEntry &entry, std::string_view proof, const DailyBoard *daily,
                                  std::int64_t now, Language language)
{
    const ProofVerdict verdict = CheckProof(proof, entry.level, ProvenColumns, ProvenRows);
    const auto refuse = [&](const char *polish, const char *english,
                            const std::string &more = std::string()) {
        return Refusal{inLanguage(language, "Wynik odrzucony: ", "Score refused: ") +
                       std::string(inLanguage(language, polish, english)) + more};
    };
    switch (verdict.problem) {
    case ProofProblem::BadFormat:
        return refuse("zapis gry przy wyniku jest uszkodzony.",
                      "the proof of the game beside it is damaged.");
    case ProofProblem::LevelMismatch:
        return refuse("zapis gry pochodzi z innego poziomu gry.",
                      "the proof of the game is of another level.");
    case ProofProblem::SizeMismatch:
        return refuse("zapis gry pochodzi z planszy innej wielkości niż 18 x 12.",
                      "the proof of the game is of a board of another size than 18 x 12.");
    case ProofProblem::PressRemovesNothing:
        return refuse("w zapisie gry ruch ", "in the proof of the game press ",
                      std::to_string(verdict.press + 1) +
                          inLanguage(language, " nie zbija żadnych kulek.", " removes no balls."));
    case ProofProblem::None: break;
    }
    if (verdict.score != entry.score)
        return refuse("zapis gry daje wynik ", "the proof of the game gives a score of ",
                      std::to_string(verdict.score) +
                          inLanguage(language, ", a przysłany to ", ", the record says ") +
                          std::to_string(entry.score) + ".");
    entry.proof = std::string(proof);
    if (daily) {
        if (const auto parsed = ParseProofText(proof))
            entry.dailyDay = daily->dayOfSeed(parsed->seed, entry.level, now);
    }
    return std::nullopt;
}

} // namespace pomble::server

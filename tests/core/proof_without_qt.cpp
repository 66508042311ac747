// The proof checker in a program without Qt, as the score server links it: this file must
// build with no Qt header on its include path, and pomble_core must link on its own.
#if __has_include(<QtCore/qglobal.h>) || __has_include(<QtGlobal>)
#error "Qt is on the include path of a program that links only pomble_core"
#endif

#include "ProofBoard.h"
#include "ProofReplay.h"

#include <cstdio>

int main()
{
    // A game of the children's level played by the first press that removes a group.
    pomble::GameProof proof{20270102, 2, 18, 12, {}};
    pomble::ProofBoard board(proof.seed, 3, proof.columns, proof.rows);
    for (bool pressed = true; pressed;) {
        pressed = false;
        for (int c = 1; c <= proof.columns && !pressed; ++c)
            for (int r = 1; r <= pomble::GridRows && !pressed; ++r)
                if (pomble::ProofBoard trial = board; trial.press(c, r) > 0) {
                    board.press(c, r);
                    proof.presses.push_back({std::uint8_t(c), std::uint8_t(r)});
                    pressed = true;
                }
    }
    const pomble::ProofVerdict verdict = pomble::CheckProof(pomble::ProofText(proof), 2);
    std::printf("%zu presses, score %d, replayed %d\n%s\n", proof.presses.size(), board.score(),
                verdict.score, pomble::ProofText(proof).c_str());
    return verdict.ok() && verdict.score == board.score() && !proof.presses.empty() ? 0 : 1;
}

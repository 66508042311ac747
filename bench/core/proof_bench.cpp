// The check of a proof (parse, deal, every press replayed) for whole games on the 18 x 12
// board, each played to its end through the game's frames by taking the smallest group every
// time, which makes the longest games. Prints the presses and the time per check.
#include "Game.h"
#include "GameFixture.h"
#include "NullGameHost.h"
#include "NullPainter.h"
#include "ProofReplay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace pomble;

namespace {

struct PlayedGame {
    std::string proof;
    int presses = 0;
    int score = 0;
};

int groupSize(Game &g, int column, int row)
{
    GameFixture::ui(g).TargetCol = column;
    GameFixture::ui(g).TargetRow = row;
    g.PokazIleBedzie();
    int n = 0;
    for (int i = 1; i <= CellCount; ++i)
        n += g.position().Cells[std::size_t(i)].Hinted;
    g.clearHinted();
    return n;
}

PlayedGame play(std::uint64_t seed, int level)
{
    bench::NullGameHost host;
    bench::NullPainter painter;
    Game g(
        host, painter, [](int) { return 0; }, [seed] { return seed; });
    g.BtnLevelClick(level + 1, false);
    g.setNewGameSize(18, 12);
    g.BtnRestartClick();
    for (;;) {
        int best = CellCount + 1, bestColumn = 0, bestRow = 0;
        for (int c = 1; c <= 18; ++c)
            for (int r = 1; r <= GridRows; ++r)
                if (const int n = groupSize(g, c, r); n >= 2 && n < best) {
                    best = n;
                    bestColumn = c;
                    bestRow = r;
                }
        if (bestColumn == 0)
            break;
        GameFixture::ui(g).TargetCol = bestColumn;
        GameFixture::ui(g).TargetRow = bestRow;
        g.SpeedButtonClick();
        g.TimerZnikajTimer();
        for (int i = 0; i < 100000 && (g.drawing().AnimPhase != 0 || g.collapseRunning()); ++i)
            g.DXTimerTimer();
    }
    const GameProof proof = *g.proof();
    return {ProofText(proof), int(proof.presses.size()), g.score()};
}

} // namespace

int main()
{
    using Clock = std::chrono::steady_clock;
    constexpr int Games = 8;
    constexpr int Runs = 200;
    static constexpr const char *names[3] = {"7 colours", "5 colours", "3 colours"};
    for (int level = 0; level <= 2; ++level) {
        std::vector<double> micros, perPress;
        int most = 0, total = 0;
        for (int k = 0; k < Games; ++k) {
            const PlayedGame game = play(0x9E3779B97F4A7C15ull * std::uint64_t(k + 1), level);
            most = std::max(most, game.presses);
            total += game.presses;
            for (int run = 0; run < Runs; ++run) {
                const auto start = Clock::now();
                const ProofVerdict verdict = CheckProof(game.proof, level);
                micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
                perPress.push_back(micros.back() / std::max(1, game.presses));
                if (!verdict.ok() || verdict.score != game.score) {
                    std::fprintf(stderr, "replay of game %d at level %d gave another score\n", k, level);
                    return 1;
                }
            }
        }
        std::sort(micros.begin(), micros.end());
        std::sort(perPress.begin(), perPress.end());
        // A press costs about the same whatever the deal, so the longest game a board allows,
        // 108 presses of two balls, takes about 108 times the 95th percentile of one.
        std::printf(
            "18 x 12, %s: %d games, %.1f presses on average (most %d): check median %.0f us, "
            "95th percentile %.0f us; per press %.2f us at the 95th percentile, 108 presses %.0f us\n",
            names[level], Games, double(total) / Games, most, micros[micros.size() / 2],
            micros[micros.size() * 95 / 100], perPress[perPress.size() * 95 / 100],
            108 * perPress[perPress.size() * 95 / 100]);
    }
    return 0;
}

// Speed of the group search (the points preview on every ball of a full board) and of the
// move check, on full 20 x 12 and 18 x 12 boards. Prints operations per second.
#include "Game.h"
#include "GameFixture.h"
#include "NullGameHost.h"
#include "NullPainter.h"

#include <chrono>
#include <cstdio>
#include <random>

using namespace pomble;

namespace pomble {

namespace {

template <typename F>
double opsPerSecond(F &&op)
{
    using Clock = std::chrono::steady_clock;
    long long n = 0;
    const auto start = Clock::now();
    auto elapsed = Clock::duration::zero();
    while (elapsed < std::chrono::milliseconds(500)) {
        for (int i = 0; i < 16; ++i)
            op();
        n += 16;
        elapsed = Clock::now() - start;
    }
    return n / std::chrono::duration<double>(elapsed).count();
}

void run(int columns, int colours)
{
    pomble::bench::NullGameHost host;
    pomble::bench::NullPainter painter;
    std::mt19937 engine(12345);
    Game g(host, painter, [&engine](int k) { return std::uniform_int_distribution<int>(0, k - 1)(engine); });
    g.setNewGameSize(columns, 12);
    GameFixture::position(g).ColourCount = colours;
    g.BtnRestartClick();

    const double searches = opsPerSecond([&g, columns] {
        for (int c = 1; c <= columns; ++c)
            for (int r = 1; r <= GridRows; ++r) {
                GameFixture::ui(g).TargetCol = c;
                GameFixture::ui(g).TargetRow = r;
                g.PokazIleBedzie();
            }
    });
    const double checks = opsPerSecond([&g] { g.CzyJestRuch(); });
    std::printf("%2d x 12, %d colours: full-board group search %10.0f /s (%10.0f searches/s), "
                "CzyJestRuch %10.0f /s, moves %s\n",
                columns, colours, searches, searches * columns * GridRows, checks,
                g.position().LRuchVal.c_str());
}

} // namespace

} // namespace pomble

int main()
{
    for (int columns : {20, 18})
        for (int colours : {7, 3, 1})
            run(columns, colours);
    return 0;
}

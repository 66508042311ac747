// Speed of the group search (the points preview on every ball of a full board) and of the
// move check, on full 20 x 12 and 18 x 12 boards. Prints operations per second.
#include "Game.h"
#include "NullGameHost.h"

#include <chrono>
#include <cstdio>
#include <random>

using namespace pomble;

namespace pomble {

namespace {

class NullPainter : public FramePainter {
public:
    bool canDraw() const override { return false; }
    int surfaceWidth() const override { return 778; }
    int surfaceHeight() const override { return 520; }
    int spriteWidth(int) const override { return 45; }
    int spriteHeight(int) const override { return 45; }
    std::pair<int, int> linePictureSize() const override { return {60, 28}; }
    void drawBackground() override {}
    void drawSprite(int, int, int) override {}
    void drawSpriteStretched(int, int, int, int, int) override {}
    void drawLinePicture(int, int) override {}
    void drawCursorRing(int, int, int) override {}
    void drawText(const std::string &, int, int, const FrameFont &, std::uint32_t) override {}
    std::pair<int, int> textExtent(const std::string &, const FrameFont &) override { return {0, 0}; }
    void clipTo(int, int, int, int) override {}
    void flip() override {}
};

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
    NullPainter painter;
    std::mt19937 engine(12345);
    Game g(host, painter, [&engine](int k) { return std::uniform_int_distribution<int>(0, k - 1)(engine); });
    g.EKolValue = columns;
    g.ERowValue = 12;
    g.ColourCount = colours;
    g.BtnRestartClick();

    const double searches = opsPerSecond([&g, columns] {
        for (int c = 1; c <= columns; ++c)
            for (int r = 1; r <= GridRows; ++r) {
                g.TargetCol = c;
                g.TargetRow = r;
                g.PokazIleBedzie();
            }
    });
    const double checks = opsPerSecond([&g] { g.CzyJestRuch(); });
    std::printf("%2d x 12, %d colours: full-board group search %10.0f /s (%10.0f searches/s), "
                "CzyJestRuch %10.0f /s, moves %s\n",
                columns, colours, searches, searches * columns * GridRows, checks, g.LRuchVal.c_str());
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

// The frame routine of the game itself (rules and board surface together) in its worst case:
// all 240 cells occupied, 240 flying copies at full size, a floating message and the frame
// rate text, on the designed 778 x 520 surface with 43-pixel cells. Prints the median time
// of one DXTimerTimer call; run it on one core:
//   QT_QPA_PLATFORM=offscreen taskset -c 0 ./bench_game_frame [frames]

#include "Assets.h"
#include "BallSet.h"
#include "BoardSurface.h"
#include "Game.h"
#include "GameFixture.h"
#include "NullGameHost.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace pomble {

namespace {

void worstCase(pomble::Game &g)
{
    for (int i = 1; i <= pomble::CellCount; ++i) {
        GameFixture::position(g).Cells[i].Kind = 1 + i % 7;
        pomble::TBall &f = GameFixture::drawing(g).FlyingBalls[i];
        f.Kind = 1 + i % 8;
        f.Scale = 10000;
        f.X = (i * 37) % 700;
        f.Y = (i * 53) % 450;
        f.DX = 2;
        f.DY = -2;
    }
    GameFixture::ui(g).Kom.Text = "1024";
    GameFixture::ui(g).Kom.Life = 100;
    GameFixture::ui(g).Kom.FontSize = 40;
    GameFixture::ui(g).Kom.CenterX = 389;
    GameFixture::ui(g).Kom.CenterY = 260;
}

} // namespace

} // namespace pomble

using namespace pomble;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int frames = argc > 1 ? std::atoi(argv[1]) : 3000;

    pomble::BoardSurface surface;
    pomble::bench::NullGameHost host;
    pomble::Game g(host, surface, [](int k) { return k / 2; });
    g.ZrobPlansze(true);
    const QImage strip(QStringLiteral(":/balls/builtin.png"));
    surface.setLinePicture(QImage(QStringLiteral(":/sprites/linia.bmp")));
    surface.initialize(QImage(QStringLiteral(":/skin/main/ImageBgn.png")),
                       QRect(g.drawing().Board.Left, g.drawing().Board.Top, g.drawing().Board.Width,
                             g.drawing().Board.Height),
                       pomble::cutBallStrip(strip), g.drawing().CellSize);
    g.setFrameRateShown(true);

    std::vector<double> times;
    times.reserve(frames);
    for (int i = 0; i < frames; ++i) {
        worstCase(g);
        const auto t0 = std::chrono::steady_clock::now();
        g.DXTimerTimer();
        const auto t1 = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("frames %d  median %.3f ms  p90 %.3f ms  max %.3f ms  (surface %dx%d, cell %d)\n", frames,
                times[times.size() / 2], times[times.size() * 9 / 10], times.back(), surface.surfaceWidth(),
                surface.surfaceHeight(), g.drawing().CellSize);
    return 0;
}

// The worst frame the board draws: 778 x 520 surface, 43-pixel cells, 240 flying copies at
// full size, 240 resting balls, the floating message and the frame rate, then the flip.
// Prints the median time per frame; run it on one core, e.g.
//   QT_QPA_PLATFORM=offscreen taskset -c 0 ./bench_frame [frames [frame.png]]

#include "BoardSurface.h"

#include <QApplication>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <utility>
#include <vector>

namespace pomble {

namespace {

constexpr int CellSize = 43;
const QRect BoardRect(224, 104, 778, 520);

QImage windowBackground()
{
    QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient g(0, 0, 1024, 768);
    g.setColorAt(0, QColor(10, 60, 70));
    g.setColorAt(1, QColor(5, 25, 45));
    p.fillRect(image.rect(), g);
    return image;
}

// Glossy discs on a key-coloured square, as a ball set gives them.
std::array<QImage, 9> ballPictures()
{
    const QColor colours[9] = {QColor(128, 128, 128), Qt::cyan,    QColor(250, 180, 20), Qt::red,
                               QColor(40, 190, 60),   Qt::magenta, QColor(40, 80, 240),  QColor(170, 100, 50),
                               QColor(70, 70, 70)};
    std::array<QImage, 9> pictures;
    for (int i = 0; i < 9; ++i) {
        QImage image(45, 45, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient g(QPointF(16, 14), 30);
        g.setColorAt(0, colours[i].lighter(170));
        g.setColorAt(1, colours[i].darker(160));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(2, 2, 41, 41));
        p.end();
        pictures[static_cast<std::size_t>(i)] = image;
    }
    return pictures;
}

struct Copy {
    int x, y, kind;
};

// 240 copies in flight and 240 resting balls, all of them fully on the surface, so every
// ball costs its whole square.
std::pair<std::vector<Copy>, std::vector<Copy>> worstScene()
{
    std::mt19937 random(7);
    std::vector<Copy> flying;
    for (int i = 0; i < 240; ++i)
        flying.push_back({int(random() % (778 - 45)), int(random() % (520 - 45)), 1 + int(random() % 8)});
    std::vector<Copy> resting;
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 20; ++col)
            resting.push_back({col * (778 - 45) / 19, row * CellSize + 1, 1 + int(random() % 7)});
    return {flying, resting};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

} // namespace pomble

using namespace pomble;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 3000;

    QWidget window;
    window.resize(1024, 768);
    BoardSurface surface(&window);
    surface.initialize(windowBackground(), BoardRect, ballPictures(), CellSize);
    window.show();
    surface.show();
    QCoreApplication::processEvents();

    // Plain references: a lambda may not capture structured bindings before C++20.
    const auto scene = worstScene();
    const std::vector<Copy> &flying = scene.first;
    const std::vector<Copy> &resting = scene.second;

    FrameFont message;
    message.size = 40;
    FrameFont fps;
    const std::string gameOver = "GAME OVER";

    auto frame = [&] {
        surface.drawBackground();
        for (const Copy &c : flying)
            surface.drawSpriteStretched(c.kind, c.x, c.y, c.x + CellSize, c.y + CellSize);
        for (const Copy &c : resting)
            surface.drawSprite(c.kind, c.x, c.y);
        surface.drawText("FPS: 50", 0, 0, fps, 0xffffff);
        const auto [w, h] = surface.textExtent(gameOver, message);
        const int x0 = 389 - w / 2, y0 = 260 - h / 2;
        surface.drawText(gameOver, x0 + 1, y0 + 1, message, 0x000000);
        surface.drawText(gameOver, x0, y0, message, 0xffffff);
        surface.flip();
    };

    using Clock = std::chrono::steady_clock;
    auto measure = [&](bool paint) {
        for (int i = 0; i < 100; ++i)
            frame();
        std::vector<double> ms;
        ms.reserve(static_cast<std::size_t>(frames));
        for (int i = 0; i < frames; ++i) {
            const auto start = Clock::now();
            frame();
            if (paint)
                surface.repaint();
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        return ms;
    };

    const std::vector<double> drawOnly = measure(false);
    const std::vector<double> withPaint = measure(true);
    std::printf("frames: %d\n", frames);
    std::printf("frame (background, 240 stretched, 240 resting, 3 texts, flip): median %.3f ms, "
                "min %.3f ms\n",
                median(drawOnly), *std::min_element(drawOnly.begin(), drawOnly.end()));
    std::printf("frame plus paint to the window:                                median %.3f ms\n",
                median(withPaint));

    // The "GAME OVER" zoom: the size grows by a tenth every frame for 127 frames, far past
    // any board, so the fonts must stay bounded.
    std::vector<double> zoom;
    int size = 10;
    for (int life = 127; life > 0; --life) {
        size += size / 10;
        message.size = size;
        const auto start = Clock::now();
        frame();
        zoom.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::printf("GAME OVER zoom over 127 frames (size 11 to %d): median %.3f ms, worst %.3f ms\n", size,
                median(zoom), *std::max_element(zoom.begin(), zoom.end()));
    if (argc > 2)
        surface.shownFrame().save(QString::fromLocal8Bit(argv[2]));
    return 0;
}

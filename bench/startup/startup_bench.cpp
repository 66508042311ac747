// Starts the game exactly as the program does and reports, on stdout:
//   window_visible_ms  from the process start to the main window shown
//   first_frame_ms     from the process start to the first board frame on screen
//   peak_rss_mb        peak resident memory once the board is up
//   idle_cpu_percent   CPU time used over 10 s with nothing changing on the board and the
//                      pointer outside the window
//   idle_frames        board frames shown in those 10 s
//   pointer_rest_cpu_percent, pointer_rest_frames
//                      the same with the pointer resting on a ball of the board, measured
//                      from 5 s after it came to rest (the preview repeats every 1.5 s, its group
//                      shaking; bench/hint measures that from outside)
// Run it on a screen larger than the window (1280 x 1024), or there is no outside.
// The process start is taken from argv[1] (nanoseconds since the epoch, given by the caller
// right before exec: `bench_startup $(date +%s%N)`); without it, from main().

#include "BoardSurface.h"
#include "ErrorReportingApplication.h"
#include "StartUp.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <sys/resource.h>

namespace pomble {

namespace {

double nowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double peakRssMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

// A real pointer move when xdotool is there. Qt's own warp sits unsent until the program
// wakes up, so a short timer wakes it.
void movePointer(QPoint at)
{
    if (QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                                      QString::number(at.y())}) != 0) {
        QCursor::setPos(at);
        QTimer::singleShot(50, [] {});
    }
}

} // namespace

} // namespace pomble

using namespace pomble;

int main(int argc, char **argv)
{
    const double start = argc > 1 ? std::atof(argv[1]) / 1e6 : nowMs();
    const auto app = makeGameApplication(argc, argv);

    std::unique_ptr<GameWindows> windows;
    bool failed = false;
    startGame([&](std::unique_ptr<GameWindows> started) { windows = std::move(started); },
              [&](const QString &fault) {
                  std::fprintf(stderr, "%s\n", qPrintable(fault));
                  failed = true;
              });
    while (!windows && !failed)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (failed)
        return 1;
    TForm1 &form = windows->Form1;
    QCoreApplication::processEvents();
    std::printf("window_visible_ms %.1f\n", nowMs() - start);

    bool firstFrame = false;
    QObject::connect(form.surface(), &pomble::BoardSurface::framePainted, app.get(), [&] {
        if (firstFrame)
            return;
        firstFrame = true;
        std::printf("first_frame_ms %.1f\n", nowMs() - start);
        std::fflush(stdout);
    });

    int frames = 0;
    QObject::connect(form.surface(), &pomble::BoardSurface::framePainted, app.get(), [&] { ++frames; });

    // The player presses "play": the player window goes and the board is what is left.
    QTimer::singleShot(1500, app.get(), [&] { windows->FormUser.BtnUPlayClick(); });

    // The pointer goes to the screen's bottom-right corner, outside the window.
    QTimer::singleShot(2000, app.get(), [&] {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QPoint corner = screen.bottomRight() - QPoint(2, 2);
        if (form.frameGeometry().contains(corner))
            std::printf("note the window covers the screen: no pointer outside it\n");
        movePointer(corner);
    });

    double cpuAtStart = 0;
    int framesAtStart = 0;
    auto startWindow = [&] {
        cpuAtStart = cpuSeconds();
        framesAtStart = frames;
    };
    auto endWindow = [&](const char *name) {
        std::printf("%s_cpu_percent %.3f\n", name, (cpuSeconds() - cpuAtStart) / 10.0 * 100.0);
        std::printf("%s_frames %d\n", name, frames - framesAtStart);
        std::fflush(stdout);
    };
    QTimer::singleShot(3000, app.get(), [&] {
        std::printf("peak_rss_mb %.1f\n", peakRssMb());
        startWindow();
    });
    QTimer::singleShot(13000, app.get(), [&] {
        endWindow("idle");
        std::printf("frame_timer_rate %d\n", form.measuredFrameRate());
        // Rest the pointer on a ball with a neighbour of its colour, so there is a preview.
        pomble::Game &g = form.game();
        int column = 1, row = pomble::GridRows;
        for (int c = 1; c < pomble::GridColumns; ++c)
            for (int r = 1; r <= pomble::GridRows; ++r)
                if (g.kindAt(c, r) > 0 && g.kindAt(c, r) == g.kindAt(c + 1, r)) {
                    column = c;
                    row = r;
                }
        const int cs = g.drawing().CellSize;
        movePointer(
            form.surface()->mapToGlobal(QPoint(8 + (column - 1) * cs + cs / 2, 8 + (row - 1) * cs + cs / 2)));
        framesAtStart = frames;
    });
    QTimer::singleShot(18000, app.get(), [&] {
        if (form.game().ui().HoverCol < 0)
            std::printf("note the pointer did not come to rest on a ball\n");
        std::printf("pointer_rest_preview_frames %d\n", frames - framesAtStart);
        startWindow();
    });
    QTimer::singleShot(28000, app.get(), [&] {
        endWindow("pointer_rest");
        app->quit();
    });
    return app->exec();
}

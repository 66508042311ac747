// Starts the game exactly as the program does and reports, on stdout:
//   window_visible_ms  from the process start to the main window shown
//   first_frame_ms     from the process start to the first board frame on screen
//   peak_rss_mb        peak resident memory once the board is up
//   idle_cpu_percent   CPU time used over 10 s with nothing changing on the board
// The process start is taken from argv[1] (nanoseconds since the epoch, given by the caller
// right before exec: `bench_startup $(date +%s%N)`); without it, from main().

#include "BoardSurface.h"
#include "ErrorReportingApplication.h"
#include "StartUp.h"

#include <QFile>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <sys/resource.h>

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

} // namespace

int main(int argc, char **argv)
{
    const double start = argc > 1 ? std::atof(argv[1]) / 1e6 : nowMs();
    ErrorReportingApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Pomble"));

    const auto windows = startGame();
    TForm1 &form = windows->Form1;
    QCoreApplication::processEvents();
    std::printf("window_visible_ms %.1f\n", nowMs() - start);

    bool firstFrame = false;
    QObject::connect(form.surface(), &pomble::BoardSurface::framePainted, &app, [&] {
        if (firstFrame)
            return;
        firstFrame = true;
        std::printf("first_frame_ms %.1f\n", nowMs() - start);
        std::fflush(stdout);
    });

    // The player presses "play": the player window goes and the board is what is left.
    QTimer::singleShot(1500, &app, [&] { windows->FormUser.BtnUPlayClick(); });

    double cpuAtIdleStart = 0;
    QTimer::singleShot(3000, &app, [&] {
        std::printf("peak_rss_mb %.1f\n", peakRssMb());
        cpuAtIdleStart = cpuSeconds();
    });
    QTimer::singleShot(13000, &app, [&] {
        std::printf("idle_cpu_percent %.3f\n", (cpuSeconds() - cpuAtIdleStart) / 10.0 * 100.0);
        std::printf("frame_timer_rate %d\n", form.measuredFrameRate());
        std::fflush(stdout);
        app.quit();
    });
    return app.exec();
}

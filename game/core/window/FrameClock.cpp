#include "FrameClock.h"

#include "ErrorReportingApplication.h"

#include <QGuiApplication>

namespace pomble {

namespace {

constexpr int FrameMs = 20;

} // namespace

FrameClock::FrameClock(Board board, QObject *parent) : QObject(parent), board_(std::move(board))
{
    timer_.setInterval(FrameMs);
    // A frame may carry out a new game or an undo that waited for the collapse, and those
    // write files.
    connect(&timer_, &QTimer::timeout, this, ReportingSlot([this] { tick(); }));
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] { update(); });
}

void FrameClock::shutDown()
{
    shutDown_ = true;
    surfaceUp_ = false;
    timer_.stop();
}

void FrameClock::update()
{
    // A collapse under way keeps its pace even when the game loses the focus.
    const bool run = surfaceUp_ && !shutDown_ &&
                     (QGuiApplication::applicationState() == Qt::ApplicationActive || board_.keepsPace());
    if (run && !parked_ && !timer_.isActive()) {
        fpsClock_.start();
        ticksThisSecond_ = 0;
        idleTicks_ = 0;
        timer_.start();
    } else if (!run) {
        timer_.stop();
    }
}

void FrameClock::wake()
{
    idleTicks_ = 0;
    if (!parked_)
        return;
    parked_ = false;
    update();
}

void FrameClock::tick()
{
    ++ticksThisSecond_;
    if (fpsClock_.elapsed() >= 1000) {
        frameRate_ = ticksThisSecond_;
        ticksThisSecond_ = 0;
        fpsClock_.restart();
    }
    board_.tick();
    // Even an empty tick wakes the process, which alone costs more than the idle budget, so
    // a board at rest parks the timer; the measured rate keeps its value meanwhile.
    constexpr int ticksBeforeParking = 10;
    if (board_.idle() && ++idleTicks_ >= ticksBeforeParking && timer_.isActive()) {
        timer_.stop();
        parked_ = true;
        // A window cut short by parking still tells the rate the timer was running at.
        const qint64 ran = fpsClock_.elapsed();
        if (ran >= 150)
            frameRate_ = int((ticksThisSecond_ * 1000 + ran / 2) / ran);
    }
}

} // namespace pomble

#pragma once
// The 20 ms clock that steps the board. It runs while the drawing surface is up and the game
// is the active application (or a collapse needs its pace), parks itself once a board at rest
// has had nothing to draw for a few frames, and runs again when something wakes it.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace pomble {

class FrameClock : public QObject {
public:
    struct Board {
        std::function<void()> tick;      // one frame of the board
        std::function<bool()> idle;      // the last frame had nothing to draw
        std::function<bool()> keepsPace; // runs on while the game is in the background
    };

    explicit FrameClock(Board board, QObject *parent = nullptr);

    // Whether the surface the frames are drawn on is up.
    void setSurfaceUp(bool up) { surfaceUp_ = up; }
    bool surfaceUp() const { return surfaceUp_; }
    // The window is closing: the clock never runs again.
    void shutDown();
    // Stops until the next update(), e.g. while the surface is made anew.
    void stop() { timer_.stop(); }
    // Starts or stops the timer as the surface, the application state and parking allow.
    void update();
    // Something may change the board: a parked clock runs again.
    void wake();
    // One timeout of the timer, callable directly.
    void tick();
    // Ticks counted over the last whole second (or the shorter run before parking).
    int frameRate() const { return frameRate_; }
    bool running() const { return timer_.isActive(); }
    // Milliseconds between ticks.
    int pace() const { return timer_.interval(); }

private:
    Board board_;
    QTimer timer_;
    bool surfaceUp_ = false;
    bool shutDown_ = false;
    // Frames with nothing to draw since the clock started or woke; past a few the timer
    // parks until woken again (whatever changes the board wakes it).
    int idleTicks_ = 0;
    bool parked_ = false;
    QElapsedTimer fpsClock_;
    int ticksThisSecond_ = 0;
    int frameRate_ = 0;
};

} // namespace pomble

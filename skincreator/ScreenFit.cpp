#include "ScreenFit.h"

#include <QScreen>
#include <QWidget>

namespace pomble {

namespace {

// The frame the window manager puts round the window: known once it is on screen, otherwise
// a title bar and thin edges are assumed.
QMargins frameOf(const QWidget &window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    if (window.isVisible() && outer != inner)
        return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                outer.bottom() - inner.bottom()};
    return {4, 32, 4, 4};
}

} // namespace

void fitWindowToScreen(QWidget &window, QSize wanted)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const QMargins frame = frameOf(window);
    const QSize room = free.size().shrunkBy(frame);
    window.setMinimumSize(window.minimumSize().boundedTo(room));
    const QSize size = wanted.boundedTo(room);
    window.resize(size);
    // A window's position is that of its frame.
    const QSize outer = size.grownBy(frame);
    window.move(free.left() + (free.width() - outer.width()) / 2,
                free.top() + (free.height() - outer.height()) / 2);
}

} // namespace pomble

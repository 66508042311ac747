#include "WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>

namespace pomble {

bool DragActive = false;
QPoint DragOrigin;

void backgroundPress(const QMouseEvent &event)
{
    if (event.button() != Qt::LeftButton)
        return;
    DragActive = true;
    DragOrigin = event.position().toPoint();
}

bool backgroundMove(QWidget &window, const QMouseEvent &event)
{
    if (!DragActive || event.buttons() != Qt::LeftButton || event.modifiers() != Qt::NoModifier) {
        DragActive = false;
        return false;
    }
    // The pointer keeps its place on the picture, so the origin stays valid.
    window.move(window.pos() + event.position().toPoint() - DragOrigin);
    return true;
}

} // namespace pomble

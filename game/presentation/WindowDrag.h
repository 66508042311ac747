#pragma once
// Moving the frameless game windows by their backgrounds. One drag state is shared by all of
// them, since only one drag can be in progress.

#include <QPoint>

class QMouseEvent;
class QWidget;

namespace pomble {

extern bool DragActive;
extern QPoint DragOrigin;

// A left press on a window background starts a drag.
void backgroundPress(const QMouseEvent &event);
// Moves the window with the pointer; true when it moved. The first move without the left
// button alone (no other button, no Shift, Ctrl or Alt) ends the drag.
bool backgroundMove(QWidget &window, const QMouseEvent &event);

} // namespace pomble

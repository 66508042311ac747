#pragma once
// Full screen without a change of display mode: the game's window, drawn whole, scaled to the
// screen with its proportions kept and black bars where they differ from the screen's. The
// pointer is mapped back, so a click lands where it is seen.

#include <QGraphicsView>
#include <QPointer>

class QGraphicsProxyWidget;

namespace pomble {

class ScaledFullScreen : public QGraphicsView {
    Q_OBJECT
public:
    // Takes `window` (a window of its own, shown or not) into the full-screen view, which
    // opens on the window's screen.
    explicit ScaledFullScreen(QWidget &window);
    ~ScaledFullScreen() override;
    // Gives the window back as a window of its own, hidden; the view is then empty.
    void release();

    // Screen pixels per window pixel, for the screen the view fills.
    qreal scale() const;
    // Where the window's (0, 0) is seen, in global coordinates.
    QPoint windowOrigin() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();

    QPointer<QWidget> window_;
    QGraphicsProxyWidget *proxy_ = nullptr;
};

} // namespace pomble

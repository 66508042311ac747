#include "ScaledFullScreen.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace pomble {

ScaledFullScreen::ScaledFullScreen(QWidget &window) : window_(&window)
{
    setObjectName(QStringLiteral("FullScreen"));
    setWindowTitle(window.windowTitle());
    setWindowIcon(window.windowIcon());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundBrush(Qt::black);
    setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing | QPainter::TextAntialiasing);
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto *scene = new QGraphicsScene(this);
    scene->setBackgroundBrush(Qt::black);
    // The window's own native window goes; its picture is drawn here instead.
    QScreen *screen = QGuiApplication::screenAt(window.geometry().center());
    window.hide();
    // Inside the view the window's position is its place in the scene.
    window.move(0, 0);
    proxy_ = scene->addWidget(&window);
    proxy_->setPos(0, 0);
    // The keyboard goes to the window, as to the window of its own it was.
    proxy_->setFocus(Qt::ActiveWindowFocusReason);
    scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(window.size())));
    setScene(scene);
    // The screen the window was seen on.
    if (!screen)
        screen = window.screen();
    if (screen) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
}

ScaledFullScreen::~ScaledFullScreen() { release(); }

void ScaledFullScreen::release()
{
    if (window_ && proxy_) {
        proxy_->setWidget(nullptr);
        window_->setAttribute(Qt::WA_QuitOnClose, true);
        window_->hide();
    }
    window_ = nullptr;
}

qreal ScaledFullScreen::scale() const
{
    const QSizeF content = sceneRect().size();
    if (content.isEmpty() || width() <= 0 || height() <= 0)
        return 1.0;
    return std::min(width() / content.width(), height() / content.height());
}

QPoint ScaledFullScreen::windowOrigin() const { return viewport()->mapToGlobal(mapFromScene(QPointF(0, 0))); }

void ScaledFullScreen::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    fit();
}

void ScaledFullScreen::fit()
{
    const QSizeF content = sceneRect().size();
    if (content.isEmpty() || viewport()->width() <= 0 || viewport()->height() <= 0)
        return;
    const qreal s = scale();
    setTransform(QTransform::fromScale(s, s));
    centerOn(sceneRect().center());
}

} // namespace pomble

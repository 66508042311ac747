#include "HiddenGame.h"

#include <QEvent>
#include <QTimer>

namespace pomble {

HiddenGame::HiddenGame(QWidget &mainWindow) : main_(mainWindow) { main_.installEventFilter(this); }

void HiddenGame::watch(QWidget *window)
{
    if (!window || stack_.contains(window))
        return;
    stack_.append(window);
    window->installEventFilter(this);
}

void HiddenGame::forget(QWidget *window)
{
    if (!window)
        return;
    window->removeEventFilter(this);
    stack_.removeAll(window);
    waiting_.removeAll(window);
}

QList<QWidget *> HiddenGame::waiting() const
{
    QList<QWidget *> windows;
    for (const QPointer<QWidget> &w : waiting_)
        if (w)
            windows << w;
    return windows;
}

void HiddenGame::hide()
{
    if (!hidden_) {
        waiting_.clear();
        for (const QPointer<QWidget> &w : stack_)
            if (w && w->isVisible())
                waiting_ << w;
    }
    hidden_ = true;
    for (QWidget *w : waiting())
        w->hide();
    main_.showMinimized();
}

void HiddenGame::bringBack()
{
    if (!hidden_ || main_.isMinimized() || !main_.isVisible())
        return;
    hidden_ = false;
    const QList<QWidget *> windows = waiting();
    waiting_.clear();
    for (QWidget *w : windows) {
        w->show();
        w->raise();
    }
    if (!windows.isEmpty())
        windows.last()->activateWindow();
}

bool HiddenGame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &main_) {
        switch (event->type()) {
        case QEvent::WindowStateChange:
        case QEvent::WindowActivate:
        case QEvent::Show:
            // After the window system has finished restoring the main window.
            if (hidden_)
                QTimer::singleShot(0, this, &HiddenGame::bringBack);
            break;
        default: break;
        }
    } else if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
        auto *w = static_cast<QWidget *>(watched);
        const qsizetype at = stack_.indexOf(w);
        if (at >= 0 && at != stack_.size() - 1)
            stack_.move(at, stack_.size() - 1);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace pomble

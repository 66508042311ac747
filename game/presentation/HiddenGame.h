#pragma once
// Hiding the game takes every one of its windows off the screen, leaving only the main window's
// task-bar entry; when the main window comes back, the others come back with it, stacked as
// they were.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace pomble {

class HiddenGame : public QObject {
public:
    explicit HiddenGame(QWidget &mainWindow);

    // One of the game's other windows. Its later showing or activation stacks it above the
    // windows shown before.
    void watch(QWidget *window);
    void forget(QWidget *window);

    void hide();
    bool isHidden() const { return hidden_; }
    // The windows that come back with the main window, from the bottom up.
    QList<QWidget *> waiting() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void bringBack();

    QWidget &main_;
    QList<QPointer<QWidget>> stack_; // bottom to top
    QList<QPointer<QWidget>> waiting_;
    bool hidden_ = false;
};

} // namespace pomble

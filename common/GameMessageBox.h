#pragma once
// The programs' message box in the designed look: a cream plate with a gold edge, the caption
// as a blue heading, the designed picture buttons. It opens in front of the window it belongs
// to (the game's windows stay on top, so the box must too) and is modal.

#include <QDialog>
#include <QList>
#include <QPoint>

class QLabel;

namespace pomble {

class TVqPngButton;

class GameMessageBox : public QDialog {
    Q_OBJECT
public:
    enum class Answer { Ok, Yes, No };

    // `buttons` in the order shown; `defaultAnswer` is what Enter gives; Esc and closing give No
    // (OK for a box with OK alone).
    GameMessageBox(QWidget *owner, const QString &caption, const QString &text, QList<Answer> buttons,
                   Answer defaultAnswer);

    // Shows the box and waits for the answer.
    Answer ask();
    Answer answer() const { return answer_; }

    // The title every box carries: the application's display name, or its name when none is set.
    static QString programTitle();
    // The window a box opened for `parent` belongs to: the window the user works in, else the
    // parent's window.
    static QWidget *ownerFor(QWidget *parent);
    // After a box or dialog closes, its window takes the keyboard again.
    static void giveBackFocus(QWidget *owner);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void reject() override;

private:
    void finish(Answer a);

    Answer answer_;
    Answer default_;
    Answer escape_;
    QPoint dragOrigin_;
    bool dragging_ = false;
};

} // namespace pomble

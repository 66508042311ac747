#pragma once
// The splash window shown for one paint while the game starts.

#include <QWidget>

namespace pomble {

class TFormCzolowka : public QWidget {
    Q_OBJECT
public:
    explicit TFormCzolowka(QWidget *parent = nullptr);

signals:
    // The window has been drawn (its picture is drawn with it, before it reaches the screen).
    void painted();

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace pomble

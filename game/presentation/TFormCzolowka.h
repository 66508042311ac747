#pragma once
// The splash window shown for one paint while the game starts.

#include <QWidget>

namespace pomble {

class TFormCzolowka : public QWidget {
    Q_OBJECT
public:
    explicit TFormCzolowka(QWidget *parent = nullptr);
};

} // namespace pomble

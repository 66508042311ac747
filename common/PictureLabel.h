#pragma once
// A picture component: its pixmap drawn stretched over the whole label. QLabel's own
// stretching keeps two scaled copies of the picture; for window-sized backgrounds that is
// megabytes per window for nothing.

#include <QLabel>

class PictureLabel : public QLabel {
    Q_OBJECT
public:
    explicit PictureLabel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

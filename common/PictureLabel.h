#pragma once
// A picture component: its pixmap drawn stretched over the whole label. QLabel's own
// stretching keeps two scaled copies of the picture; for window-sized backgrounds that is
// megabytes per window for nothing.

#include "ScreenPicture.h"

#include <QImage>
#include <QLabel>

#include <functional>
#include <future>

namespace pomble {

class PictureLabel : public QLabel {
    Q_OBJECT
public:
    explicit PictureLabel(QWidget *parent = nullptr);

    // The picture comes from source, read when the label is first shown or picture() is
    // asked for, so a window-sized picture of a window not open yet, or replaced by a skin
    // before it opens, is never decoded. A null result keeps the picture there was; a
    // picture set with setPixmap meanwhile wins. A source is given the device pixel ratio of
    // the label's screen and only reads a file or a resource: it may run on another thread.
    using PictureSource = std::function<QImage(qreal deviceRatio)>;
    void setPictureSource(PictureSource source);
    // The picture, read from a pending source first.
    QPixmap picture();
    // What the label shows now, as a source, without reading a picture still pending.
    PictureSource currentSource() const;

    // For a picture that is always wanted soon after it is given, a window's background that
    // shapes the window: each source set from now on starts reading on a worker thread at
    // once, and picture() waits for that reading.
    void setReadAhead(bool on) { readAhead_ = on; }

    // A picture that is pressed as a button: it shows the buttons' focus outline while it has
    // the keyboard.
    void setFocusRing(bool on) { focusRing_ = on; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    PictureSource source_;
    std::future<QImage> reading_;
    qint64 pixmapWhenSourceSet_ = 0;
    bool readAhead_ = false;
    bool focusRing_ = false;
    ScreenReading read_; // of source_
};

} // namespace pomble

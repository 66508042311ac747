#pragma once
// Pictures painted twice, once as "<name>.png" and once at 200 % as "<name>@2x.png".

#include <QImage>
#include <QPixmap>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace pomble {

// While the game is shown enlarged (full screen on a large screen) its pictures are wanted at
// least at this ratio, whatever the screen's own; 1 again when it is not.
void setLeastPictureRatio(qreal ratio);
// The ratio pictures are wanted at on a screen of deviceRatio.
qreal pictureRatio(qreal deviceRatio);

// Whether a picture's source was read, and for pictures finer than the ordinary ones or not:
// it is due when never read, or when the screen (or the enlargement) now wants the other kind.
class ScreenReading {
public:
    bool due(qreal deviceRatio) const { return !finer_ || *finer_ != finer(deviceRatio); }
    void done(qreal deviceRatio) { finer_ = finer(deviceRatio); }
    void forget() { finer_.reset(); }

private:
    static bool finer(qreal deviceRatio) { return pictureRatio(deviceRatio) > 1.0; }
    std::optional<bool> finer_; // none: not read
};

// The picture at path as a screen of deviceRatio wants it: above 1, the "@2x" file beside it
// when there is one, at device pixel ratio 2 (the same size on the screen, twice the pixels);
// else the file itself. read opens a file.
QImage ReadForScreen(const QString &path, qreal deviceRatio,
                     const std::function<QImage(const QString &)> &read);

// One of the program's own pictures (a resource, say) as a screen of deviceRatio wants it.
QImage ImageForScreen(const QString &path, qreal deviceRatio);
// The same for the screen shownOn lies on.
QPixmap PixmapForScreen(const QString &path, const QWidget &shownOn);

} // namespace pomble

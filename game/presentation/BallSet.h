#pragma once
// Ball picture sets: a 405 x 45 strip of nine 45 x 45 cells, cell 0 the empty cell and cells
// 1..8 the ball kinds. A cell's transparent colour is its own top-left pixel.

#include "BallStrip.h"

#include <QImage>
#include <QString>

#include <optional>
#include <stdexcept>

namespace pomble {

// The name that selects the set built into the program.
inline const QString BuiltInBallSetName = QStringLiteral("WBUDOWANE");

// A set file that cannot be used; what() is a Polish sentence for a message box.
class BallSetError : public std::runtime_error {
public:
    BallSetError(const QString &fileName, const QString &reason);
    const QString &fileName() const { return fileName_; }
    const QString &reason() const { return reason_; }

private:
    QString fileName_;
    QString reason_;
};

// WybGrafChange up to the restart of the surface: name is BuiltInBallSetName or the full
// path of a set file. Returns nothing when no such file exists (the set stays as it is);
// throws BallSetError when the file is not a readable PNG or has an alpha channel.
std::optional<BallPictureSet> loadBallSet(const QString &name, const QImage &builtInStrip);

} // namespace pomble

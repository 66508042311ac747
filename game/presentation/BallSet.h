#pragma once
// Ball picture sets: a 405 x 45 strip of nine 45 x 45 cells, cell 0 the empty cell and cells
// 1..8 the ball kinds. A cell's transparent colour is its own top-left pixel.

#include <QImage>
#include <QString>

#include <array>
#include <optional>
#include <stdexcept>

namespace pomble {

// BallPictures[0..8]. Each picture is 45 x 45 in QImage::Format_ARGB32: its colour channels
// are the set's 8-bit RGB, and alpha is 0 on transparent pixels (the cell's key colour, and
// anything the strip did not cover) and 255 everywhere else.
using BallPictureSet = std::array<QImage, 9>;

inline constexpr int BallPictureSide = 45;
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

// Cuts a strip into the nine pictures. A strip smaller than 405 x 45 leaves the uncovered
// cells, or parts of cells, transparent.
BallPictureSet cutBallStrip(const QImage &strip);

// WybGrafChange up to the restart of the surface: name is BuiltInBallSetName or the full
// path of a set file. Returns nothing when no such file exists (the set stays as it is);
// throws BallSetError when the file is not a readable PNG or has an alpha channel.
std::optional<BallPictureSet> loadBallSet(const QString &name, const QImage &builtInStrip);

} // namespace pomble

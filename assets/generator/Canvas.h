#pragma once
// Shared drawing helpers of the asset generator: file output, a portable seeded
// random source and colour arithmetic.
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>

namespace pomble {

namespace gen {

// Writes through QSaveFile and creates missing folders; false on any failure.
bool writeFile(const QString &path, const QByteArray &bytes);
bool writePng(const QString &path, const QImage &image);
// The PNG file of image; empty when it cannot be encoded.
QByteArray pngBytes(const QImage &image);
// "<dir>/<name>.png", or in English "<dir>/<name>.en.png", which the game takes beside the
// Polish picture when it speaks English.
QString languageFile(const QString &dir, const char *name, bool english);

// splitmix64: the same sequence on every compiler and library, unlike <random>'s distributions.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next();
    double uniform(); // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return int(uniform() * n); }

private:
    std::uint64_t m_state;
};

QColor mix(const QColor &a, const QColor &b, double t); // t = 0 gives a
QColor lighter(const QColor &c, double t);              // towards white
QColor darker(const QColor &c, double t);               // towards black

QFont font(const QString &family, int pixelSize, bool bold, bool italic = false);

// An ARGB image of the given size, fully transparent.
QImage transparentImage(int w, int h);

// Pictures for screens at 200 %: while a PaintScale of 2 lives, transparentImage() gives twice
// the pixels at device pixel ratio 2, so painters keep their coordinates, and writePng() names
// its files "<name>@2x.png" beside the ordinary ones.
class PaintScale {
public:
    explicit PaintScale(int scale);
    ~PaintScale();
    PaintScale(const PaintScale &) = delete;
    PaintScale &operator=(const PaintScale &) = delete;

private:
    int previous_;
};

} // namespace gen

} // namespace pomble

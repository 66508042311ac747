#include "Canvas.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace pomble {

namespace gen {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

namespace {

int currentScale = 1;

} // namespace

PaintScale::PaintScale(int scale) : previous_(currentScale) { currentScale = scale; }

PaintScale::~PaintScale() { currentScale = previous_; }

bool writePng(const QString &path, const QImage &image)
{
    const QByteArray bytes = pngBytes(image);
    if (bytes.isEmpty())
        return false;
    if (currentScale != 1 && path.endsWith(QLatin1String(".png")))
        return writeFile(path.chopped(4) + QStringLiteral("@%1x.png").arg(currentScale), bytes);
    return writeFile(path, bytes);
}

QString languageFile(const QString &dir, const char *name, bool english)
{
    return dir + "/" + name + (english ? ".en.png" : ".png");
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

std::uint64_t Rng::next()
{
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

QColor mix(const QColor &a, const QColor &b, double t)
{
    auto lerp = [t](double x, double y) { return x + (y - x) * t; };
    return QColor::fromRgbF(float(lerp(a.redF(), b.redF())), float(lerp(a.greenF(), b.greenF())),
                            float(lerp(a.blueF(), b.blueF())), float(lerp(a.alphaF(), b.alphaF())));
}

QColor lighter(const QColor &c, double t)
{
    QColor white(255, 255, 255, c.alpha());
    return mix(c, white, t);
}

QColor darker(const QColor &c, double t)
{
    QColor black(0, 0, 0, c.alpha());
    return mix(c, black, t);
}

QFont font(const QString &family, int pixelSize, bool bold, bool italic)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QImage transparentImage(int w, int h)
{
    QImage image(w * currentScale, h * currentScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(currentScale);
    image.fill(Qt::transparent);
    return image;
}

} // namespace gen

} // namespace pomble

#include "BallSet.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace pomble {

namespace {

constexpr char PngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr int PngSignatureSize = 8;
// Signature, IHDR length and tag, width, height, bit depth: the colour type follows.
constexpr int ColourTypeOffset = 25;
constexpr int GreyAlpha = 4;
constexpr int RgbAlpha = 6;

QString message(const QString &fileName, const QString &reason)
{
    return QCoreApplication::translate("BallSet", "Nie można wczytać zestawu kulek „%1”: %2.")
        .arg(fileName, reason);
}

QImage readSetFile(const QString &path)
{
    const QString shownName = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw BallSetError(shownName, QCoreApplication::translate("BallSet", "nie można otworzyć pliku"));

    // The colour type is read from the header itself: a decoded picture reports alpha for a
    // palette with a transparency chunk too, and such a set is allowed.
    const QByteArray header = file.peek(ColourTypeOffset + 1);
    if (header.size() < ColourTypeOffset + 1 ||
        !header.startsWith(QByteArray(PngSignature, PngSignatureSize)) || header.mid(12, 4) != "IHDR")
        throw BallSetError(shownName, QCoreApplication::translate("BallSet", "plik nie jest obrazem PNG"));
    const int colourType = static_cast<unsigned char>(header.at(ColourTypeOffset));
    if (colourType == GreyAlpha || colourType == RgbAlpha)
        throw BallSetError(shownName, QCoreApplication::translate(
                                          "BallSet", "obraz ma kanał alfa, a zestaw kulek musi być bez "
                                                     "przezroczystości"));

    QImageReader reader(&file, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        throw BallSetError(shownName, QCoreApplication::translate("BallSet", "plik PNG jest uszkodzony"));
    return image;
}

} // namespace

BallSetError::BallSetError(const QString &fileName, const QString &reason)
    : std::runtime_error(message(fileName, reason).toStdString()), fileName_(fileName), reason_(reason)
{
}

std::optional<BallPictureSet> loadBallSet(const QString &name, const QImage &builtInStrip)
{
    if (name == BuiltInBallSetName)
        return cutBallStrip(builtInStrip);
    if (!QFileInfo(name).isFile())
        return std::nullopt;
    return cutBallStrip(readSetFile(name));
}

} // namespace pomble

// A ball set file in "Balls/": refused with a reason, or cut into nine 45 x 45 pictures.

#include "BallSet.h"
#include "FuzzSupport.h"

#include <QFile>
#include <QTemporaryDir>

using namespace pomble;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::ensureApplication();
    static QTemporaryDir dir;
    static const QImage builtIn(QStringLiteral(":/balls/builtin.png"));
    const QString path = dir.filePath(QStringLiteral("Zestaw.png"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fuzz::fail("the scratch file opens");
        f.write(fuzz::bytes(data, size));
    }
    try {
        const auto set = pomble::loadBallSet(path, builtIn);
        fuzz::require(set.has_value(), "an existing file is used or refused");
        for (const QImage &picture : *set) {
            fuzz::require(picture.size() == QSize(pomble::BallPictureSide, pomble::BallPictureSide),
                          "every picture is one cell");
            fuzz::require(picture.format() == QImage::Format_ARGB32, "every picture keeps its format");
        }
    } catch (const pomble::BallSetError &e) {
        fuzz::require(!e.reason().isEmpty(), "a refused set names its reason");
    }
    return 0;
}

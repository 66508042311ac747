// A photo a player picks: read as a JPEG or refused, and what is read always makes the
// 80 x 80 JPEG the web score record carries.

#include "FuzzSupport.h"
#include "PlayerPhoto.h"
#include "UserImageText.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace pomble;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::ensureApplication();
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fuzz::fail("the scratch file opens");
        f.write(fuzz::bytes(data, size));
    }
    const QImage photo = ReadJpegPhoto(path);
    if (photo.isNull())
        return 0;
    const QString hex = UserImagetoStr(photo);
    fuzz::require(hex.size() % 2 == 0, "the photo field is whole bytes");
    const QImage sent = QImage::fromData(QByteArray::fromHex(hex.toLatin1()), "JPEG");
    fuzz::require(sent.size() == QSize(80, 80), "the sent photo is 80 x 80");
    return 0;
}

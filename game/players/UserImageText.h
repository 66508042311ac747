#pragma once

#include <QImage>
#include <QString>

namespace pomble {

// `UserImagetoStr`: the photo stretched into 80 x 80, as JPEG at the encoder's default
// quality, every byte as two upper-case hex digits. A null photo gives a white picture.
QString UserImagetoStr(const QImage &photo);

} // namespace pomble

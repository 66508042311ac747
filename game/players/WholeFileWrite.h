#pragma once

#include <QByteArray>
#include <QString>

namespace pomble {

// Writes `bytes` to a new file beside `path` and renames it over `path`, so a reader finds
// the old file or the new one, never a part, and a crash leaves the old file. A symbolic
// link at `path` is replaced by the new regular file: the write never reaches what a link
// points to, whether it exists or not. The temporary file is `path` + TemporaryMark + the
// process id. Returns false with the reason in *error.
namespace WholeFileWrite {

extern const QString TemporaryMark; // ".writing-"

bool write(const QString &path, const QByteArray &bytes, QString *error);

} // namespace WholeFileWrite

} // namespace pomble

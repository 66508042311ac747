#include "WholeFileWrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <unistd.h>

namespace pomble {

namespace WholeFileWrite {

const QString TemporaryMark = QStringLiteral(".writing-");

bool write(const QString &path, const QByteArray &bytes, QString *error)
{
    const QString temporary = path + TemporaryMark + QString::number(QCoreApplication::applicationPid());
    QFile::remove(temporary); // our own, left by an earlier failure
    QFile file(temporary);
    const auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        file.close();
        QFile::remove(temporary);
        return false;
    };
    // NewOnly creates the file or fails, and fails on a link planted under the temporary name.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(file.errorString());
    const QFileInfo old(path);
    if (old.exists() && !old.isSymLink())
        file.setPermissions(old.permissions());
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0)
        return fail(file.errorString());
    file.close();
    // rename() replaces a link at the target itself, never the file it points to.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(QCoreApplication::translate("WholeFileWrite", "nie można zastąpić pliku"));
    return true;
}

} // namespace WholeFileWrite

} // namespace pomble

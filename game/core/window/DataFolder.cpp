#include "DataFolder.h"

#include "ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>

namespace pomble {

QString DataFolder()
{
    const QString folder = pomble::FoldersOf(QCoreApplication::applicationDirPath()).User;
    QDir().mkpath(folder + QStringLiteral("Users"));
    return folder;
}

} // namespace pomble

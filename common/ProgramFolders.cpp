#include "ProgramFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace pomble {

namespace {

QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

QStringList ProgramFolders::both(const QString &sub) const
{
    QStringList folders{Shared + sub + QLatin1Char('/')};
    if (QDir::cleanPath(User) != QDir::cleanPath(Shared))
        folders << User + sub + QLatin1Char('/');
    return folders;
}

ProgramFolders FoldersOf(const QString &programFolder)
{
    ProgramFolders folders;
    const QString program = withSlash(programFolder);
    const QString installed = QDir::cleanPath(program + QStringLiteral(POMBLE_DATA_FROM_BIN));
    const bool isInstalled = QFileInfo(installed).isDir();
    folders.Shared = isInstalled ? installed + QLatin1Char('/') : program;

    folders.User = program;
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return folders;
    const QString own = base + QStringLiteral("/Pomble/");
    if (QFileInfo(own).isDir()) {
        folders.User = own;
    } else if ((isInstalled || !QFileInfo(program).isWritable()) && QDir().mkpath(own)) {
        folders.User = own;
    }
    return folders;
}

QStringList SortedEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                  QDir::Name | QDir::IgnoreCase);
}

} // namespace pomble

#include "SkinsFolder.h"

#include "ProgramFolders.h"

#include <QDir>
#include <QFileInfo>

namespace pomble::skin {

namespace {

QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

QString SkinsFolder(const QString &programFolder)
{
    return withSlash(programFolder) + QStringLiteral("Skins/");
}

bool HoldsSkinFile(const QString &folder) { return QFileInfo(withSlash(folder) + SkinFileName).isFile(); }

QStringList ListSkins(const QString &skinsFolder)
{
    QStringList names;
    const QDir dir(skinsFolder);
    if (!dir.exists())
        return names;
    // Files count too: only the test for "<entry>/skin.all" decides.
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString &entry : entries) {
        if (HoldsSkinFile(dir.filePath(entry)))
            names << entry;
    }
    return names;
}

namespace {

bool holdsSkin(const QString &skinsFolder, const QString &name)
{
    return !name.isEmpty() && HoldsSkinFile(withSlash(skinsFolder) + name);
}

} // namespace

QStringList ListSkinsOf(const QStringList &skinsFolders) { return ListEntries(skinsFolders, holdsSkin); }

QString SkinsFolderHolding(const QStringList &skinsFolders, const QString &name)
{
    return FolderHolding(skinsFolders, name, holdsSkin);
}

} // namespace pomble::skin

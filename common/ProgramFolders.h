#pragma once
// Where a program finds what it ships and where it keeps what the player makes.

#include <QString>
#include <QStringList>

namespace pomble {

struct ProgramFolders {
    // Read-only data shipped with the program ("Skins/", "Balls/"); ends in "/".
    QString Shared;
    // The player's own: saved games, photos, own skins and ball sets; ends in "/". The same as
    // Shared when the program runs from a folder of its own (a build tree, an unpacked copy).
    QString User;

    // The folders named sub in Shared and User, shipped first; one entry when both are the same.
    QStringList both(const QString &sub) const;
};

// For the program in programFolder. Shared: "<prefix>/share/pomble/" of an installed program
// ("<prefix>/bin/"), else the program's folder. User: "$XDG_DATA_HOME/Pomble/" when it exists,
// or when the program is installed or cannot write its own folder (then it is created); else
// the program's folder.
ProgramFolders FoldersOf(const QString &programFolder);

// The names of the entries of folders that accept() takes, folder by folder, each folder's
// names sorted, a name only once. accept gets the folder (ending in "/") and the entry's name.
template <typename Accept>
QStringList ListEntries(const QStringList &folders, Accept accept);

// The last of folders that holds an entry name accept() takes; empty when none does.
template <typename Accept>
QString FolderHolding(const QStringList &folders, const QString &name, Accept accept);

// Entry names of one folder, sorted; files and folders alike.
QStringList SortedEntries(const QString &folder);

template <typename Accept>
QStringList ListEntries(const QStringList &folders, Accept accept)
{
    QStringList names;
    for (const QString &folder : folders)
        for (const QString &entry : SortedEntries(folder))
            if (!names.contains(entry) && accept(folder, entry))
                names << entry;
    return names;
}

template <typename Accept>
QString FolderHolding(const QStringList &folders, const QString &name, Accept accept)
{
    for (auto f = folders.crbegin(); f != folders.crend(); ++f)
        if (accept(*f, name))
            return *f;
    return {};
}

} // namespace pomble

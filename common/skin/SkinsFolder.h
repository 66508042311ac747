#pragma once
// Where skins live and which entries of that folder are skins.

#include <QString>
#include <QStringList>

namespace pomble::skin {

inline const QString SkinFileName = QStringLiteral("skin.all");

// The program's folder followed by "Skins/".
QString SkinsFolder(const QString &programFolder);

// The names of the entries of skinsFolder that hold a file "skin.all", in the order the file
// system gives them. A missing folder lists nothing.
QStringList ListSkins(const QString &skinsFolder);

// True when folder (with or without a trailing "/") holds the file "skin.all".
bool HoldsSkinFile(const QString &folder);

// The skins of several skins folders as one list, the shipped folder first: each folder's
// skins sorted by name, a name listed once.
QStringList ListSkinsOf(const QStringList &skinsFolders);

// The skins folder that provides the skin name: the last of skinsFolders holding it, so a
// player's own skin wins over a shipped one of the same name; empty when none holds it.
QString SkinsFolderHolding(const QStringList &skinsFolders, const QString &name);

} // namespace pomble::skin

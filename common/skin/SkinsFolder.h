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

} // namespace pomble::skin

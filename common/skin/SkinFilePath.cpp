#include "SkinFilePath.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace pomble::skin {

QString ResolveSkinFile(const QString &skinFolder, const QString &value)
{
    QString relative = value;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString folder = skinFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString exact = folder + relative;
    if (relative.isEmpty() || QFileInfo::exists(exact))
        return exact;

    QDir dir(folder);
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        QString found;
        if (part == QLatin1String(".") || part == QLatin1String("..")) {
            found = part;
        } else {
            const QStringList entries =
                dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
            for (const QString &entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    found = entry;
                    break;
                }
            }
        }
        if (found.isEmpty())
            return exact;
        path = dir.filePath(found);
        if (i + 1 < parts.size() && !dir.cd(found))
            return exact;
    }
    return path;
}

std::optional<QString> ResolveSkinFileInside(const QString &skinFolder, const QString &value)
{
    QString relative = value;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (relative.split(QLatin1Char('/')).contains(QLatin1String("..")))
        return std::nullopt;
    const QString path = ResolveSkinFile(skinFolder, value);
    const QFileInfo file(path);
    if (!file.exists())
        return path;
    const QString root = QFileInfo(skinFolder).canonicalFilePath();
    const QString real = file.canonicalFilePath();
    // The folder itself (an empty name) is inside; reading it fails as any folder does.
    if (root.isEmpty() || (real != root && !real.startsWith(root + QLatin1Char('/'))))
        return std::nullopt;
    return path;
}

QString LanguageVariantName(const QString &value, const QString &language)
{
    const qsizetype dot = value.lastIndexOf(QLatin1Char('.'));
    const qsizetype folder =
        std::max(value.lastIndexOf(QLatin1Char('/')), value.lastIndexOf(QLatin1Char('\\')));
    if (dot <= folder + 1) // no extension, or a name that is all extension
        return value + QLatin1Char('.') + language;
    return value.left(dot) + QLatin1Char('.') + language + value.mid(dot);
}

std::optional<QString> LanguageVariantInside(const QString &skinFolder, const QString &value,
                                             const QString &language)
{
    if (language.isEmpty())
        return std::nullopt;
    QString name = LanguageVariantName(value, language);
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!QFileInfo(skinFolder + name).isFile())
        return std::nullopt;
    return ResolveSkinFileInside(skinFolder, name);
}

} // namespace pomble::skin

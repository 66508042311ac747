#include "DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

QString DataFolder()
{
    QString folder;
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!base.isEmpty() && QDir(base + QStringLiteral("/Pomble")).exists())
        folder = base + QStringLiteral("/Pomble/");
    else
        folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    QDir().mkpath(folder + QStringLiteral("Users"));
    return folder;
}

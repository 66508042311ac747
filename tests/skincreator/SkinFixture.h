#pragma once
// A program folder in a temporary directory with skins written into its "Skins/".

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace pomble {

struct SkinFixture {
    QTemporaryDir dir;
    QString program() const { return dir.path() + QLatin1Char('/'); }
    QString skins() const { return program() + QStringLiteral("Skins/"); }
    QString skin(const QString &name) const { return skins() + name + QLatin1Char('/'); }

    void writeSkin(const QString &name, const QByteArray &text) const
    {
        QDir().mkpath(skin(name));
        QFile f(skin(name) + QStringLiteral("skin.all"));
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }
    void writePicture(const QString &name, const QString &file, QColor colour, QSize size = {10, 10}) const
    {
        QDir().mkpath(skin(name));
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        image.save(skin(name) + file);
    }
};

} // namespace pomble

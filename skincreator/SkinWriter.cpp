#include "SkinWriter.h"

#include "SkinFilePath.h"
#include "SkinKeyTable.h"
#include "SkinKind.h"
#include "SkinPictures.h"
#include "SplitSkinLine.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringEncoder>
#include <QWidget>

#include <stdexcept>

using namespace pomble::skin;

namespace pomble {

namespace {

[[noreturn]] void fail(const QString &text) { throw std::runtime_error(text.toStdString()); }

// A line break in a text starts a continuation line.
void appendValue(QStringList &lines, const TSkinKey &key, const QString &value)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    const QStringList parts =
        key.Value == TSkinValueKind::LinesOfText ? value.split(breaks) : QStringList{value};
    lines << QLatin1String(key.Name) + QLatin1Char('=') + parts.first();
    for (qsizetype i = 1; i < parts.size(); ++i)
        lines << parts.at(i);
}

} // namespace

QStringList PictureCompanions(const QString &path)
{
    const QFileInfo picture(path);
    const QRegularExpression companion(QStringLiteral("^%1(\\.[A-Za-z]{2,3})?(@2x)?\\.%2$")
                                           .arg(QRegularExpression::escape(picture.completeBaseName()),
                                                QRegularExpression::escape(picture.suffix())));
    QStringList parts;
    for (const QString &name : picture.dir().entryList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch m = companion.match(name);
        if (m.hasMatch() && (m.hasCaptured(1) || m.hasCaptured(2)))
            parts << name.mid(picture.completeBaseName().size());
    }
    return parts;
}

void CopyPictureCompanions(const QString &from, const QString &to, const char *format)
{
    const QFileInfo source(from), target(to);
    const QString fromBase = source.path() + QLatin1Char('/') + source.completeBaseName();
    const QString toBase = target.path() + QLatin1Char('/') + target.completeBaseName();
    for (const QString &part : PictureCompanions(from)) {
        // The same part with the target's extension: the game looks for the companions of the
        // file the line names.
        const QString ending = part.left(part.lastIndexOf(QLatin1Char('.')) + 1) + target.suffix();
        const QString into = toBase + ending;
        if (QFileInfo(fromBase + part).canonicalFilePath() == QFileInfo(into).canonicalFilePath())
            continue;
        if (source.suffix().compare(target.suffix(), Qt::CaseInsensitive) == 0) {
            QFile file(fromBase + part);
            if (file.open(QIODevice::ReadOnly))
                WriteFileAtomically(into, file.readAll());
        } else if (const QImage picture = LoadPictureByExtension(fromBase + part); !picture.isNull()) {
            WritePictureAtomically(into, picture, format);
        }
    }
}

void RemovePictureCompanions(const QString &path)
{
    const QFileInfo picture(path);
    const QString base = picture.path() + QLatin1Char('/') + picture.completeBaseName();
    for (const QString &part : PictureCompanions(path))
        QFile::remove(base + part);
}

void SaveComp(const QWidget *page, const QString &skinFolder, QStringList &lines,
              const TPictureSources &sources)
{
    const QList<QWidget *> components = page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *w : components) {
        // The board area, the country list and the score grid are not written.
        const QList<const TSkinKey *> keys = SkinKeysWritten(SkinKindOf(w));
        if (keys.isEmpty())
            continue;
        lines << QLatin1Char('[') + w->objectName() + QLatin1Char(']');
        for (const TSkinKey *key : keys) {
            const std::optional<TSkinWritten> written =
                SkinKeyReaches(*key, w) ? key->Write(w) : std::optional<TSkinWritten>();
            if (!written)
                continue;
            appendValue(lines, *key, written->Value);
            if (!written->File)
                continue;
            WritePictureAtomically(skinFolder + written->Value, *written->File, written->Format);
            // Its pictures for other screens and languages go along while it is the one read.
            const QString read = sources.value({w, QByteArray(key->Name)});
            if (read.isEmpty())
                continue;
            const QImage original = key->Value == TSkinValueKind::ButtonState ? LoadPictureAs(read, "png")
                                                                              : LoadPictureByExtension(read);
            if (original.convertToFormat(QImage::Format_ARGB32) ==
                written->File->convertToFormat(QImage::Format_ARGB32))
                CopyPictureCompanions(read, skinFolder + written->Value, written->Format);
        }
    }
}

void AppendKeptSections(const QList<TKeptSection> &sections, const QString &skinFolder, QStringList &lines)
{
    for (const TKeptSection &section : sections) {
        lines << section.Lines;
        for (const QString &line : section.Lines) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            const TSkinKey *key = eq < 0 ? nullptr : FindSkinKey(line.left(eq));
            if (!key || !NamesAFile(*key))
                continue;
            const QString value = line.mid(eq + 1, MaxSkinValueLength);
            const QString relative =
                QDir::cleanPath(QString(value).replace(QLatin1Char('\\'), QLatin1Char('/')));
            if (relative.isEmpty() || QDir::isAbsolutePath(relative) || relative == QLatin1String("..") ||
                relative.startsWith(QLatin1String("../")))
                continue;
            const QString from = ResolveSkinFile(section.Folder, value);
            const QString to = skinFolder + relative;
            if (QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath())
                continue; // saved over the skin it came from
            QFile source(from);
            if (!source.open(QIODevice::ReadOnly))
                continue; // the game would not find it either
            QDir().mkpath(QFileInfo(to).path());
            WriteFileAtomically(to, source.readAll());
            CopyPictureCompanions(from, to, nullptr);
        }
    }
}

void AppendBoardSection(const QRect &bounds, QStringList &lines)
{
    lines << QStringLiteral("[Board]") << QStringLiteral("Left=%1").arg(bounds.x())
          << QStringLiteral("Top=%1").arg(bounds.y()) << QStringLiteral("Width=%1").arg(bounds.width())
          << QStringLiteral("Height=%1").arg(bounds.height());
}

void AppendMessagesSection(const QStringList &messageLines, QStringList &lines)
{
    lines << QStringLiteral("[Messages]");
    for (int n = 1; n <= 15; ++n)
        lines << QString::number(n) + QLatin1Char('=') + messageLines.value(n - 1);
}

QByteArray EncodeSkinFile(const QStringList &lines)
{
    QStringEncoder encoder("windows-1250");
    if (!encoder.isValid())
        fail(QStringLiteral("The Windows-1250 code page is not available"));
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += encoder.encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

void WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(QStringLiteral("Cannot write file %1: %2")
                 .arg(QDir::toNativeSeparators(path), file.errorString()));
}

void WritePictureAtomically(const QString &path, const QImage &picture, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (picture.isNull() || !writer.write(picture))
        fail(QStringLiteral("Cannot write picture %1").arg(QDir::toNativeSeparators(path)));
    WriteFileAtomically(path, bytes);
}

QString SkinNameProblem(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("Skin name is empty; type a folder name into \"Skin Save as:\".");
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return QStringLiteral(
                   "Skin name \"%1\" must not contain \"/\" or \"\\\": it names one folder inside Skins.")
            .arg(name);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("Skin name \"%1\" does not name a folder inside Skins.").arg(name);
    return {};
}

} // namespace pomble

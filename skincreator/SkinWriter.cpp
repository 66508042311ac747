#include "SkinWriter.h"

#include "ComponentKinds.h"
#include "SkinFilePath.h"
#include "SkinFontKeys.h"
#include "SplitSkinLine.h"
#include "SkinValues.h"
#include "TVqPngButton.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringEncoder>
#include <QWidget>

#include <stdexcept>

using namespace pomble::skin;

namespace {

[[noreturn]] void fail(const QString &text) { throw std::runtime_error(text.toStdString()); }

QString sw(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

QString colourValue(const QColor &c) { return QString::number(SkinColourValue(c)); }

bool visible(const QWidget *w)
{
    return !(w->testAttribute(Qt::WA_WState_Hidden) && w->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

class Section
{
public:
    Section(QStringList &lines, const QWidget *w)
        : lines_(lines), w_(w)
    {
        lines_ << QLatin1Char('[') + w->objectName() + QLatin1Char(']');
    }
    void key(const char *k, const QString &v) { lines_ << QLatin1String(k) + QLatin1Char('=') + v; }
    void number(const char *k, int v) { key(k, QString::number(v)); }
    // A line break in the text starts a continuation line.
    void text(const char *k, const QString &v)
    {
        static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
        const QStringList parts = v.split(breaks);
        key(k, parts.first());
        for (qsizetype i = 1; i < parts.size(); ++i)
            lines_ << parts.at(i);
    }
    void bounds()
    {
        number("Left", w_->x());
        number("Top", w_->y());
        number("Width", w_->width());
        number("Height", w_->height());
    }
    void hint() { text("Hint", w_->property("Hint").toString()); }
    void fontName() { key("FontName", w_->font().family()); }
    void fontColor() { key("FontColor", colourValue(w_->property("FontColor").value<QColor>())); }
    void fontSize()
    {
        for (const TSkinFontKey &k : FontSizeKeys(w_->font()))
            key(k.Key, k.Value);
    }
    void fontOrientation() { number("FontOrientation", w_->property("FontOrientation").toInt()); }
    // FontBold and the style keys after it.
    void fontStyle()
    {
        for (const TSkinFontKey &k : FontStyleKeys(w_->font()))
            key(k.Key, k.Value);
    }

private:
    QStringList &lines_;
    const QWidget *w_;
};

void saveButton(const TVqPngButton *b, const QString &folder, QStringList &lines)
{
    Section s(lines, b);
    s.bounds();
    s.text("Caption", b->Caption());
    s.key("Visible", sw(b->Visible()));
    s.key("Transparent", sw(b->Transparent()));
    s.key("Border", sw(b->Border()));
    s.key("GlyphTransparent", sw(b->GlyphTransparent()));
    s.fontName();
    s.fontSize();
    s.fontColor();
    s.fontOrientation();
    s.fontStyle();
    s.hint();
    const QString position =
        QString::fromLatin1(QMetaEnum::fromType<TVqPngButton::TTextPos>().valueToKey(b->TextPosition()));
    s.number("TextPos", CodeForTextPosition(position));
    const QString style =
        QString::fromLatin1(QMetaEnum::fromType<TVqPngButton::TButtonStyle>().valueToKey(b->ButtonStyle()));
    s.key("Flat", FlatValueForButtonStyle(style));
    const struct
    {
        const char *key;
        QImage picture;
    } glyphs[] = {{"GlyphUp", b->GlyphUp()},
                  {"GlyphDown", b->GlyphDown()},
                  {"GlyphDisable", b->GlyphDisable()},
                  {"GlyphOver", b->GlyphOver()}};
    for (const auto &g : glyphs) {
        if (g.picture.isNull())
            continue;
        const QString file = b->objectName() + QLatin1Char('_') + QLatin1String(g.key) + QStringLiteral(".png");
        s.key(g.key, file);
        WritePictureAtomically(folder + file, g.picture, "png");
    }
}

void saveSlider(const QWidget *w, const QString &folder, QStringList &lines)
{
    Section s(lines, w);
    const bool horizontal = w->property("Horizontal").toBool();
    s.key("Orientation", sw(horizontal));
    s.bounds();
    s.key("Visible", sw(visible(w)));
    s.hint();
    const char *ruler = horizontal ? "ImageHRuler" : "ImageVRuler";
    const char *thumb = horizontal ? "ImageHThumb" : "ImageVThumb";
    for (const auto &[key, property] : {std::pair{"ImageRuler", ruler}, std::pair{"ImageThumb", thumb}}) {
        const QString file = w->objectName() + QLatin1Char('_') + QLatin1String(key) + QStringLiteral(".bmp");
        s.key(key, file);
        WritePictureAtomically(folder + file, w->property(property).value<QImage>(), "bmp");
    }
}

} // namespace

void SaveComp(const QWidget *page, const QString &skinFolder, QStringList &lines)
{
    const QList<QWidget *> components = page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *w : components) {
        switch (CompKindOf(w)) {
        case TCompKind::Button:
            if (auto *b = qobject_cast<const TVqPngButton *>(w))
                saveButton(b, skinFolder, lines);
            break;
        case TCompKind::Slider:
            saveSlider(w, skinFolder, lines);
            break;
        case TCompKind::Label:
        case TCompKind::StyledLabel: {
            Section s(lines, w);
            s.bounds();
            s.key("Visible", sw(visible(w)));
            s.hint();
            s.fontName();
            s.fontColor();
            s.fontSize();
            s.fontOrientation();
            s.fontStyle();
            break;
        }
        case TCompKind::Edit:
        case TCompKind::Combo:
        case TCompKind::PictureCombo: {
            Section s(lines, w);
            s.bounds();
            s.key("Visible", sw(visible(w)));
            s.hint();
            s.key("Color", colourValue(w->property("Color").value<QColor>()));
            s.fontName();
            s.fontColor();
            s.fontSize();
            s.fontOrientation();
            s.fontStyle();
            break;
        }
        case TCompKind::Picture: {
            Section s(lines, w);
            s.bounds();
            s.hint();
            const QString file = w->objectName() + QStringLiteral(".png");
            s.key("Image", file);
            const QImage picture = w->property("Picture").value<QImage>();
            if (!picture.isNull())
                WritePictureAtomically(skinFolder + file, picture, "png");
            break;
        }
        default:
            break; // the board area, the extended drop-down list and the score grid
        }
    }
}

void AppendKeptSections(const QList<TKeptSection> &sections, const QString &skinFolder, QStringList &lines)
{
    for (const TKeptSection &section : sections) {
        lines << section.Lines;
        for (const QString &line : section.Lines) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            const QString key = line.left(eq);
            if (eq < 0 || !(key.startsWith(QLatin1String("Glyph")) || key.startsWith(QLatin1String("Image"))))
                continue;
            const QString value = line.mid(eq + 1, MaxSkinValueLength);
            const QString relative = QDir::cleanPath(QString(value).replace(QLatin1Char('\\'), QLatin1Char('/')));
            if (relative.isEmpty() || QDir::isAbsolutePath(relative) || relative == QLatin1String("..")
                || relative.startsWith(QLatin1String("../")))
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
        fail(QStringLiteral("Cannot write file %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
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
        return QStringLiteral("Skin name \"%1\" must not contain \"/\" or \"\\\": it names one folder inside Skins.").arg(name);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("Skin name \"%1\" does not name a folder inside Skins.").arg(name);
    return {};
}

#include "SkinReader.h"

#include "ComponentKinds.h"
#include "SkinError.h"
#include "SkinFilePath.h"
#include "SkinFontKeys.h"
#include "SkinSlider.h"
#include "SkinValues.h"
#include "SplitSkinLine.h"
#include "TVqPngButton.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMetaEnum>
#include <QWidget>

using namespace pomble::skin;

QImage LoadPictureAs(const QString &path, const char *format)
{
    if (!QFileInfo(path).isFile())
        return {};
    QImageReader reader(path, format);
    reader.setDecideFormatFromContent(false);
    return reader.read();
}

QImage LoadPictureByExtension(const QString &path)
{
    static const QHash<QString, const char *> formats = {
        {QStringLiteral("png"), "png"},   {QStringLiteral("bmp"), "bmp"},   {QStringLiteral("jpg"), "jpeg"},
        {QStringLiteral("jpeg"), "jpeg"}, {QStringLiteral("gif"), "gif"},   {QStringLiteral("ico"), "ico"},
        {QStringLiteral("tif"), "tiff"},  {QStringLiteral("tiff"), "tiff"}, {QStringLiteral("emf"), "emf"},
        {QStringLiteral("wmf"), "wmf"},
    };
    const auto f = formats.constFind(QFileInfo(path).suffix().toLower());
    return f == formats.constEnd() ? QImage() : LoadPictureAs(path, f.value());
}

namespace {

using K = TCompKind;

unsigned bit(K kind) { return 1u << unsigned(kind); }

unsigned kinds(std::initializer_list<K> list)
{
    unsigned mask = 0;
    for (K k : list)
        mask |= bit(k);
    return mask;
}

// The keys each kind takes when the skin creator reads. The extended drop-down list takes none.
const QHash<QString, unsigned> &keyTable()
{
    static const QHash<QString, unsigned> table = [] {
        const unsigned combos = kinds({K::Combo, K::PictureCombo});
        const unsigned all = kinds({K::Picture, K::Button, K::Slider, K::Label, K::StyledLabel, K::Edit, K::Bevel}) | combos;
        const unsigned fonts = kinds({K::Button, K::Label, K::StyledLabel, K::Edit}) | combos;
        QHash<QString, unsigned> t;
        for (const char *key : {"Left", "Top", "Width", "Height"})
            t.insert(QLatin1String(key), all);
        t.insert(QStringLiteral("Hint"), all & ~bit(K::Bevel));
        t.insert(QStringLiteral("Visible"), all & ~kinds({K::Bevel, K::Picture}));
        for (const char *key : {"Caption", "Transparent", "GlyphTransparent", "Border", "TextPos", "Flat", "GlyphUp",
                                "GlyphDown", "GlyphDisable", "GlyphOver"})
            t.insert(QLatin1String(key), bit(K::Button));
        t.insert(QStringLiteral("Image"), bit(K::Picture));
        for (const char *key : {"FontName", "FontSize", "FontPixelSize", "FontColor", "FontBold", "FontItalic",
                                "FontUnderline", "FontStrikeOut", "FontOrientation"})
            t.insert(QLatin1String(key), fonts);
        t.insert(QStringLiteral("Color"), bit(K::Edit) | combos);
        for (const char *key : {"Orientation", "ImageRuler", "ImageThumb"})
            t.insert(QLatin1String(key), bit(K::Slider));
        return t;
    }();
    return table;
}

bool isHeader(const QString &line) { return line.startsWith(QLatin1Char('[')); }

QString sectionName(const QString &header)
{
    const qsizetype close = header.indexOf(QLatin1Char(']'));
    return close < 0 ? QString() : header.mid(1, close - 1);
}

QString notANumber(const TSkinKeyLine &line)
{
    return QStringLiteral("value \"%1\" of key \"%2\" is not a whole number").arg(line.Value, line.Key);
}

template<typename Enum>
Enum enumValue(const QString &name)
{
    return Enum(QMetaEnum::fromType<Enum>().keyToValue(name.toLatin1().constData()));
}

template<typename Enum>
QString enumName(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
}

class Pass
{
public:
    Pass(const QStringList &lines, const QString &folder, const QString &name, TSkinReadTarget &target)
        : lines_(lines), folder_(folder), name_(name), target_(target)
    {
    }

    void Run()
    {
        int i = 0;
        while (i < lines_.size()) {
            const QString &line = lines_.at(i);
            if (!isHeader(line)) {
                if (i < 5 && line.startsWith(QLatin1String("Autor=")) && target_.SetAuthor)
                    target_.SetAuthor(line.mid(6, MaxSkinValueLength));
                ++i;
                continue;
            }
            ++i;
            if (line == QLatin1String("[Messages]"))
                messages(i);
            else if (line == QLatin1String("[Board]"))
                board(i);
            else
                component(sectionName(line), i);
        }
    }

private:
    [[noreturn]] void fail(int at, const QString &problem) const
    {
        throw SkinError(name_, QDir::toNativeSeparators(folder_ + QStringLiteral("skin.all")), at + 1, problem);
    }

    bool atEnd(int i) const { return i >= lines_.size() || isHeader(lines_.at(i)); }

    void messages(int &i)
    {
        while (!atEnd(i)) {
            const int at = i;
            const TSkinKeyLine line = SplitSkinLine(lines_, i);
            const std::optional<int> n = ParseWholeNumber(line.Key);
            if (!n)
                fail(at, QStringLiteral("\"%1\" is not a message number").arg(line.Key));
            if (target_.SetMessageLine)
                target_.SetMessageLine(*n, line.Value);
        }
    }

    void board(int &i)
    {
        while (!atEnd(i)) {
            const int at = i;
            const TSkinKeyLine line = SplitSkinLine(lines_, i);
            if (line.Key != QLatin1String("Left") && line.Key != QLatin1String("Top")
                && line.Key != QLatin1String("Width") && line.Key != QLatin1String("Height"))
                continue;
            const std::optional<int> v = ParseWholeNumber(line.Value);
            if (!v)
                fail(at, notANumber(line));
            if (target_.Board)
                setBound(target_.Board, line.Key, *v);
        }
    }

    static void setBound(QWidget *w, const QString &key, int v)
    {
        if (key == QLatin1String("Left"))
            w->move(v, w->y());
        else if (key == QLatin1String("Top"))
            w->move(w->x(), v);
        else if (key == QLatin1String("Width"))
            w->resize(v, w->height());
        else
            w->resize(w->width(), v);
    }

    void component(const QString &name, int &i)
    {
        QWidget *w = FindComponent(target_.Root, name);
        const TCompKind kind = CompKindOf(w);
        if (kind == TCompKind::None || kind == TCompKind::ExtCombo) {
            if (target_.KeepSection && !name.isEmpty()) {
                int end = i;
                while (!atEnd(end))
                    ++end;
                target_.KeepSection(name, lines_.mid(i - 1, end - i + 1));
            }
            return; // the header search skips the section's lines
        }
        if (auto *b = qobject_cast<TVqPngButton *>(w)) {
            for (const char *glyph : {"GlyphUp", "GlyphDown", "GlyphDisable", "GlyphOver"})
                b->setProperty(glyph, QImage());
        }
        while (!atEnd(i)) {
            const int at = i;
            const TSkinKeyLine line = SplitSkinLine(lines_, i);
            const auto found = keyTable().constFind(line.Key);
            if (found == keyTable().constEnd() || !(found.value() & bit(kind)))
                continue;
            if (const std::optional<QString> problem = apply(w, kind, line))
                fail(at, *problem);
        }
    }

    std::optional<QString> apply(QWidget *w, TCompKind kind, const TSkinKeyLine &line)
    {
        const QString &key = line.Key;
        auto number = [&]() { return ParseWholeNumber(line.Value); };
        if (key == QLatin1String("Left") || key == QLatin1String("Top") || key == QLatin1String("Width")
            || key == QLatin1String("Height") || key == QLatin1String("FontSize")
            || key == QLatin1String("FontPixelSize") || key == QLatin1String("FontOrientation")
            || key == QLatin1String("TextPos")) {
            const std::optional<int> v = number();
            if (!v)
                return notANumber(line);
            if (key == QLatin1String("FontSize") || key == QLatin1String("FontPixelSize")) {
                if (*v > 0) { // Qt has no font of zero or negative size
                    QFont f = w->font();
                    SetSkinFontSize(f, key, *v);
                    w->setFont(f);
                }
            } else if (key == QLatin1String("FontOrientation")) {
                w->setProperty("FontOrientation", *v);
            } else if (key == QLatin1String("TextPos")) {
                if (const std::optional<QString> pos = TextPositionForCode(*v))
                    if (auto *b = qobject_cast<TVqPngButton *>(w))
                        b->setTextPosition(enumValue<TVqPngButton::TTextPos>(*pos));
            } else {
                setBound(w, key, *v);
            }
        } else if (key == QLatin1String("FontColor") || key == QLatin1String("Color")) {
            const std::optional<QColor> c = ParseSkinColour(line.Value);
            if (!c)
                return notANumber(line);
            w->setProperty(key.toLatin1().constData(), *c);
        } else if (key == QLatin1String("Hint") || key == QLatin1String("Caption")) {
            w->setProperty(key.toLatin1().constData(), line.Value);
        } else if (key == QLatin1String("Visible")) {
            w->setVisible(ParseSwitch(line.Value));
        } else if (key == QLatin1String("Transparent") || key == QLatin1String("GlyphTransparent")
                   || key == QLatin1String("Border")) {
            w->setProperty(key.toLatin1().constData(), ParseSwitch(line.Value));
        } else if (key == QLatin1String("Flat")) {
            if (auto *b = qobject_cast<TVqPngButton *>(w))
                b->setButtonStyle(enumValue<TVqPngButton::TButtonStyle>(
                    ButtonStyleAfterFlat(enumName(b->ButtonStyle()), line.Value)));
        } else if (key == QLatin1String("FontName")) {
            QFont f = w->font();
            f.setFamily(line.Value);
            w->setFont(f);
        } else if (key == QLatin1String("FontBold") || IsFontStyleKey(key)) {
            QFont f = w->font();
            SetSkinFontStyle(f, key, ParseSwitch(line.Value));
            w->setFont(f);
        } else if (key.startsWith(QLatin1String("Glyph"))) {
            const QString path = ResolveSkinFile(folder_, line.Value);
            const QImage picture = LoadPictureAs(path, "png");
            if (picture.isNull())
                return QStringLiteral("cannot read the picture \"%1\"").arg(QDir::toNativeSeparators(path));
            w->setProperty(key.toLatin1().constData(), picture);
            w->update();
        } else if (key == QLatin1String("Image")) {
            // A picture that cannot be read is no fault: the component keeps its picture.
            const QImage picture = LoadPictureByExtension(ResolveSkinFile(folder_, line.Value));
            if (!picture.isNull())
                w->setProperty("Picture", picture);
        } else if (kind == TCompKind::Slider) {
            return sliderKey(w, line);
        }
        return std::nullopt;
    }

    std::optional<QString> sliderKey(QWidget *w, const TSkinKeyLine &line)
    {
        auto *slider = dynamic_cast<SkinSlider *>(w);
        if (!slider)
            return std::nullopt;
        if (line.Key == QLatin1String("Orientation")) {
            slider->SetHorizontal(ParseOrientationHorizontal(line.Value));
            return std::nullopt;
        }
        const QString path = ResolveSkinFile(folder_, line.Value);
        const QImage bitmap = LoadPictureAs(path, "bmp");
        if (bitmap.isNull())
            return QStringLiteral("cannot read the picture \"%1\"").arg(QDir::toNativeSeparators(path));
        if (line.Key == QLatin1String("ImageRuler"))
            slider->SetRuler(slider->IsHorizontal(), bitmap);
        else
            slider->SetThumb(slider->IsHorizontal(), bitmap);
        w->update();
        return std::nullopt;
    }

    const QStringList &lines_;
    const QString folder_;
    const QString name_;
    TSkinReadTarget &target_;
};

} // namespace

void ReadSkinIntoPages(const QStringList &lines, const QString &skinFolder, const QString &skinName,
                       TSkinReadTarget &target)
{
    Pass(lines, skinFolder, skinName, target).Run();
}

#include "SkinReader.h"

#include "ComponentKinds.h"
#include "SkinError.h"
#include "SkinFilePath.h"
#include "SkinLimits.h"
#include "SkinPictures.h"
#include "SkinFontKeys.h"
#include "SkinSlider.h"
#include "SkinValues.h"
#include "SplitSkinLine.h"
#include "TVqPngButton.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMetaEnum>
#include <QWidget>

using namespace pomble::skin;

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
                if (line.startsWith(QLatin1String("Reset="), Qt::CaseInsensitive) && target_.SetReset)
                    target_.SetReset(ParseSwitch(line.mid(6).trimmed()));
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

    void refuse(int at, const QString &problem)
    {
        const QString text =
            SkinError(name_, QDir::toNativeSeparators(folder_ + QStringLiteral("skin.all")), at + 1, problem).Text();
        if (!target_.Refusals.contains(text))
            target_.Refusals.append(text);
    }

    // The file a picture line names when it may be read: inside the skin's folder and within
    // the size limit. Nothing, and no fault, otherwise; an oversized one is refused aloud.
    std::optional<QString> pictureFile(int at, const QString &value)
    {
        const std::optional<QString> path = ResolveSkinFileInside(folder_, value);
        if (path && PictureTooLarge(*path)) {
            refuse(at, QStringLiteral("the picture \"%1\" is larger than %2 x %2 pixels and was passed over")
                           .arg(QDir::toNativeSeparators(*path), QString::number(LargestSkinSide)));
            return std::nullopt;
        }
        return path;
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
        const int start = i;
        QRect frame = target_.Board ? target_.Board->geometry() : QRect();
        int bounds[4] = {frame.left(), frame.top(), frame.width(), frame.height()};
        QList<std::pair<QString, int>> given;
        while (!atEnd(i)) {
            const int at = i;
            const TSkinKeyLine line = SplitSkinLine(lines_, i);
            static const QStringList keys = {QStringLiteral("Left"), QStringLiteral("Top"), QStringLiteral("Width"),
                                             QStringLiteral("Height")};
            const qsizetype k = keys.indexOf(line.Key);
            if (k < 0)
                continue;
            const std::optional<int> v = ParseWholeNumber(line.Value);
            if (!v)
                fail(at, notANumber(line));
            bounds[k] = *v;
            given.append({line.Key, *v});
        }
        if (given.isEmpty())
            return;
        if (CheckBoardFrame(bounds[0], bounds[1], bounds[2], bounds[3]) != TBoardFrameFault::None) {
            refuse(start - 1, QStringLiteral("the board %1 x %2 at (%3, %4) does not fit its window or gives cells "
                                             "smaller than %5 pixels and was passed over")
                                  .arg(bounds[2]).arg(bounds[3]).arg(bounds[0]).arg(bounds[1])
                                  .arg(SmallestBoardCell));
            return;
        }
        if (target_.Board)
            for (const auto &[key, value] : given)
                setBound(target_.Board, key, value);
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
            if (const std::optional<QString> problem = apply(w, kind, line, at))
                fail(at, *problem);
        }
    }

    std::optional<QString> apply(QWidget *w, TCompKind kind, const TSkinKeyLine &line, int at)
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
            } else if ((key == QLatin1String("Width") || key == QLatin1String("Height")) && !FitsSkinLimit(*v)) {
                refuse(at, QStringLiteral("%1=%2 is over %3 pixels and was passed over")
                               .arg(key, line.Value, QString::number(LargestSkinSide)));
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
            const std::optional<QString> path = pictureFile(at, line.Value);
            if (!path)
                return std::nullopt;
            const QImage picture = LoadPictureAs(*path, "png");
            if (picture.isNull())
                return QStringLiteral("cannot read the picture \"%1\"").arg(QDir::toNativeSeparators(*path));
            w->setProperty(key.toLatin1().constData(), picture);
            w->update();
        } else if (key == QLatin1String("Image")) {
            // A picture that cannot be read is no fault: the component keeps its picture.
            const std::optional<QString> path = pictureFile(at, line.Value);
            const QImage picture = path ? LoadPictureByExtension(*path) : QImage();
            if (!picture.isNull())
                w->setProperty("Picture", picture);
        } else if (kind == TCompKind::Slider) {
            return sliderKey(w, line, at);
        }
        return std::nullopt;
    }

    std::optional<QString> sliderKey(QWidget *w, const TSkinKeyLine &line, int at)
    {
        auto *slider = dynamic_cast<SkinSlider *>(w);
        if (!slider)
            return std::nullopt;
        if (line.Key == QLatin1String("Orientation")) {
            slider->SetHorizontal(ParseOrientationHorizontal(line.Value));
            return std::nullopt;
        }
        const std::optional<QString> path = pictureFile(at, line.Value);
        if (!path)
            return std::nullopt;
        const QImage bitmap = LoadPictureAs(*path, "bmp");
        if (bitmap.isNull())
            return QStringLiteral("cannot read the picture \"%1\"").arg(QDir::toNativeSeparators(*path));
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

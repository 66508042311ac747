#include "ComponentSkinning.h"

#include "PictureLabel.h"
#include "ScreenPicture.h"
#include "SkinFilePath.h"
#include "SkinLimits.h"
#include "SkinFontKeys.h"
#include "SkinPictures.h"
#include "SkinSlider.h"
#include "SkinValues.h"
#include "TVqPngButton.h"

#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QMetaEnum>
#include <QPalette>
#include <QWidget>
#include <utility>

namespace pomble::skin {

namespace {

using K = TSkinKind;

unsigned bit(TSkinKind kind)
{
    return 1u << unsigned(kind);
}

unsigned kinds(std::initializer_list<TSkinKind> list)
{
    unsigned mask = 0;
    for (TSkinKind k : list)
        mask |= bit(k);
    return mask;
}

// Which kinds take which keys. Edit boxes drop Hint, plain labels FontBold and FontOrientation.
const QHash<QString, unsigned> &keyTable()
{
    static const QHash<QString, unsigned> table = [] {
        const unsigned all = kinds({K::Picture, K::Button, K::Slider, K::Label, K::StyledLabel, K::Edit, K::Combo,
                                    K::PictureCombo, K::ExtCombo, K::Bevel});
        const unsigned combos = kinds({K::Combo, K::PictureCombo, K::ExtCombo});
        const unsigned fontBasics = kinds({K::Button, K::Label, K::StyledLabel, K::Edit}) | combos;
        const unsigned fontStyle = kinds({K::Button, K::StyledLabel, K::Edit}) | combos;
        const unsigned button = bit(K::Button);
        const unsigned slider = bit(K::Slider);
        QHash<QString, unsigned> t;
        for (const char *key : {"Left", "Top", "Width", "Height"})
            t.insert(QLatin1String(key), all);
        t.insert(QStringLiteral("Hint"),
                 kinds({K::Button, K::Picture, K::Slider, K::Label, K::StyledLabel}) | combos);
        t.insert(QStringLiteral("Visible"), kinds({K::Button, K::Slider, K::Label, K::StyledLabel, K::Edit}) | combos);
        for (const char *key : {"Caption", "Transparent", "GlyphTransparent", "Border", "TextPos", "Flat", "GlyphUp",
                                "GlyphDown", "GlyphDisable", "GlyphOver"})
            t.insert(QLatin1String(key), button);
        t.insert(QStringLiteral("Image"), bit(K::Picture));
        for (const char *key : {"FontName", "FontSize", "FontPixelSize", "FontColor"})
            t.insert(QLatin1String(key), fontBasics);
        for (const char *key : {"FontBold", "FontItalic", "FontUnderline", "FontStrikeOut", "FontOrientation"})
            t.insert(QLatin1String(key), fontStyle);
        t.insert(QStringLiteral("Color"), bit(K::Edit) | combos);
        for (const char *key : {"Orientation", "ImageRuler", "ImageThumb"})
            t.insert(QLatin1String(key), slider);
        return t;
    }();
    return table;
}

QString notANumber(const TSkinKeyLine &line)
{
    return QCoreApplication::translate("SkinLoader", "wartość \"%1\" klucza \"%2\" nie jest liczbą całkowitą").arg(line.Value, line.Key);
}

QString unreadablePicture(const QString &path)
{
    return QCoreApplication::translate("SkinLoader", "nie można wczytać obrazka \"%1\"").arg(path);
}

QString tooLargePicture(const QString &path)
{
    return QCoreApplication::translate("SkinLoader", "obrazek \"%1\" jest większy niż %2 x %2 pikseli i został pominięty")
        .arg(path, QString::number(LargestSkinSide));
}

QString tooLargeComponent(const TSkinKeyLine &line)
{
    return QCoreApplication::translate("SkinLoader", "%1=%2 przekracza %3 pikseli i zostało pominięte")
        .arg(line.Key, line.Value, QString::number(LargestSkinSide));
}

void refuse(QString *refusal, const QString &why)
{
    if (refusal)
        *refusal = why;
}

// The file a picture line names, unless the line is passed over: named outside the skin's
// folder (quietly) or too large (refusal says so).
std::optional<QString> pictureFile(const QString &skinFolder, const QString &value, QString *refusal)
{
    const std::optional<QString> path = ResolveSkinFileInside(skinFolder, value);
    if (path && PictureTooLarge(*path)) {
        refuse(refusal, tooLargePicture(*path));
        return std::nullopt;
    }
    return path;
}

// A button state or slider bitmap, which must be readable: the fault when it is not. The
// picture stays null when the line is passed over.
std::optional<QString> readRequiredPicture(const QString &skinFolder, const QString &value, const char *format,
                                           QString *refusal, QImage &picture)
{
    const std::optional<QString> path = pictureFile(skinFolder, value, refusal);
    if (!path)
        return std::nullopt;
    picture = LoadPictureAs(*path, format);
    if (picture.isNull())
        return unreadablePicture(*path);
    return std::nullopt;
}

void setGeometryPart(QWidget *w, const QString &key, int v)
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

void setFontColour(QWidget *w, const QColor &colour)
{
    if (auto *button = qobject_cast<TVqPngButton *>(w)) {
        button->setFontColor(colour);
        return;
    }
    // Disabled text keeps the style's grey, as it did on the old platform.
    QPalette pal = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(g, QPalette::WindowText, colour);
        pal.setColor(g, QPalette::Text, colour);
        pal.setColor(g, QPalette::ButtonText, colour);
    }
    w->setPalette(pal);
}

void setBackgroundColour(QWidget *w, const QColor &colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, colour);
    pal.setColor(QPalette::Window, colour);
    pal.setColor(QPalette::Button, colour);
    w->setPalette(pal);
}

template<typename Enum>
QString enumName(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
}

template<typename Enum>
Enum enumValue(const QString &name)
{
    return Enum(QMetaEnum::fromType<Enum>().keyToValue(name.toLatin1().constData()));
}

std::optional<QString> applyButtonKey(TVqPngButton *b, const TSkinKeyLine &line, const QString &skinFolder,
                                      QString *refusal)
{
    const QString &key = line.Key;
    if (key == QLatin1String("Caption")) {
        b->setCaption(line.Value);
    } else if (key == QLatin1String("Transparent")) {
        b->setTransparent(ParseSwitch(line.Value));
    } else if (key == QLatin1String("GlyphTransparent")) {
        b->setGlyphTransparent(ParseSwitch(line.Value));
    } else if (key == QLatin1String("Border")) {
        b->setBorder(ParseSwitch(line.Value));
    } else if (key == QLatin1String("TextPos")) {
        const std::optional<int> code = ParseWholeNumber(line.Value);
        if (!code)
            return notANumber(line);
        if (const std::optional<QString> pos = TextPositionForCode(*code))
            b->setTextPosition(enumValue<TVqPngButton::TTextPos>(*pos));
    } else if (key == QLatin1String("Flat")) {
        const QString style = ButtonStyleAfterFlat(enumName(b->ButtonStyle()), line.Value);
        b->setButtonStyle(enumValue<TVqPngButton::TButtonStyle>(style));
    } else if (key.startsWith(QLatin1String("Glyph"))) {
        const std::optional<QString> path = pictureFile(skinFolder, line.Value, refusal);
        if (!path)
            return std::nullopt;
        // Only the header is read here; the picture when the button first shows that state,
        // so states never shown and windows never opened cost nothing.
        if (!CanReadPictureAs(*path, "png"))
            return unreadablePicture(*path);
        const TVqPngButton::TGlyphState state = key == QLatin1String("GlyphUp")       ? TVqPngButton::gsUp
                                                : key == QLatin1String("GlyphDown")    ? TVqPngButton::gsDown
                                                : key == QLatin1String("GlyphDisable") ? TVqPngButton::gsDisabled
                                                                                       : TVqPngButton::gsOver;
        b->setGlyphSource(state, [b, file = *path] {
            return ReadForScreen(file, b->devicePixelRatioF(), [](const QString &f) { return LoadPictureAs(f, "png"); });
        });
        b->update();
    }
    return std::nullopt;
}

std::optional<QString> applySliderKey(QWidget *w, const TSkinKeyLine &line, const QString &skinFolder,
                                      QString *refusal)
{
    auto *slider = dynamic_cast<SkinSlider *>(w);
    if (!slider)
        return std::nullopt;
    if (line.Key == QLatin1String("Orientation")) {
        slider->SetHorizontal(ParseOrientationHorizontal(line.Value));
        return std::nullopt;
    }
    QImage bitmap;
    if (std::optional<QString> fault = readRequiredPicture(skinFolder, line.Value, "bmp", refusal, bitmap))
        return fault;
    if (bitmap.isNull())
        return std::nullopt;
    // The bitmap lands in the direction the slider has right now.
    if (line.Key == QLatin1String("ImageRuler"))
        slider->SetRuler(slider->IsHorizontal(), bitmap);
    else
        slider->SetThumb(slider->IsHorizontal(), bitmap);
    w->update();
    return std::nullopt;
}

} // namespace

void BeginComponentSection(QWidget *component, TSkinKind kind)
{
    if (kind != TSkinKind::Button)
        return;
    if (auto *b = qobject_cast<TVqPngButton *>(component)) {
        b->setGlyphUp(QImage());
        b->setGlyphDown(QImage());
        b->setGlyphDisable(QImage());
        b->setGlyphOver(QImage());
    }
}

bool ComponentTakesKey(const QWidget *w, TSkinKind kind, const QString &key)
{
    const auto found = keyTable().constFind(key);
    if (found == keyTable().constEnd() || !(found.value() & bit(kind)))
        return false;
    // The score list is drawn by the game; its picture only matters to the skin creator.
    return key != QLatin1String("Image")
           || w->objectName().compare(QLatin1String("ImageScore"), Qt::CaseInsensitive) != 0;
}

std::optional<QString> ApplyComponentKey(QWidget *w, TSkinKind kind, const TSkinKeyLine &line,
                                         const QString &skinFolder, QString *refusal)
{
    if (!ComponentTakesKey(w, kind, line.Key))
        return std::nullopt;
    const QString &key = line.Key;

    if (key == QLatin1String("Left") || key == QLatin1String("Top") || key == QLatin1String("Width")
        || key == QLatin1String("Height")) {
        const std::optional<int> v = ParseWholeNumber(line.Value);
        if (!v)
            return notANumber(line);
        if ((key == QLatin1String("Width") || key == QLatin1String("Height")) && !FitsSkinLimit(*v)) {
            refuse(refusal, tooLargeComponent(line));
            return std::nullopt;
        }
        setGeometryPart(w, key, *v);
    } else if (key == QLatin1String("Hint")) {
        if (auto *b = qobject_cast<TVqPngButton *>(w))
            b->setHint(line.Value);
        else
            w->setToolTip(line.Value);
    } else if (key == QLatin1String("Visible")) {
        w->setVisible(ParseSwitch(line.Value));
    } else if (key == QLatin1String("Image")) {
        const std::optional<QString> path = pictureFile(skinFolder, line.Value, refusal);
        // A window's background is read when the window first shows it.
        if (auto *background = qobject_cast<PictureLabel *>(w)) {
            if (path && CanReadPictureByExtension(*path))
                background->setPictureSource([file = *path] { return QPixmap::fromImage(LoadPictureByExtension(file)); });
            return std::nullopt;
        }
        QImage picture = path ? LoadPictureByExtension(*path) : QImage();
        auto *label = qobject_cast<QLabel *>(w);
        // Moved in, the picture turns into the pixmap in place: no second window-sized copy.
        if (label && !picture.isNull())
            label->setPixmap(QPixmap::fromImage(std::move(picture)));
    } else if (key == QLatin1String("FontName")) {
        QFont f = w->font();
        f.setFamily(line.Value);
        w->setFont(f);
    } else if (key == QLatin1String("FontSize") || key == QLatin1String("FontPixelSize")) {
        const std::optional<int> v = ParseWholeNumber(line.Value);
        if (!v)
            return notANumber(line);
        // Qt has no font of zero or negative size; such a size leaves the font as it is.
        if (*v > 0) {
            QFont f = w->font();
            SetSkinFontSize(f, key, *v);
            w->setFont(f);
        }
    } else if (key == QLatin1String("FontColor")) {
        const std::optional<QColor> c = ParseSkinColour(line.Value);
        if (!c)
            return notANumber(line);
        setFontColour(w, *c);
    } else if (key == QLatin1String("FontBold") || IsFontStyleKey(key)) {
        QFont f = w->font();
        SetSkinFontStyle(f, key, ParseSwitch(line.Value));
        w->setFont(f);
    } else if (key == QLatin1String("FontOrientation")) {
        const std::optional<int> v = ParseWholeNumber(line.Value);
        if (!v)
            return notANumber(line);
        // Qt widgets cannot turn their text; the angle (tenths of a degree) is kept for whoever
        // draws the component, and for the skin creator to write back.
        w->setProperty("fontOrientation", *v);
    } else if (key == QLatin1String("Color")) {
        const std::optional<QColor> c = ParseSkinColour(line.Value);
        if (!c)
            return notANumber(line);
        setBackgroundColour(w, *c);
    } else if (kind == TSkinKind::Slider) {
        return applySliderKey(w, line, skinFolder, refusal);
    } else if (auto *b = qobject_cast<TVqPngButton *>(w)) {
        return applyButtonKey(b, line, skinFolder, refusal);
    }
    return std::nullopt;
}

} // namespace pomble::skin

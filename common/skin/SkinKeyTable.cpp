#include "SkinKeyTable.h"

#include "ScreenPicture.h"
#include "SkinComponent.h"
#include "SkinFontKeys.h"
#include "SkinPictures.h"
#include "SkinSlider.h"
#include "SkinValues.h"
#include "TVqPngButton.h"
#include "UndecodedPicture.h"

#include <QMetaEnum>
#include <QWidget>

namespace pomble::skin {

namespace {

using K = TSkinKind;
using V = TSkinValueKind;
using N = TSkinKeyNeeds;

constexpr unsigned bits(std::initializer_list<K> kinds)
{
    unsigned mask = 0;
    for (K k : kinds)
        mask |= SkinKindBit(k);
    return mask;
}

constexpr unsigned Combos = bits({K::Combo, K::PictureCombo, K::ExtCombo});
constexpr unsigned AllKinds =
    bits({K::Picture, K::Button, K::Slider, K::Label, K::StyledLabel, K::Edit, K::Bevel}) | Combos;
constexpr unsigned Button = SkinKindBit(K::Button);
constexpr unsigned Slider = SkinKindBit(K::Slider);
// Plain labels take the font's face, size and colour, not its style or angle.
constexpr unsigned FontBasics = bits({K::Button, K::Label, K::StyledLabel, K::Edit}) | Combos;
constexpr unsigned FontStyle = bits({K::Button, K::StyledLabel, K::Edit}) | Combos;

QString sw(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
std::optional<TSkinWritten> written(const QString &value) { return TSkinWritten{value, std::nullopt}; }
std::optional<TSkinWritten> number(int value) { return written(QString::number(value)); }
std::optional<TSkinWritten> colour(const QColor &c) { return number(SkinColourValue(c)); }

TVqPngButton *button(QWidget *w) { return static_cast<TVqPngButton *>(w); }
const TVqPngButton *button(const QWidget *w) { return static_cast<const TVqPngButton *>(w); }
SkinSlider *slider(QWidget *w) { return dynamic_cast<SkinSlider *>(w); }

template <typename Enum>
QString enumName(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
}

template <typename Enum>
Enum enumValue(const QString &name)
{
    return Enum(QMetaEnum::fromType<Enum>().keyToValue(name.toLatin1().constData()));
}

// Qt has no font of zero or negative size; such a size leaves the font as it is.
void setFontSize(QWidget *w, const char *key, int size)
{
    if (size <= 0)
        return;
    QFont f = w->font();
    SetSkinFontSize(f, QLatin1String(key), size);
    w->setFont(f);
}

void setFontStyle(QWidget *w, const char *key, bool on)
{
    QFont f = w->font();
    SetSkinFontStyle(f, QLatin1String(key), on);
    w->setFont(f);
}

std::optional<TSkinWritten> fontStyle(const QWidget *w, const char *key)
{
    for (const TSkinFontKey &k : FontStyleKeys(w->font()))
        if (qstrcmp(k.Key, key) == 0)
            return written(k.Value);
    return std::nullopt;
}

std::optional<TSkinWritten> fontSize(const QWidget *w, const char *key)
{
    for (const TSkinFontKey &k : FontSizeKeys(w->font()))
        if (qstrcmp(k.Key, key) == 0)
            return written(k.Value);
    return std::nullopt;
}

// The game reads a state's picture when the button first shows it, as the screen wants it;
// the skin creator at once, as it will save it.
void setGlyph(QWidget *w, const char *key, TVqPngButton::TGlyphState state, const TSkinValue &v)
{
    if (v.Side == TSkinSide::Creator) {
        w->setProperty(key, LoadPictureAs(v.Path, "png"));
    } else {
        auto *b = button(w);
        b->setGlyphSource(state, [b, file = v.Path, fault = v.Undecodable] {
            QImage picture = pomble::ReadForScreen(file, b->devicePixelRatioF(),
                                                   [](const QString &f) { return LoadPictureAs(f, "png"); });
            if (picture.isNull())
                ReportUndecodedPicture(file, fault);
            return picture;
        });
    }
    w->update();
}

std::optional<TSkinWritten> glyph(const QWidget *w, const char *key)
{
    const QImage picture = w->property(key).value<QImage>();
    if (picture.isNull())
        return std::nullopt;
    return TSkinWritten{w->objectName() + QLatin1Char('_') + QLatin1String(key) + QStringLiteral(".png"),
                        picture};
}

// The bitmap lands in the direction the slider has right now; the writer saves the pair of
// the slider's present direction.
std::optional<TSkinWritten> sliderBitmap(const QWidget *w, const char *key, const char *horizontal,
                                         const char *vertical)
{
    const char *property = w->property("Horizontal").toBool() ? horizontal : vertical;
    return TSkinWritten{w->objectName() + QLatin1Char('_') + QLatin1String(key) + QStringLiteral(".bmp"),
                        w->property(property).value<QImage>(), "bmp"};
}

// clang-format off
#define GLYPH(NAME, STATE)                                                                                           \
    {NAME, V::ButtonState, Button, 0, N::PngButton, NAME, nullptr,                                                   \
     [](QWidget *w, const TSkinValue &v) { setGlyph(w, NAME, TVqPngButton::STATE, v); },                             \
     [](const QWidget *w) { return glyph(w, NAME); }}
#define FONTSTYLE(NAME)                                                                                              \
    {NAME, V::Switch, FontStyle, 0, N::Widget, "font", nullptr,                                                      \
     [](QWidget *w, const TSkinValue &v) { setFontStyle(w, NAME, v.On); },                                           \
     [](const QWidget *w) { return fontStyle(w, NAME); }}
#define FONTSIZE(NAME)                                                                                               \
    {NAME, V::WholeNumber, FontBasics, 0, N::Widget, "font", nullptr,                                                \
     [](QWidget *w, const TSkinValue &v) { setFontSize(w, NAME, v.Number); },                                        \
     [](const QWidget *w) { return fontSize(w, NAME); }}
#define BUTTONSWITCH(NAME, GET, SET)                                                                                 \
    {NAME, V::Switch, Button, 0, N::PngButton, NAME, nullptr,                                                        \
     [](QWidget *w, const TSkinValue &v) { button(w)->SET(v.On); },                                                  \
     [](const QWidget *w) { return written(sw(button(w)->GET())); }}

const TSkinKey Keys[] = {
    {"Left", V::WholeNumber, AllKinds, 0, N::Widget, "geometry", nullptr,
     [](QWidget *w, const TSkinValue &v) { w->move(v.Number, w->y()); },
     [](const QWidget *w) { return number(w->x()); }},
    {"Top", V::WholeNumber, AllKinds, 0, N::Widget, "geometry", nullptr,
     [](QWidget *w, const TSkinValue &v) { w->move(w->x(), v.Number); },
     [](const QWidget *w) { return number(w->y()); }},
    {"Width", V::Size, AllKinds, 0, N::Widget, "geometry", nullptr,
     [](QWidget *w, const TSkinValue &v) { w->resize(v.Number, w->height()); },
     [](const QWidget *w) { return number(w->width()); }},
    {"Height", V::Size, AllKinds, 0, N::Widget, "geometry", nullptr,
     [](QWidget *w, const TSkinValue &v) { w->resize(w->width(), v.Number); },
     [](const QWidget *w) { return number(w->height()); }},
    // The game has never shown an edit box's hint; the creator keeps it for the round trip.
    {"Hint", V::LinesOfText, AllKinds & ~bits({K::Edit, K::Bevel}), SkinKindBit(K::Edit), N::Widget, "toolTip", "Hint",
     [](QWidget *w, const TSkinValue &v) { SetSkinHint(w, v.Text); },
     [](const QWidget *w) { return written(SkinHint(w)); }},
    {"Visible", V::Switch, AllKinds & ~bits({K::Picture, K::Bevel}), 0, N::Widget, "hidden", nullptr,
     [](QWidget *w, const TSkinValue &v) { w->setVisible(v.On); },
     [](const QWidget *w) { return written(sw(SkinVisible(w))); }},
    {"Caption", V::LinesOfText, Button, 0, N::PngButton, "Caption", nullptr,
     [](QWidget *w, const TSkinValue &v) { button(w)->setCaption(v.Text); },
     [](const QWidget *w) { return written(button(w)->Caption()); }},
    BUTTONSWITCH("Transparent", Transparent, setTransparent),
    BUTTONSWITCH("GlyphTransparent", GlyphTransparent, setGlyphTransparent),
    BUTTONSWITCH("Border", Border, setBorder),
    // A code outside the table leaves the caption where it is.
    {"TextPos", V::WholeNumber, Button, 0, N::PngButton, "TextPosition", nullptr,
     [](QWidget *w, const TSkinValue &v) {
         if (const std::optional<QString> pos = TextPositionForCode(v.Number))
             button(w)->setTextPosition(enumValue<TVqPngButton::TTextPos>(*pos));
     },
     [](const QWidget *w) { return number(CodeForTextPosition(enumName(button(w)->TextPosition()))); }},
    {"Flat", V::Text, Button, 0, N::PngButton, "ButtonStyle", nullptr,
     [](QWidget *w, const TSkinValue &v) {
         const QString style = ButtonStyleAfterFlat(enumName(button(w)->ButtonStyle()), v.Text);
         button(w)->setButtonStyle(enumValue<TVqPngButton::TButtonStyle>(style));
     },
     [](const QWidget *w) { return written(FlatValueForButtonStyle(enumName(button(w)->ButtonStyle()))); }},
    GLYPH("GlyphUp", gsUp),
    GLYPH("GlyphDown", gsDown),
    GLYPH("GlyphDisable", gsDisabled),
    GLYPH("GlyphOver", gsOver),
    {"Image", V::Picture, SkinKindBit(K::Picture), 0, N::Widget, "pixmap", nullptr,
     [](QWidget *w, const TSkinValue &v) { SetSkinPictureFile(w, v.Path); },
     [](const QWidget *w) {
         const QImage picture = SkinPicture(w);
         return std::optional<TSkinWritten>(TSkinWritten{
             w->objectName() + QStringLiteral(".png"), picture.isNull() ? std::nullopt : std::optional(picture)});
     }},
    {"FontName", V::Text, FontBasics, 0, N::Widget, "font", nullptr,
     [](QWidget *w, const TSkinValue &v) {
         QFont f = w->font();
         f.setFamily(v.Text);
         w->setFont(f);
     },
     [](const QWidget *w) { return written(w->font().family()); }},
    FONTSIZE("FontSize"),
    FONTSIZE("FontPixelSize"),
    {"FontColor", V::Colour, FontBasics, 0, N::Widget, "palette", "FontColor",
     [](QWidget *w, const TSkinValue &v) { SetSkinFontColour(w, v.Colour); },
     [](const QWidget *w) { return colour(SkinFontColour(w)); }},
    // FontBold sets the weight and clears the other styles; the style keys follow it.
    FONTSTYLE("FontBold"),
    FONTSTYLE("FontItalic"),
    FONTSTYLE("FontUnderline"),
    FONTSTYLE("FontStrikeOut"),
    {"FontOrientation", V::WholeNumber, FontStyle, 0, N::Widget, "fontOrientation", nullptr,
     [](QWidget *w, const TSkinValue &v) { SetSkinFontOrientation(w, v.Number); },
     [](const QWidget *w) { return number(SkinFontOrientation(w)); }},
    {"Color", V::Colour, SkinKindBit(K::Edit) | Combos, 0, N::Widget, "palette", nullptr,
     [](QWidget *w, const TSkinValue &v) { SetSkinBackgroundColour(w, v.Colour); },
     [](const QWidget *w) { return colour(SkinBackgroundColour(w)); }},
    {"Orientation", V::Text, Slider, 0, N::Slider, nullptr, nullptr,
     [](QWidget *w, const TSkinValue &v) { slider(w)->SetHorizontal(ParseOrientationHorizontal(v.Text)); },
     [](const QWidget *w) { return written(sw(w->property("Horizontal").toBool())); }},
    {"ImageRuler", V::SliderBitmap, Slider, 0, N::Slider, nullptr, nullptr,
     [](QWidget *w, const TSkinValue &v) {
         slider(w)->SetRuler(slider(w)->IsHorizontal(), v.Picture);
         w->update();
     },
     [](const QWidget *w) { return sliderBitmap(w, "ImageRuler", "ImageHRuler", "ImageVRuler"); }},
    {"ImageThumb", V::SliderBitmap, Slider, 0, N::Slider, nullptr, nullptr,
     [](QWidget *w, const TSkinValue &v) {
         slider(w)->SetThumb(slider(w)->IsHorizontal(), v.Picture);
         w->update();
     },
     [](const QWidget *w) { return sliderBitmap(w, "ImageThumb", "ImageHThumb", "ImageVThumb"); }},
};

#undef GLYPH
#undef FONTSTYLE
#undef FONTSIZE
#undef BUTTONSWITCH

// Which keys a writer puts down for each kind, in order.
const char *const ButtonWritten[] = {"Left", "Top", "Width", "Height", "Caption", "Visible", "Transparent", "Border",
                                     "GlyphTransparent", "FontName", "FontSize", "FontPixelSize", "FontColor",
                                     "FontOrientation", "FontBold", "FontItalic", "FontUnderline", "FontStrikeOut",
                                     "Hint", "TextPos", "Flat", "GlyphUp", "GlyphDown", "GlyphDisable", "GlyphOver"};
const char *const SliderWritten[] = {"Orientation", "Left", "Top", "Width", "Height", "Visible", "Hint",
                                     "ImageRuler", "ImageThumb"};
const char *const LabelWritten[] = {"Left", "Top", "Width", "Height", "Visible", "Hint", "FontName", "FontColor",
                                    "FontSize", "FontPixelSize", "FontOrientation", "FontBold", "FontItalic",
                                    "FontUnderline", "FontStrikeOut"};
const char *const ListWritten[] = {"Left", "Top", "Width", "Height", "Visible", "Hint", "Color", "FontName",
                                   "FontColor", "FontSize", "FontPixelSize", "FontOrientation", "FontBold",
                                   "FontItalic", "FontUnderline", "FontStrikeOut"};
const char *const PictureWritten[] = {"Left", "Top", "Width", "Height", "Hint", "Image"};
// clang-format on

template <size_t Size>
QList<const TSkinKey *> rows(const char *const (&names)[Size])
{
    QList<const TSkinKey *> list;
    for (const char *name : names)
        list << FindSkinKey(QLatin1String(name));
    return list;
}

} // namespace

const TSkinKey *FindSkinKey(const QString &key)
{
    for (const TSkinKey &k : Keys)
        if (key == QLatin1String(k.Name))
            return &k;
    return nullptr;
}

const TSkinKey *SkinKeyFor(TSkinSide side, const QWidget *component, TSkinKind kind, const QString &key)
{
    const TSkinKey *row = FindSkinKey(key);
    if (!row || !component)
        return nullptr;
    const unsigned kinds = row->Kinds | (side == TSkinSide::Creator ? row->CreatorAlso : 0);
    if (!(kinds & SkinKindBit(kind)) || !SkinKeyReaches(*row, component))
        return nullptr;
    if (side == TSkinSide::Game && row->Value == V::Picture &&
        component->objectName().compare(QLatin1String("ImageScore"), Qt::CaseInsensitive) == 0)
        return nullptr;
    return row;
}

bool SkinKeyReaches(const TSkinKey &key, const QWidget *w)
{
    switch (key.Needs) {
    case N::Widget: return true;
    case N::PngButton: return qobject_cast<const TVqPngButton *>(w) != nullptr;
    case N::Slider: return dynamic_cast<const SkinSlider *>(w) != nullptr;
    }
    return false;
}

bool NamesAFile(const TSkinKey &key)
{
    return key.Value == V::ButtonState || key.Value == V::SliderBitmap || key.Value == V::Picture;
}

bool SideHoldsKind(TSkinSide side, TSkinKind kind)
{
    return kind != TSkinKind::None && !(side == TSkinSide::Creator && kind == TSkinKind::ExtCombo);
}

QList<const TSkinKey *> SkinKeysWritten(TSkinKind kind)
{
    switch (kind) {
    case K::Button: return rows(ButtonWritten);
    case K::Slider: return rows(SliderWritten);
    case K::Label:
    case K::StyledLabel: return rows(LabelWritten);
    case K::Edit:
    case K::Combo:
    case K::PictureCombo: return rows(ListWritten);
    case K::Picture: return rows(PictureWritten);
    default: return {}; // the board frame travels in "[Board]"; the country list is never written
    }
}

} // namespace pomble::skin

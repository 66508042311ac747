#include "DesignLook.h"

#include "PictureLabel.h"
#include "TVqPngButton.h"

#include <QLabel>

namespace pomble::skin {

namespace {

const char *const GlyphProperties[] = {"GlyphUp", "GlyphDown", "GlyphDisable", "GlyphOver"};

// The button state a glyph property shows; gsNone for another aspect.
TVqPngButton::TGlyphState glyphState(const QString &aspect)
{
    const TVqPngButton::TGlyphState states[] = {TVqPngButton::gsUp, TVqPngButton::gsDown, TVqPngButton::gsDisabled,
                                                TVqPngButton::gsOver};
    for (int i = 0; i < 4; ++i)
        if (aspect == QLatin1String(GlyphProperties[i]))
            return states[i];
    return TVqPngButton::gsNone;
}

// Which aspect a key changes; empty for keys the game does not apply.
QString aspectOf(QWidget *component, const QString &key)
{
    const bool button = qobject_cast<TVqPngButton *>(component) != nullptr;
    if (key == QLatin1String("Left") || key == QLatin1String("Top") || key == QLatin1String("Width")
        || key == QLatin1String("Height"))
        return QStringLiteral("geometry");
    if (key == QLatin1String("Visible"))
        return QStringLiteral("hidden");
    if (key == QLatin1String("Hint"))
        return button ? QStringLiteral("Hint") : QStringLiteral("toolTip");
    if (key == QLatin1String("Image"))
        return QStringLiteral("pixmap");
    if (key == QLatin1String("FontOrientation"))
        return QStringLiteral("fontOrientation");
    if (key == QLatin1String("FontColor"))
        return button ? QStringLiteral("FontColor") : QStringLiteral("palette");
    if (key == QLatin1String("Color"))
        return QStringLiteral("palette");
    if (key.startsWith(QLatin1String("Font")))
        return QStringLiteral("font");
    if (!button)
        return {};
    if (key == QLatin1String("TextPos"))
        return QStringLiteral("TextPosition");
    if (key == QLatin1String("Flat"))
        return QStringLiteral("ButtonStyle");
    for (const char *property : {"Caption", "Transparent", "GlyphTransparent", "Border"})
        if (key == QLatin1String(property))
            return key;
    return {};
}

QVariant read(QWidget *w, const QString &aspect)
{
    if (aspect == QLatin1String("geometry"))
        return w->geometry();
    if (aspect == QLatin1String("hidden"))
        return w->isHidden();
    if (aspect == QLatin1String("toolTip"))
        return w->toolTip();
    if (aspect == QLatin1String("font"))
        return w->font();
    if (aspect == QLatin1String("palette"))
        return w->palette();
    // Pictures not read yet are remembered as their sources: remembering reads no file.
    if (aspect == QLatin1String("pixmap")) {
        if (auto *picture = qobject_cast<PictureLabel *>(w))
            return QVariant::fromValue(picture->currentSource());
        auto *label = qobject_cast<QLabel *>(w);
        return label ? QVariant(label->pixmap()) : QVariant();
    }
    if (auto *button = qobject_cast<TVqPngButton *>(w); button && glyphState(aspect) != TVqPngButton::gsNone)
        return QVariant::fromValue(button->glyphSource(glyphState(aspect)));
    return w->property(aspect.toLatin1().constData());
}

void write(QWidget *w, const QString &aspect, const QVariant &value)
{
    if (aspect == QLatin1String("geometry"))
        w->setGeometry(value.toRect());
    else if (aspect == QLatin1String("hidden"))
        w->setHidden(value.toBool());
    else if (aspect == QLatin1String("toolTip"))
        w->setToolTip(value.toString());
    else if (aspect == QLatin1String("font"))
        w->setFont(value.value<QFont>());
    else if (aspect == QLatin1String("palette"))
        w->setPalette(value.value<QPalette>());
    else if (aspect == QLatin1String("pixmap")) {
        if (auto *picture = qobject_cast<PictureLabel *>(w)) {
            picture->setPixmap(QPixmap());
            picture->setPictureSource(value.value<PictureLabel::PictureSource>());
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            label->setPixmap(value.value<QPixmap>());
        }
    } else if (auto *button = qobject_cast<TVqPngButton *>(w); button && glyphState(aspect) != TVqPngButton::gsNone)
        button->setGlyphSource(glyphState(aspect), value.value<TVqPngButton::GlyphSource>());
    else
        w->setProperty(aspect.toLatin1().constData(), value);
    w->update();
}

} // namespace

void TDesignLook::rememberAspect(QWidget *component, const QString &aspect)
{
    const QPair<QWidget *, QString> at{component, aspect};
    const auto found = design_.constFind(at);
    // A component that took the place of a destroyed one starts a record of its own.
    if (found == design_.constEnd() || found.value().first.isNull())
        design_.insert(at, {QPointer<QWidget>(component), read(component, aspect)});
}

void TDesignLook::Remember(QWidget *component, const QString &key)
{
    if (!component)
        return;
    if (key.startsWith(QLatin1String("Glyph")) && key != QLatin1String("GlyphTransparent")) {
        RememberGlyphs(component);
        return;
    }
    const QString aspect = aspectOf(component, key);
    if (!aspect.isEmpty())
        rememberAspect(component, aspect);
}

void TDesignLook::RememberGlyphs(QWidget *button)
{
    if (!qobject_cast<TVqPngButton *>(button))
        return;
    for (const char *glyph : GlyphProperties)
        rememberAspect(button, QLatin1String(glyph));
}

void TDesignLook::Restore() const
{
    for (auto it = design_.constBegin(); it != design_.constEnd(); ++it) {
        if (QWidget *w = it.value().first.data())
            write(w, it.key().second, it.value().second);
    }
}

} // namespace pomble::skin

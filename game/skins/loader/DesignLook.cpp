#include "DesignLook.h"

#include "PictureLabel.h"
#include "TVqPngButton.h"

#include <QLabel>

namespace pomble::skin {

namespace {

// The button state a glyph property shows; gsNone for another aspect.
TVqPngButton::TGlyphState glyphState(const QString &aspect)
{
    const TVqPngButton::TGlyphState states[] = {TVqPngButton::gsUp, TVqPngButton::gsDown,
                                                TVqPngButton::gsDisabled, TVqPngButton::gsOver};
    for (int i = 0; i < 4; ++i)
        if (aspect == QLatin1String(ButtonStateKeys[i]))
            return states[i];
    return TVqPngButton::gsNone;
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
    } else if (auto *button = qobject_cast<TVqPngButton *>(w);
               button && glyphState(aspect) != TVqPngButton::gsNone)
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

void TDesignLook::Remember(QWidget *component, const TSkinKey &key)
{
    if (!component)
        return;
    if (key.Value == TSkinValueKind::ButtonState) {
        RememberGlyphs(component);
        return;
    }
    const bool button = qobject_cast<TVqPngButton *>(component) != nullptr;
    const char *aspect = button && key.ButtonAspect ? key.ButtonAspect : key.Aspect;
    if (aspect)
        rememberAspect(component, QLatin1String(aspect));
}

void TDesignLook::RememberGlyphs(QWidget *button)
{
    if (!qobject_cast<TVqPngButton *>(button))
        return;
    for (const char *glyph : ButtonStateKeys)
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

#include "SkinKind.h"

#include "TVqPngButton.h"

#include <QVariant>
#include <QWidget>

namespace pomble::skin {

TSkinKind SkinKindOf(const QWidget *widget)
{
    if (!widget)
        return TSkinKind::None;
    if (qobject_cast<const TVqPngButton *>(widget))
        return TSkinKind::Button;
    const QString kind = widget->property("skinKind").toString();
    if (kind == QLatin1String("picture")) {
        if (widget->objectName().compare(QLatin1String("ImageBoard"), Qt::CaseInsensitive) == 0)
            return TSkinKind::None;
        return TSkinKind::Picture;
    }
    static const struct {
        const char *name;
        TSkinKind kind;
    } kinds[] = {
        {"button", TSkinKind::Button},
        {"slider", TSkinKind::Slider},
        {"label", TSkinKind::Label},
        {"styledLabel", TSkinKind::StyledLabel},
        {"edit", TSkinKind::Edit},
        {"combo", TSkinKind::Combo},
        {"pictureCombo", TSkinKind::PictureCombo},
        {"extCombo", TSkinKind::ExtCombo},
        {"bevel", TSkinKind::Bevel},
    };
    for (const auto &k : kinds) {
        if (kind == QLatin1String(k.name))
            return k.kind;
    }
    return TSkinKind::None;
}

QWidget *FindSkinComponent(const QWidget *window, const QString &name)
{
    if (!window || name.isEmpty())
        return nullptr;
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return w;
    }
    return nullptr;
}

} // namespace pomble::skin

#include "ComponentKinds.h"

#include "TVqPngButton.h"

#include <QVariant>
#include <QWidget>

TCompKind CompKindOf(const QWidget *widget)
{
    if (!widget)
        return TCompKind::None;
    if (qobject_cast<const TVqPngButton *>(widget))
        return TCompKind::Button;
    static const struct
    {
        const char *name;
        TCompKind kind;
    } kinds[] = {
        {"picture", TCompKind::Picture}, {"button", TCompKind::Button},   {"slider", TCompKind::Slider},
        {"label", TCompKind::Label},     {"styledLabel", TCompKind::StyledLabel}, {"edit", TCompKind::Edit},
        {"combo", TCompKind::Combo},     {"pictureCombo", TCompKind::PictureCombo},
        {"extCombo", TCompKind::ExtCombo}, {"bevel", TCompKind::Bevel},
    };
    const QString kind = widget->property("skinKind").toString();
    for (const auto &k : kinds) {
        if (kind != QLatin1String(k.name))
            continue;
        if (k.kind == TCompKind::Picture
            && widget->objectName().compare(QLatin1String("ImageBoard"), Qt::CaseInsensitive) == 0)
            return TCompKind::None;
        return k.kind;
    }
    return TCompKind::None;
}

QWidget *FindComponent(const QWidget *root, const QString &name)
{
    if (!root || name.isEmpty())
        return nullptr;
    const QList<QWidget *> all = root->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return w;
    }
    return nullptr;
}

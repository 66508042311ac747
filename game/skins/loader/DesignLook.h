#pragma once
// The game's own look of whatever skins change: each aspect of a component (its bounds, font,
// pictures...) as it was before a skin changed it first, so that a skin can start again from
// the look the game has before any skin.

#include "SkinKeyTable.h"

#include <QHash>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace pomble::skin {

class TDesignLook {
public:
    // Before a key line of component's section is applied; the first time only.
    void Remember(QWidget *component, const TSkinKey &key);
    // Before a button's section empties its four state pictures.
    void RememberGlyphs(QWidget *button);
    // Puts back every aspect remembered, in every window; components gone since are skipped.
    void Restore() const;

private:
    void rememberAspect(QWidget *component, const QString &aspect);

    // component, aspect ("geometry", "hidden", "font", "palette", "toolTip", "pixmap",
    // "fontOrientation" or a button property) -> value before the first skin changed it
    QHash<QPair<QWidget *, QString>, QPair<QPointer<QWidget>, QVariant>> design_;
};

} // namespace pomble::skin

#pragma once
// Which components a skin can reach and how it treats each of them.
//
// A widget tells its kind by the dynamic property "skinKind": "picture" (a QLabel), "button",
// "slider", "label", "styledLabel", "edit", "combo", "pictureCombo", "extCombo" or "bevel".
// Every TVqPngButton is a button without it. A widget without a known kind, and a picture named
// "ImageBoard", is not skinnable.

#include <QString>

class QWidget;

namespace pomble::skin {

enum class TSkinKind {
    None,
    Picture,
    Button,
    Slider,
    Label,
    StyledLabel,
    Edit,
    Combo,
    PictureCombo,
    ExtCombo,
    Bevel,
};

TSkinKind SkinKindOf(const QWidget *widget);

// The first descendant of window whose objectName equals name without regard to case; none
// for an empty name.
QWidget *FindSkinComponent(const QWidget *window, const QString &name);

} // namespace pomble::skin

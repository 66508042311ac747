#pragma once
// Which components of the replica pages a skin reaches, and of which kind each is. A widget
// tells its kind by the dynamic property "skinKind", as on the game's windows; every
// TVqPngButton is a skin button.

#include <QString>

class QWidget;

enum class TCompKind { None, Picture, Button, Slider, Label, StyledLabel, Edit, Combo, PictureCombo, ExtCombo, Bevel };

// The picture "ImageBoard" (the board preview) has no kind: nothing reads or writes it.
TCompKind CompKindOf(const QWidget *widget);

// The first widget below root named name, without regard to case; none for an empty name.
QWidget *FindComponent(const QWidget *root, const QString &name);

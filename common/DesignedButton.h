#pragma once
// A picture button in the windows' designed look: its four pictures read from
// "<glyphPrefix>_Glyph{Up,Down,Disable,Over}.png", no platform edge around them (the pictures
// carry the pressed look), the caption on the picture in "Times New Roman" 16 px bold italic blue.

#include <QRect>
#include <QString>

class QFont;
class QWidget;

namespace pomble {

class TVqPngButton;

QFont designedCaptionFont();

TVqPngButton *makeDesignedButton(QWidget *parent, const QString &name, const QString &glyphPrefix,
                                 QRect geometry, const QString &caption = {}, const QString &hint = {});

} // namespace pomble

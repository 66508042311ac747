#pragma once
// How a skin reads and sets the aspects of a component that are not plain widget state, the
// same on the game's windows and on the skin creator's replicas of them.

#include <QColor>
#include <QImage>
#include <QString>

class QWidget;

namespace pomble::skin {

// Not hidden on purpose; a component on a window not yet shown still counts as visible.
bool SkinVisible(const QWidget *w);

// A picture button's Hint, any other component's tooltip.
QString SkinHint(const QWidget *w);
void SetSkinHint(QWidget *w, const QString &hint);

// A picture button's FontColor; otherwise the palette's text roles (disabled text keeps the
// style's grey, as it did on the old platform).
QColor SkinFontColour(const QWidget *w);
void SetSkinFontColour(QWidget *w, const QColor &colour);

// The palette's base, window and button roles.
QColor SkinBackgroundColour(const QWidget *w);
void SetSkinBackgroundColour(QWidget *w, const QColor &colour);

// Qt widgets cannot turn their text: the angle (tenths of a degree) is kept in the dynamic
// property "fontOrientation" for whoever draws the component and for a writer.
int SkinFontOrientation(const QWidget *w);
void SetSkinFontOrientation(QWidget *w, int tenthsOfDegree);

// A picture component's picture: its "Picture" property when it has one, else the label's
// pixmap.
QImage SkinPicture(const QWidget *w);
// Sets the picture of file (readable by its extension) on a picture component. A window's
// picture label reads it when the window first shows it; a replica with a "Picture" property
// and a plain label at once. A picture that cannot be read after all leaves the one there was.
void SetSkinPictureFile(QWidget *w, const QString &file);

} // namespace pomble::skin

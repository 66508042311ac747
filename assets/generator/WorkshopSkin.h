#pragma once
// The shipped skin "Warsztat": the day look with the board editor and the saved-game buttons
// on a workbench, and tabs beside the board that lay a line across a row.

#include <QImage>
#include <QString>

namespace pomble {

namespace gen {

// The main window's background of the workshop, 1024 x 768, in Polish or English.
QImage workshopMainBackground(bool english = false);

// The background, the button pictures (at 100 % and 200 %), the preview "SkinScreenShot.png"
// and "skin.all" into skinDir; false on any failure.
bool writeWorkshopSkin(const QString &skinDir);

} // namespace gen

} // namespace pomble

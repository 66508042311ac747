#pragma once
// Pictures of the main, player and settings windows as the game will show them, composed from
// the generated files, for looking at the assets together. Not part of the resources.
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <array>

namespace pomble {

namespace gen {

// Where one look's pictures lie: each folder holds its window's background and
// "<Name>_Glyph<State>.png" of its buttons.
struct PreviewFolders {
    QString main, user, settings;
    QString skinName; // as the settings window's skin list shows it
};

// The glossy ball set's nine cells, each masked by its key colour, as the board draws them.
std::array<QPixmap, 9> keyedBalls();

// The main window with a board in play, 1024 x 768, on `desktop` outside its shape; in English
// with the folder's "ImageBgn.en.png" and the captions as an English player sees them.
QImage mainWindowPicture(const QString &folder, const QColor &desktop, bool english = false);

// The three windows into previewPath and its "-user" and "-settings" siblings.
bool writeWindowPreviews(const PreviewFolders &folders, const QString &previewPath);
// The day look's three windows and a contact sheet of every picture ("-sheet").
bool writePreview(const QString &outDir, const QString &previewPath);

} // namespace gen

} // namespace pomble

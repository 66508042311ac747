#pragma once
// The preview a saved skin carries ("SkinScreenShot.png", which the game's settings window
// shows): the creator's copy of the main window as it stands, made small.

#include <QImage>

class QWidget;

namespace pomble {

constexpr int SkinPreviewWidth = 205;
constexpr int SkinPreviewHeight = 155;

// The main page drawn as the game would show it (what only the creator shows, such as the
// hidden pictures and the board area's frame, left out), with see-through corners where the
// window's background has them, scaled to the preview's size.
QImage SkinPreviewPicture(QWidget &mainPage);

} // namespace pomble

#pragma once
// The skins shipped with the game: "Nocna", its windows painted as an evening, and "Dzienna",
// the built-in look as a skin, so that after another skin the player can always return to it.
#include "Look.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

namespace pomble {

namespace gen {

// A colour as "skin.all" writes it: red + 256 green + 65536 blue.
int skinColourValue(const QColor &colour);

// The lines as "skin.all" holds them: Windows-1250 bytes, CR LF after every line. Empty when
// a line has a character that code page lacks.
QByteArray skinFileBytes(const QStringList &lines);
// A button's four picture lines, "GlyphUp=<button>_GlyphUp.png" and so on.
void addGlyphLines(QStringList &lines, const QString &button);
// The preview "SkinScreenShot.png" and its English "SkinScreenShot.en.png": the main window,
// painted in either language, made small.
bool writeSkinScreenShots(const QString &skinDir, const std::function<QImage(bool english)> &mainWindow);

// The backgrounds, the button pictures, the preview "SkinScreenShot.png" and "skin.all" into
// skinDir; false on any failure.
bool writeNightSkin(const QString &skinDir);
bool writeDaySkin(const QString &skinDir);
// congratulation: the skin's message 1; empty keeps the built-in message.
bool writeShippedSkin(const QString &skinDir, Look look, const QColor &labelInk,
                      const QString &congratulation);

} // namespace gen

} // namespace pomble

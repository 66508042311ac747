#pragma once
// The two picture dialogs of the inspector, "ImageDialogBmp" and "ImageDialogPng". They go
// through a replaceable chooser, so tests answer them without a dialog on screen.

#include <QString>

#include <functional>

class QWidget;

namespace pomble {

namespace PictureFileDialogs {

inline const QString BmpFilter = QStringLiteral("Bitmaps (*.bmp)");
inline const QString PngFilter = QStringLiteral("Png File (*.png)");

// The chosen file, or the empty text when the dialog was closed without a choice.
using Chooser = std::function<QString(QWidget *parent, const QString &filter)>;

QString choose(QWidget *parent, const QString &filter);
// An empty chooser restores the real file dialog.
void setChooser(Chooser chooser);

} // namespace PictureFileDialogs

} // namespace pomble

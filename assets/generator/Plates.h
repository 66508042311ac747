#pragma once
// The button plates: one plate design in every size, tokens and round icon buttons,
// each in the four states a skin button shows.
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class QPainter;

namespace pomble {

namespace gen {

enum class PlateState { Up, Down, Over, Disable };
enum class PlateTone { Cream, Sky };
enum class Icon { Minimise, FullScreen, Close };

// The plate body inside `r`; `r` is the body itself, shadow and glow fall outside it.
void paintPlate(QPainter &p, const QRectF &r, PlateTone tone, PlateState state);
// A recessed light field, for labels that sit on the background.
void paintField(QPainter &p, const QRectF &r, double radius);
// A gold frame line around `r`, as used around panels.
void paintGoldFrame(QPainter &p, const QRectF &r, double radius, double width);

// Pale and grey, as a disabled control looks; works on premultiplied ARGB.
void fadeToDisabled(QImage &image);

QImage plateImage(QSize size, PlateTone tone, PlateState state);
// The body rectangle plateImage() paints into, and its corner radius.
QRectF plateBody(QSize size);
double plateRadius(const QRectF &body);
// The plate of `state` with a symbol painted on its body; the disabled picture fades the symbol too.
QImage plateWithSymbol(QSize size, PlateTone tone, PlateState state,
                       const std::function<void(QPainter &, const QRectF &body)> &paintSymbol);
QImage tokenImage(QSize size, int dots, PlateState state);
QImage iconImage(QSize size, Icon icon, PlateState state);

// Writes the four pictures <pathPrefix>_Glyph{Up,Down,Over,Disable}.png.
bool writeButtonStates(const QString &pathPrefix, const std::function<QImage(PlateState)> &paint);

// Every picture button of the main window into `dir`; their names, in window order, to `names`.
bool writeMainButtons(const QString &dir, QStringList *names);
bool writePlates(const QString &outDir);

} // namespace gen

} // namespace pomble

#include "SkinFont.h"

#include "SkinFilePath.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QWidget>

namespace pomble::skin {

namespace {

// Qt's font database announces the change itself; the windows only need to draw again.
void repaintTopLevelWindows()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        w->update();
}

} // namespace

void DodajCzcionkeSkorki(TSkinContext &context)
{
    UsunCzcionkeSkorki(context);
    const std::optional<QString> path = ResolveSkinFileInside(context.CurrentSkinFolder, SkinFontFileName);
    if (!path || !QFileInfo(*path).isFile())
        return;
    context.SkinFontId = QFontDatabase::addApplicationFont(*path);
    if (context.SkinFontId >= 0)
        repaintTopLevelWindows();
}

void UsunCzcionkeSkorki(TSkinContext &context)
{
    if (context.SkinFontId < 0)
        return;
    QFontDatabase::removeApplicationFont(context.SkinFontId);
    context.SkinFontId = -1;
    repaintTopLevelWindows();
}

} // namespace pomble::skin

#include "SkinPreview.h"

#include <QPainter>
#include <QWidget>

namespace pomble {

QImage SkinPreviewPicture(QWidget &mainPage)
{
    // Shown on the page so they can be picked, but never in the game.
    QList<QWidget *> creatorOnly;
    for (const char *name : {"ImageStart", "ImageQuad", "Board"})
        if (QWidget *w = mainPage.findChild<QWidget *>(QString::fromLatin1(name));
            w && w->isVisibleTo(&mainPage))
            creatorOnly << w;
    for (QWidget *w : creatorOnly)
        w->hide();
    QImage page(mainPage.size(), QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::transparent);
    mainPage.render(&page, QPoint(), QRegion(), QWidget::DrawChildren);
    for (QWidget *w : creatorOnly)
        w->show();
    return page.scaled(SkinPreviewWidth, SkinPreviewHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace pomble

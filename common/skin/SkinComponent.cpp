#include "SkinComponent.h"

#include "PictureLabel.h"
#include "ScreenPicture.h"
#include "SkinPictures.h"
#include "TVqPngButton.h"

#include <QLabel>
#include <QPalette>
#include <QVariant>

#include <utility>

namespace pomble::skin {

bool SkinVisible(const QWidget *w)
{
    return !(w->testAttribute(Qt::WA_WState_Hidden) && w->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

QString SkinHint(const QWidget *w)
{
    if (auto *b = qobject_cast<const TVqPngButton *>(w))
        return b->Hint();
    return w->toolTip();
}

void SetSkinHint(QWidget *w, const QString &hint)
{
    if (auto *b = qobject_cast<TVqPngButton *>(w))
        b->setHint(hint);
    else
        w->setToolTip(hint);
}

QColor SkinFontColour(const QWidget *w)
{
    if (auto *b = qobject_cast<const TVqPngButton *>(w))
        return b->FontColor();
    return w->palette().color(QPalette::Active,
                              qobject_cast<const QLabel *>(w) ? QPalette::WindowText : QPalette::Text);
}

void SetSkinFontColour(QWidget *w, const QColor &colour)
{
    if (auto *b = qobject_cast<TVqPngButton *>(w)) {
        b->setFontColor(colour);
        return;
    }
    QPalette pal = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(g, QPalette::WindowText, colour);
        pal.setColor(g, QPalette::Text, colour);
        pal.setColor(g, QPalette::ButtonText, colour);
    }
    w->setPalette(pal);
}

QColor SkinBackgroundColour(const QWidget *w)
{
    return w->palette().color(QPalette::Active,
                              qobject_cast<const QLabel *>(w) ? QPalette::Window : QPalette::Base);
}

void SetSkinBackgroundColour(QWidget *w, const QColor &colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, colour);
    pal.setColor(QPalette::Window, colour);
    pal.setColor(QPalette::Button, colour);
    w->setPalette(pal);
}

int SkinFontOrientation(const QWidget *w) { return w->property("fontOrientation").toInt(); }

void SetSkinFontOrientation(QWidget *w, int tenthsOfDegree)
{
    w->setProperty("fontOrientation", tenthsOfDegree);
}

namespace {
bool hasPictureProperty(const QWidget *w) { return w->metaObject()->indexOfProperty("Picture") >= 0; }
} // namespace

QImage SkinPicture(const QWidget *w)
{
    if (hasPictureProperty(w))
        return w->property("Picture").value<QImage>();
    auto *label = qobject_cast<const QLabel *>(w);
    return label ? label->pixmap().toImage() : QImage();
}

void SetSkinPictureFile(QWidget *w, const QString &file)
{
    if (hasPictureProperty(w)) {
        const QImage picture = LoadPictureByExtension(file);
        if (!picture.isNull())
            w->setProperty("Picture", picture);
    } else if (auto *background = qobject_cast<PictureLabel *>(w)) {
        background->setPictureSource(
            [file](qreal deviceRatio) { return ReadForScreen(file, deviceRatio, LoadPictureByExtension); });
    } else if (auto *label = qobject_cast<QLabel *>(w)) {
        QImage picture = LoadPictureByExtension(file);
        // Moved in, the picture turns into the pixmap in place: no second window-sized copy.
        if (!picture.isNull())
            label->setPixmap(QPixmap::fromImage(std::move(picture)));
    }
}

} // namespace pomble::skin

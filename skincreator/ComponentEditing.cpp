// Picking, dragging and restyling the components of the replica pages.

#include "TFormEdytor.h"

#include "PictureFileDialogs.h"
#include "PropertyInspector.h"
#include "SkinKind.h"
#include "SkinLimits.h"
#include "SkinPictures.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QMouseEvent>

#include <stdexcept>

namespace pomble {

using pomble::skin::FindSkinComponent;
using pomble::skin::SkinKindOf;
using pomble::skin::TSkinKind;

namespace {
const char *RouteProperty = "creatorRoute";
}

void TFormEdytor::ListSkinClick2(QWidget *page)
{
    const QList<QWidget *> components = page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *w : components) {
        const TSkinKind kind = SkinKindOf(w);
        switch (kind) {
        case TSkinKind::Button:
        case TSkinKind::Slider:
        case TSkinKind::Label:
        case TSkinKind::StyledLabel:
        case TSkinKind::Bevel:
        case TSkinKind::Edit:
        case TSkinKind::Picture: w->setProperty(RouteProperty, QStringLiteral("mouse")); break;
        case TSkinKind::Combo:
        case TSkinKind::PictureCombo: w->setProperty(RouteProperty, QStringLiteral("focus")); break;
        default: continue;
        }
        ComboComp->addItem(w->objectName());
        // Even components the design leaves disabled, such as a background, react to the mouse.
        w->setEnabled(true);
        w->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        w->installEventFilter(this);
    }
    const QSignalBlocker block(ComboComp);
    ComboComp->model()->sort(0);
}

bool TFormEdytor::routeComponentEvent(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w)
        return false;
    const QString route = w->property(RouteProperty).toString();
    if (route == QLatin1String("focus")) {
        if (event->type() == QEvent::FocusIn)
            BallsListEnter(w);
        return false;
    }
    if (route != QLatin1String("mouse"))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(event);
        const QPoint p = m->position().toPoint();
        CompMouseDown(w, m->button(), m->modifiers(), p.x(), p.y());
        return true;
    }
    case QEvent::MouseMove: {
        auto *m = static_cast<QMouseEvent *>(event);
        const QPoint p = m->position().toPoint();
        CompMouseMove(w, m->buttons(), m->modifiers(), p.x(), p.y());
        return true;
    }
    case QEvent::MouseButtonRelease: CompMouseUp(w); return true;
    case QEvent::MouseButtonDblClick: return true; // a component on a page never acts on its own
    default: return false;
    }
}

void TFormEdytor::showInInspector(QWidget *component)
{
    JInsp->Clear();
    JInsp->Show(component);
    widenColumnFor(JInsp->WidthNeeded());
}

void TFormEdytor::CompMouseDown(QWidget *component, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    showInInspector(component);
    {
        const QSignalBlocker block(ComboComp);
        ComboComp->setCurrentIndex(ComboComp->findText(component->objectName()));
    }
    grab_ = QPoint(x, y);
    drag_ = true;
}

void TFormEdytor::CompMouseMove(QWidget *component, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift,
                                int x, int y)
{
    if (!drag_ || buttons != Qt::LeftButton || shift != Qt::NoModifier) {
        drag_ = false;
        return;
    }
    component->move(component->x() + x - grab_.x(), component->y() + y - grab_.y());
    const TSkinKind kind = SkinKindOf(component);
    if (kind == TSkinKind::Label || kind == TSkinKind::StyledLabel || kind == TSkinKind::Bevel)
        component->repaint();
}

void TFormEdytor::CompMouseUp(QWidget *)
{
    drag_ = false;
    JInsp->Refresh();
}

void TFormEdytor::BallsListEnter(QWidget *component)
{
    CompMouseDown(component, Qt::LeftButton, Qt::NoModifier, 0, 0);
    drag_ = false; // the lists are moved through Left and Top only
}

void TFormEdytor::ComboCompChange()
{
    if (QWidget *w = FindSkinComponent(Page.PanelMain->parentWidget(), ComboComp->currentText()))
        showInInspector(w);
    else
        JInsp->Clear();
}

void TFormEdytor::JInspItemEdit(const QString &itemName, const QString &displayedValue)
{
    QWidget *target = FindSkinComponent(Page.PanelMain->parentWidget(), ComboComp->currentText());
    if (!target)
        return;
    const bool bitmap = displayedValue == QLatin1String("(TBitmap)");
    const QString file = PictureFileDialogs::choose(this, bitmap ? PictureFileDialogs::BmpFilter
                                                                 : PictureFileDialogs::PngFilter);
    if (file.isEmpty())
        return;
    QImage picture;
    QByteArray property;
    if (bitmap) {
        picture = pomble::skin::LoadPictureAs(file, "bmp");
        property = itemName.toLatin1();
    } else if (displayedValue == QLatin1String("(TPngImage)")) {
        picture = pomble::skin::LoadPictureAs(file, "png");
        property = itemName.toLatin1();
    } else if (displayedValue == QLatin1String("(TPicture)")) {
        picture = pomble::skin::LoadPictureByExtension(file);
        property = "Picture";
    } else {
        return;
    }
    if (picture.isNull() && pomble::skin::PictureTooLarge(file))
        throw std::runtime_error(
            QStringLiteral("The picture %1 is larger than %2 x %2 pixels")
                .arg(QDir::toNativeSeparators(file), QString::number(pomble::skin::LargestSkinSide))
                .toStdString());
    if (picture.isNull())
        throw std::runtime_error(
            QStringLiteral("Cannot read the picture %1").arg(QDir::toNativeSeparators(file)).toStdString());
    target->setProperty(property.constData(), picture);
    target->update();
    static const QStringList previewSources = {QStringLiteral("ImageQuad"), QStringLiteral("ImageBgn"),
                                               QStringLiteral("ImageUBgn"), QStringLiteral("ImageSBgn")};
    if (property == "Picture" && previewSources.contains(target->objectName()))
        BoardResize();
    JInsp->Refresh();
}

} // namespace pomble

#include "ReplicaComponents.h"

#include <QPalette>

namespace replica {

QColor textColour(const QWidget *w)
{
    return w->palette().color(QPalette::Active, qobject_cast<const QLabel *>(w) ? QPalette::WindowText : QPalette::Text);
}

void setTextColour(QWidget *w, const QColor &c)
{
    QPalette pal = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(g, QPalette::WindowText, c);
        pal.setColor(g, QPalette::Text, c);
        pal.setColor(g, QPalette::ButtonText, c);
    }
    w->setPalette(pal);
}

QColor backgroundColour(const QWidget *w)
{
    return w->palette().color(QPalette::Active, qobject_cast<const QLabel *>(w) ? QPalette::Window : QPalette::Base);
}

void setBackgroundColour(QWidget *w, const QColor &c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, c);
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Button, c);
    w->setPalette(pal);
}

} // namespace replica

ReplicaLabel::ReplicaLabel(QWidget *parent, const QString &name, bool styled)
    : QLabel(parent)
{
    setObjectName(name);
    setProperty("skinKind", styled ? QStringLiteral("styledLabel") : QStringLiteral("label"));
}

ReplicaPicture::ReplicaPicture(QWidget *parent, const QString &name)
    : PictureLabel(parent)
{
    setObjectName(name);
    setScaledContents(true);
}

void ReplicaPicture::setPicture(const QImage &picture)
{
    setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
}

ReplicaEdit::ReplicaEdit(QWidget *parent, const QString &name)
    : QLineEdit(parent)
{
    setObjectName(name);
    setProperty("skinKind", QStringLiteral("edit"));
}

ReplicaCombo::ReplicaCombo(QWidget *parent, const QString &name, const QString &kind)
    : QComboBox(parent)
{
    setObjectName(name);
    setProperty("skinKind", kind);
}

ReplicaBevel::ReplicaBevel(QWidget *parent, const QString &name)
    : QFrame(parent)
{
    setObjectName(name);
    setProperty("skinKind", QStringLiteral("bevel"));
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Raised);
}

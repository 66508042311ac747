#include "TVqProMouseRegion.h"

#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace pomble {

TVqProMouseRegion::TVqProMouseRegion(QWidget *parent) : QWidget(parent)
{
    setGeometry(0, 0, 105, 105);
    setMouseTracking(true);
}

void TVqProMouseRegion::setHint(const QString &v)
{
    m_hint = v;
    setToolTip(m_showHint ? m_hint : QString());
}

void TVqProMouseRegion::setShowHint(bool v)
{
    m_showHint = v;
    setToolTip(m_showHint ? m_hint : QString());
}

void TVqProMouseRegion::setDesignMode(bool v)
{
    if (v == m_designMode)
        return;
    m_designMode = v;
    update();
}

void TVqProMouseRegion::paintEvent(QPaintEvent *)
{
    if (!m_designMode)
        return;
    QPainter p(this);
    QPen pen(palette().color(QPalette::WindowText), 1, Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, width() - 1, height() - 1);
}

void TVqProMouseRegion::mousePressEvent(QMouseEvent *event)
{
    const QPoint pt = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        m_clicked = true;
    emit OnMouseDown(event->button(), event->modifiers(), pt.x(), pt.y());
    event->accept();
}

void TVqProMouseRegion::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click reports the double click, never a second click.
    const QPoint pt = event->position().toPoint();
    QPointer<TVqProMouseRegion> self(this);
    if (event->button() == Qt::LeftButton)
        emit OnDblClick();
    if (self)
        emit OnMouseDown(event->button(), event->modifiers(), pt.x(), pt.y());
    event->accept();
}

void TVqProMouseRegion::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pt = event->position().toPoint();
    emit OnMouseMove(event->buttons(), event->modifiers(), pt.x(), pt.y());
}

void TVqProMouseRegion::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pt = event->position().toPoint();
    const bool click = event->button() == Qt::LeftButton && m_clicked && rect().contains(pt);
    if (event->button() == Qt::LeftButton)
        m_clicked = false;
    QPointer<TVqProMouseRegion> self(this);
    if (click)
        emit OnClick();
    if (self)
        emit OnMouseUp(event->button(), event->modifiers(), pt.x(), pt.y());
}

void TVqProMouseRegion::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    MouseEnter();
}

void TVqProMouseRegion::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    MouseLeave();
}

void TVqProMouseRegion::MouseEnter() { emit OnMouseEnter(); }

void TVqProMouseRegion::MouseLeave() { emit OnMouseLeave(); }

void TVqProMouseRegion::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_popupMenu) {
        event->ignore();
        return;
    }
    m_popupMenu->popup(event->globalPos());
    event->accept();
}

} // namespace pomble

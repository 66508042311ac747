#pragma once

#include <QMenu>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace pomble {

// An invisible rectangle that only reports the mouse: the window's picture shows through it
// completely. The skin creator turns on DesignMode to see where it lies.
class TVqProMouseRegion : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible STORED false)
    Q_PROPERTY(int Tag READ Tag WRITE setTag)
    Q_PROPERTY(QString Hint READ Hint WRITE setHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE setShowHint)
    Q_PROPERTY(QMenu *PopupMenu READ PopupMenu WRITE setPopupMenu)
    Q_PROPERTY(int Left READ Left WRITE setLeft STORED false)
    Q_PROPERTY(int Top READ Top WRITE setTop STORED false)
    Q_PROPERTY(int Width READ Width WRITE setWidth STORED false)
    Q_PROPERTY(int Height READ Height WRITE setHeight STORED false)
    Q_PROPERTY(bool DesignMode READ DesignMode WRITE setDesignMode)

public:
    explicit TVqProMouseRegion(QWidget *parent = nullptr);

    bool Visible() const
    {
        return !(testAttribute(Qt::WA_WState_Hidden) && testAttribute(Qt::WA_WState_ExplicitShowHide));
    }
    int Tag() const { return m_tag; }
    void setTag(int v) { m_tag = v; }
    QString Hint() const { return m_hint; }
    void setHint(const QString &v);
    bool ShowHint() const { return m_showHint; }
    void setShowHint(bool v);
    QMenu *PopupMenu() const { return m_popupMenu; }
    void setPopupMenu(QMenu *menu) { m_popupMenu = menu; }

    int Left() const { return x(); }
    void setLeft(int v) { move(v, y()); }
    int Top() const { return y(); }
    void setTop(int v) { move(x(), v); }
    int Width() const { return width(); }
    void setWidth(int v) { resize(v, height()); }
    int Height() const { return height(); }
    void setHeight(int v) { resize(width(), v); }

    bool DesignMode() const { return m_designMode; }
    void setDesignMode(bool v);

signals:
    void OnClick();
    void OnDblClick();
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void OnMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void OnMouseEnter();
    void OnMouseLeave();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

    virtual void MouseEnter();
    virtual void MouseLeave();

private:
    int m_tag = 0;
    QString m_hint;
    bool m_showHint = true;
    QPointer<QMenu> m_popupMenu;
    bool m_designMode = false;
    bool m_clicked = false; // a left press began here and may still become a click
};

} // namespace pomble

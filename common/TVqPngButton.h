#pragma once

#include "ScreenPicture.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QPainter;

namespace pomble {

// The skinnable picture button of every window: four state pictures, an optional caption
// with shadow, an optional 1-pixel edge and an optional drop-down menu. It never fills its
// background unless told to, so the window's picture shows through it.
class TVqPngButton : public QWidget {
    Q_OBJECT

public:
    enum TTextPos { tpNone, tpLeft, tpRight, tpAbove, tpBelow, tpOnGlyph };
    Q_ENUM(TTextPos)
    enum TButtonStyle { btFlat, btSpeed, btNormal, btSpeedFlat };
    Q_ENUM(TButtonStyle)
    enum TGlyphState { gsDisabled, gsDown, gsUp, gsOver, gsNone };
    Q_ENUM(TGlyphState)
    enum TDropDownMenuPos { dmpBottom, dmpRight };
    Q_ENUM(TDropDownMenuPos)
    enum TPressState { psUp, psDisabled, psDown, psLatched };
    Q_ENUM(TPressState)

private:
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible STORED false)
    Q_PROPERTY(TTextPos TextPosition READ TextPosition WRITE setTextPosition)
    Q_PROPERTY(bool Transparent READ Transparent WRITE setTransparent)
    Q_PROPERTY(bool GlyphTransparent READ GlyphTransparent WRITE setGlyphTransparent)
    Q_PROPERTY(TGlyphState GlyphState READ GlyphState WRITE setGlyphState)
    Q_PROPERTY(TButtonStyle ButtonStyle READ ButtonStyle WRITE setButtonStyle)
    Q_PROPERTY(bool Down READ Down WRITE setDown)
    Q_PROPERTY(bool Border READ Border WRITE setBorder)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE setFontColor)
    Q_PROPERTY(bool Shadow READ Shadow WRITE setShadow)
    Q_PROPERTY(QImage GlyphUp READ GlyphUp WRITE setGlyphUp)
    Q_PROPERTY(QImage GlyphDown READ GlyphDown WRITE setGlyphDown)
    Q_PROPERTY(QImage GlyphDisable READ GlyphDisable WRITE setGlyphDisable)
    Q_PROPERTY(QImage GlyphOver READ GlyphOver WRITE setGlyphOver)
    Q_PROPERTY(int Margin READ Margin WRITE setMargin)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE setModalResult)
    Q_PROPERTY(QMenu *DropDownMenu READ DropDownMenu WRITE setDropDownMenu)
    Q_PROPERTY(bool MarkDropDown READ MarkDropDown WRITE setMarkDropDown)
    Q_PROPERTY(TDropDownMenuPos MenuPosition READ MenuPosition WRITE setMenuPosition)
    Q_PROPERTY(int Tag READ Tag WRITE setTag)
    Q_PROPERTY(QString Hint READ Hint WRITE setHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE setShowHint)
    Q_PROPERTY(int Left READ Left WRITE setLeft STORED false)
    Q_PROPERTY(int Top READ Top WRITE setTop STORED false)
    Q_PROPERTY(int Width READ Width WRITE setWidth STORED false)
    Q_PROPERTY(int Height READ Height WRITE setHeight STORED false)
    Q_PROPERTY(bool DesignMode READ DesignMode WRITE setDesignMode)

public:
    explicit TVqPngButton(QWidget *parent = nullptr);
    ~TVqPngButton() override;

    QString Caption() const { return m_caption; }
    void setCaption(const QString &v);
    TTextPos TextPosition() const { return m_textPosition; }
    void setTextPosition(TTextPos v);
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool v);
    bool GlyphTransparent() const { return m_glyphTransparent; }
    void setGlyphTransparent(bool v);
    TGlyphState GlyphState() const { return m_glyphState; }
    void setGlyphState(TGlyphState v);
    TButtonStyle ButtonStyle() const { return m_buttonStyle; }
    void setButtonStyle(TButtonStyle v);
    bool Down() const { return m_down; }
    void setDown(bool v);
    bool Border() const { return m_border; }
    void setBorder(bool v);
    QColor FontColor() const { return m_fontColor; }
    void setFontColor(const QColor &v);
    bool Shadow() const { return m_shadow; }
    void setShadow(bool v);

    // Each setter keeps its own copy; a null image empties the picture.
    // The four pictures "<prefix>_GlyphUp.png", "_GlyphDown.png", "_GlyphDisable.png" and
    // "_GlyphOver.png", each read when the button first needs it (a button of a window that
    // is never opened costs nothing, a state never shown neither).
    void setGlyphFiles(const QString &prefix);
    // The picture of state (not gsNone) comes from source, called once when it is needed.
    using GlyphSource = std::function<QImage()>;
    void setGlyphSource(TGlyphState state, GlyphSource source);
    // What state shows now, as a source, without reading a picture still pending.
    GlyphSource glyphSource(TGlyphState state) const;

    QImage GlyphUp() const { return glyph(gsUp); }
    void setGlyphUp(const QImage &v);
    QImage GlyphDown() const { return glyph(gsDown); }
    void setGlyphDown(const QImage &v);
    QImage GlyphDisable() const { return glyph(gsDisabled); }
    void setGlyphDisable(const QImage &v);
    QImage GlyphOver() const { return glyph(gsOver); }
    void setGlyphOver(const QImage &v);

    int Margin() const { return m_margin; }
    void setMargin(int v);
    int ModalResult() const { return m_modalResult; }
    void setModalResult(int v) { m_modalResult = v; }
    QMenu *DropDownMenu() const { return m_dropDownMenu; }
    void setDropDownMenu(QMenu *menu);
    bool MarkDropDown() const { return m_markDropDown; }
    void setMarkDropDown(bool v);
    TDropDownMenuPos MenuPosition() const { return m_menuPosition; }
    void setMenuPosition(TDropDownMenuPos v) { m_menuPosition = v; }

    int Tag() const { return m_tag; }
    void setTag(int v) { m_tag = v; }
    QString Hint() const { return m_hint; }
    void setHint(const QString &v);
    bool ShowHint() const { return m_showHint; }
    void setShowHint(bool v);

    int Left() const { return x(); }
    void setLeft(int v) { move(v, y()); }
    int Top() const { return y(); }
    void setTop(int v) { move(x(), v); }
    int Width() const { return width(); }
    void setWidth(int v) { resize(v, height()); }
    int Height() const { return height(); }
    void setHeight(int v) { resize(width(), v); }

    // The skin creator shows buttons without letting them open their menus.
    bool DesignMode() const { return m_designMode; }
    void setDesignMode(bool v);

    // The focus outline shows while the button holds the keyboard focus in the active window,
    // however the focus came (Tab, the window opening or coming back, the program); a mouse
    // press takes it away until the next key or the next time the focus arrives.
    bool FocusShown() const { return m_focusShown && hasFocus(); }

    // Internal state, readable for the windows' tests and the inspector's preview.
    TPressState PressState() const { return m_pressState; }
    bool MouseInControl() const { return m_mouseInControl; }
    bool Dragging() const { return m_dragging; }
    bool MenuTracking() const { return m_menuTracking; }
    static QColor TextShadowColor() { return QColor(128, 128, 128); }
    // The focus outline: two pixels of this blue between two light lines.
    static QColor FocusColor() { return QColor(36, 96, 220); }
    static QColor FocusLightColor() { return QColor(255, 255, 255); }
    // Draws that outline for a control of `size`: along the opaque part of `shapePicture`
    // drawn at `shapeRect`, or along a rounded rectangle when there is no picture.
    static void DrawFocusRing(QPainter &p, QSize size, qreal deviceRatio, const QImage &shapePicture = {},
                              QRect shapeRect = {});

    // Where the drop-down menu opens, in client coordinates. The menu's own alignment comes
    // from its "Alignment" property (Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter).
    QPoint DropDownPoint() const;

    // Not hidden on purpose; a button on a window not yet shown still counts as visible.
    bool Visible() const
    {
        return !(testAttribute(Qt::WA_WState_Hidden) && testAttribute(Qt::WA_WState_ExplicitShowHide));
    }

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
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

    virtual void Click();
    virtual void MouseEnter();
    virtual void MouseLeave();

private:
    struct TextRect {
        int left, top, right, bottom;
    };

    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void FinishPress(Qt::MouseButton button, int x, int y);
    bool DoDropDown(QPoint point);
    bool isInside(int x, int y) const;
    void DrawGlyph(QPainter &p, const QImage &picture, TextRect &r);
    void DrawDropDownMark(QPainter &p, int x, int y);
    void DrawEdge(QPainter &p, bool sunken);
    void DrawCaption(QPainter &p, TextRect r);
    // The caption as drawn in width pixels: elided with "…" when a single line does not fit.
    QString fittedCaption(const QString &caption, int width) const;
    void DrawFocusOutline(QPainter &p);
    void hideFocusOutline();
    void endKeyPress(bool click);
    void assignGlyph(TGlyphState state, const QImage &v);
    // The picture of state (not gsNone), read from its source the first time it is needed.
    const QImage &glyph(TGlyphState state) const;

    QString m_caption;
    TTextPos m_textPosition = tpNone;
    bool m_transparent = true;
    bool m_glyphTransparent = true;
    TGlyphState m_glyphState = gsUp;
    TButtonStyle m_buttonStyle = btSpeed;
    bool m_down = false;
    bool m_border = true;
    QColor m_fontColor = Qt::black;
    bool m_shadow = false;
    // By TGlyphState: gsDisabled, gsDown, gsUp, gsOver.
    mutable std::array<QImage, 4> m_glyphs;
    mutable std::array<GlyphSource, 4> m_glyphSources;
    mutable std::array<pomble::ScreenReading, 4> m_glyphRead; // of each source
    int m_margin = -1;
    int m_modalResult = 0;
    QPointer<QMenu> m_dropDownMenu;
    bool m_markDropDown = true;
    TDropDownMenuPos m_menuPosition = dmpBottom;
    int m_tag = 0;
    QString m_hint;
    bool m_showHint = true;
    bool m_designMode = false;

    TPressState m_pressState = psUp;
    bool m_mouseInControl = false;
    bool m_dragging = false;
    bool m_menuTracking = false;

    bool m_focusShown = false;
    bool m_keyPressing = false;
    // Where the last picture was drawn: the outline follows its shape.
    QRect m_glyphRect;
    QImage m_drawnGlyph;
};

} // namespace pomble

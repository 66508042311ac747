#include "TVqPngButton.h"

#include "ScreenPicture.h"

#include <QApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace pomble {

namespace {

// Watches the open drop-down menu: a left press on the button that opened it only closes
// the menu. Without this Qt would hand the press on to the button and open the menu again.
class PressSwallower : public QObject {
public:
    PressSwallower(QMenu *menu, QWidget *button, bool (*inside)(const QWidget *, QPoint))
        : m_menu(menu), m_button(button), m_inside(inside)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_menu &&
            (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
            auto *me = static_cast<QMouseEvent *>(event);
            if (me->button() == Qt::LeftButton && m_button &&
                !m_menu->rect().contains(me->position().toPoint())) {
                const QPoint local = m_button->mapFromGlobal(me->globalPosition().toPoint());
                if (m_inside(m_button, local))
                    m_menu->setAttribute(Qt::WA_NoMouseReplay, true);
            }
        }
        return false;
    }

private:
    QMenu *m_menu;
    QPointer<QWidget> m_button;
    bool (*m_inside)(const QWidget *, QPoint);
};

// The row one past the bottom still counts: releases there must not lose the click.
bool insideButton(const QWidget *w, QPoint pt)
{
    return pt.x() >= 0 && pt.x() < w->width() && pt.y() >= 0 && pt.y() <= w->height();
}

bool isToggleStyle(TVqPngButton::TButtonStyle s)
{
    return s == TVqPngButton::btSpeed || s == TVqPngButton::btSpeedFlat;
}

bool isFlatStyle(TVqPngButton::TButtonStyle s)
{
    return s == TVqPngButton::btFlat || s == TVqPngButton::btSpeedFlat;
}

// For each pixel of the shape, its chamfer distance (3 per step, 4 per diagonal step) from
// the nearest pixel outside it (alpha under half); 0 outside. Row-major.
std::vector<int> insideDistances(const QImage &shape)
{
    const int DW = shape.width();
    const int DH = shape.height();
    std::vector<int> d(std::size_t(DW) * std::size_t(DH));
    auto index = [DW](int x, int y) { return std::size_t(y) * std::size_t(DW) + std::size_t(x); };
    auto at = [&](int x, int y) -> int { return x < 0 || y < 0 || x >= DW || y >= DH ? 0 : d[index(x, y)]; };
    const int far = 3 * (DW + DH);
    for (int y = 0; y < DH; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(shape.constScanLine(y));
        for (int x = 0; x < DW; ++x) {
            int v = qAlpha(line[x]) >= 128 ? far : 0;
            if (v)
                v = std::min(
                    {v, at(x - 1, y) + 3, at(x, y - 1) + 3, at(x - 1, y - 1) + 4, at(x + 1, y - 1) + 4});
            d[index(x, y)] = v;
        }
    }
    for (int y = DH - 1; y >= 0; --y)
        for (int x = DW - 1; x >= 0; --x) {
            int &v = d[index(x, y)];
            if (v)
                v = std::min(
                    {v, at(x + 1, y) + 3, at(x, y + 1) + 3, at(x + 1, y + 1) + 4, at(x - 1, y + 1) + 4});
        }
    return d;
}

} // namespace

TVqPngButton::TVqPngButton(QWidget *parent) : QWidget(parent)
{
    setGeometry(0, 0, 40, 40);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Reached by Tab only: a click must not take the keyboard away from the board.
    setFocusPolicy(Qt::TabFocus);
}

void TVqPngButton::setDesignMode(bool v)
{
    m_designMode = v;
    // A button being designed is a picture to pick, not a control to press.
    setFocusPolicy(v ? Qt::NoFocus : Qt::TabFocus);
}

TVqPngButton::~TVqPngButton() = default;

void TVqPngButton::setCaption(const QString &v)
{
    if (v == m_caption)
        return;
    m_caption = v;
    update();
}

void TVqPngButton::setTextPosition(TTextPos v)
{
    if (v == m_textPosition)
        return;
    m_textPosition = v;
    update();
}

void TVqPngButton::setTransparent(bool v)
{
    if (v == m_transparent)
        return;
    m_transparent = v;
    setAttribute(Qt::WA_OpaquePaintEvent, !v);
    update();
}

void TVqPngButton::setGlyphTransparent(bool v)
{
    if (v == m_glyphTransparent)
        return;
    m_glyphTransparent = v;
    update();
}

void TVqPngButton::setGlyphState(TGlyphState v)
{
    if (v == m_glyphState)
        return;
    m_glyphState = v;
    update();
}

void TVqPngButton::setButtonStyle(TButtonStyle v)
{
    if (v == m_buttonStyle)
        return;
    m_buttonStyle = v;
    update();
}

void TVqPngButton::setDown(bool v)
{
    if (!isToggleStyle(m_buttonStyle))
        v = false;
    if (v == m_down)
        return;
    m_down = v;
    if (v) {
        if (m_pressState == psUp)
            update();
        m_pressState = psLatched;
    } else {
        m_pressState = psUp;
        repaint();
    }
}

void TVqPngButton::setBorder(bool v)
{
    if (v == m_border)
        return;
    m_border = v;
    update();
}

void TVqPngButton::setFontColor(const QColor &v)
{
    if (v == m_fontColor)
        return;
    m_fontColor = v;
    update();
}

void TVqPngButton::setShadow(bool v)
{
    if (v == m_shadow)
        return;
    m_shadow = v;
    update();
}

void TVqPngButton::setGlyphFiles(const QString &prefix)
{
    static const std::pair<TGlyphState, const char *> files[] = {{gsUp, "_GlyphUp.png"},
                                                                 {gsDown, "_GlyphDown.png"},
                                                                 {gsDisabled, "_GlyphDisable.png"},
                                                                 {gsOver, "_GlyphOver.png"}};
    for (const auto &[state, suffix] : files) {
        const QString file = prefix + QLatin1String(suffix);
        setGlyphSource(state, [this, file] {
            return pomble::ReadForScreen(file, devicePixelRatioF(),
                                         [](const QString &f) { return QImage(f); });
        });
    }
}

void TVqPngButton::setGlyphSource(TGlyphState state, GlyphSource source)
{
    if (state == gsNone)
        return;
    m_glyphs[state] = QImage();
    m_glyphSources[state] = std::move(source);
    m_glyphRead[state].forget();
    update();
}

TVqPngButton::GlyphSource TVqPngButton::glyphSource(TGlyphState state) const
{
    if (state == gsNone)
        return [] { return QImage(); };
    if (m_glyphSources[state])
        return m_glyphSources[state];
    return [picture = m_glyphs[state]] { return picture; };
}

const QImage &TVqPngButton::glyph(TGlyphState state) const
{
    // Read when first drawn, and again when the pictures are wanted finer or coarser.
    if (m_glyphSources[state] && m_glyphRead[state].due(devicePixelRatioF())) {
        m_glyphs[state] = m_glyphSources[state]();
        m_glyphRead[state].done(devicePixelRatioF());
    }
    return m_glyphs[state];
}

void TVqPngButton::assignGlyph(TGlyphState state, const QImage &v)
{
    m_glyphSources[state] = nullptr;
    // A deep copy: the caller may go on painting into its own picture.
    m_glyphs[state] = v.isNull() ? QImage() : v.copy();
    repaint();
}

void TVqPngButton::setGlyphUp(const QImage &v) { assignGlyph(gsUp, v); }
void TVqPngButton::setGlyphDown(const QImage &v) { assignGlyph(gsDown, v); }
void TVqPngButton::setGlyphDisable(const QImage &v) { assignGlyph(gsDisabled, v); }
void TVqPngButton::setGlyphOver(const QImage &v) { assignGlyph(gsOver, v); }

void TVqPngButton::setMargin(int v)
{
    if (v < -1 || v == m_margin)
        return;
    m_margin = v;
    update();
}

void TVqPngButton::setDropDownMenu(QMenu *menu)
{
    if (menu == m_dropDownMenu)
        return;
    if (m_dropDownMenu)
        disconnect(m_dropDownMenu, &QObject::destroyed, this, nullptr);
    m_dropDownMenu = menu;
    if (menu)
        connect(menu, &QObject::destroyed, this, [this] {
            if (m_markDropDown)
                update();
        });
    if (m_markDropDown)
        update();
}

void TVqPngButton::setMarkDropDown(bool v)
{
    if (v == m_markDropDown)
        return;
    m_markDropDown = v;
    update();
}

void TVqPngButton::setHint(const QString &v)
{
    m_hint = v;
    setToolTip(m_showHint ? m_hint : QString());
}

void TVqPngButton::setShowHint(bool v)
{
    m_showHint = v;
    setToolTip(m_showHint ? m_hint : QString());
}

QPoint TVqPngButton::DropDownPoint() const
{
    if (!m_dropDownMenu)
        return QPoint(0, 0);
    const int w = width();
    const int h = height();
    const int align = m_dropDownMenu->property("Alignment").toInt() & Qt::AlignHorizontal_Mask;
    if (align == Qt::AlignHCenter)
        return QPoint(w / 2, h);
    const bool right = align == Qt::AlignRight;
    if (m_menuPosition == dmpBottom)
        return right ? QPoint(w + 1, h) : QPoint(-1, h);
    return right ? QPoint(-1, -1) : QPoint(w, -1);
}

bool TVqPngButton::isInside(int x, int y) const { return insideButton(this, QPoint(x, y)); }

// ---- painting ------------------------------------------------------------------------------

void TVqPngButton::paintEvent(QPaintEvent *)
{
    if (!isEnabled()) {
        m_pressState = psDisabled;
        if (m_glyphState != gsNone)
            m_glyphState = gsDisabled;
        m_dragging = false;
    } else if (m_pressState == psDisabled) {
        m_pressState = m_down ? psLatched : psUp;
    }
    if (m_down && m_pressState != psDisabled)
        m_pressState = psDown;

    if (m_glyphState != gsOver && m_glyphState != gsNone) {
        switch (m_pressState) {
        case psUp: m_glyphState = gsUp; break;
        case psDisabled: m_glyphState = gsDisabled; break;
        case psDown: m_glyphState = gsDown; break;
        case psLatched: m_glyphState = gsUp; break;
        }
    }

    QPainter p(this);
    TextRect r{0, 0, width(), height()};
    p.setFont(font());
    m_drawnGlyph = QImage();

    if (!m_transparent) {
        const QWidget *source = parentWidget() ? parentWidget() : this;
        p.fillRect(rect(), source->palette().color(source->backgroundRole()));
    }

    const bool raisedStyle = m_buttonStyle == btSpeed || m_buttonStyle == btNormal;
    if ((m_border && raisedStyle) ||
        ((m_mouseInControl || m_down) && m_pressState != psDisabled && isFlatStyle(m_buttonStyle)))
        DrawEdge(p, m_pressState == psDown || m_pressState == psLatched);

    switch (m_glyphState) {
    case gsDisabled:
    case gsDown:
    case gsUp:
    case gsOver: DrawGlyph(p, glyph(m_glyphState), r); break;
    case gsNone:
        if (m_dropDownMenu) {
            if (m_menuTracking)
                DrawDropDownMark(p, width() - 9, height() / 2 + 1);
            else
                DrawDropDownMark(p, width() - 10, height() / 2);
        }
        break;
    }

    DrawCaption(p, r);

    if (m_focusShown && hasFocus())
        DrawFocusOutline(p);
}

void TVqPngButton::DrawFocusOutline(QPainter &p)
{
    const bool shaped = !m_drawnGlyph.isNull() && m_glyphRect.width() >= 8 && m_glyphRect.height() >= 8;
    DrawFocusRing(p, size(), devicePixelRatioF(), shaped ? m_drawnGlyph : QImage(), m_glyphRect);
}

void TVqPngButton::DrawFocusRing(QPainter &p, QSize size, qreal deviceRatio, const QImage &shapePicture,
                                 QRect shapeRect)
{
    // A ring along the inside of the plate's outline: white, two pixels of blue, white. It
    // follows the picture's shape (round plates get a round ring); without a picture it
    // follows a rounded rectangle. It is worked out in the screen's own pixels.
    const int W = size.width();
    const int H = size.height();
    const int scale = std::max(1, int(std::ceil(deviceRatio)));
    const int DW = W * scale;
    const int DH = H * scale;
    if (W <= 0 || H <= 0)
        return;
    QImage shape(DW, DH, QImage::Format_ARGB32_Premultiplied);
    shape.setDevicePixelRatio(scale);
    shape.fill(Qt::transparent);
    {
        QPainter s(&shape);
        if (!shapePicture.isNull()) {
            s.drawImage(shapeRect.topLeft(), shapePicture);
        } else {
            const qreal radius = std::min({W, H, 24}) / 3.0;
            s.setRenderHint(QPainter::Antialiasing);
            s.setPen(Qt::NoPen);
            s.setBrush(Qt::black);
            s.drawRoundedRect(QRectF(0, 0, W, H), radius, radius);
        }
    }

    // Chamfer distance (3 per step, 4 per diagonal step) from the nearest outside pixel.
    const std::vector<int> d = insideDistances(shape);
    auto index = [DW](int x, int y) { return std::size_t(y) * std::size_t(DW) + std::size_t(x); };

    // Each pixel takes the bands (in the button's pixels) its span covers, so curves come out
    // smooth.
    auto overlap = [](double a, double b, double from, double to) {
        return std::max(0.0, std::min(b, to) - std::max(a, from));
    };
    const QColor light = FocusLightColor();
    const QColor blue = FocusColor();
    QImage ring(DW, DH, QImage::Format_ARGB32_Premultiplied);
    ring.setDevicePixelRatio(scale);
    ring.fill(Qt::transparent);
    const double half = 0.5 / scale;
    for (int y = 0; y < DH; ++y) {
        const QRgb *inside = reinterpret_cast<const QRgb *>(shape.constScanLine(y));
        QRgb *line = reinterpret_cast<QRgb *>(ring.scanLine(y));
        for (int x = 0; x < DW; ++x) {
            const int v = d[index(x, y)];
            if (v == 0 || v > 15 * scale)
                continue;
            const double t = (v / 3.0 - 0.5) / scale; // from the outline to the pixel's centre
            const double a = t - half, b = t + half;
            const double cl = (overlap(a, b, 0, 1) + overlap(a, b, 3, 4)) * scale;
            const double cb = overlap(a, b, 1, 3) * scale;
            // The outermost pixels keep the picture's own soft edge.
            const double edge = t < 1 ? qAlpha(inside[x]) / 255.0 : 1.0;
            auto channel = [&](int l, int bl) { return int(std::lround((l * cl + bl * cb) * edge)); };
            line[x] = qRgba(channel(light.red(), blue.red()), channel(light.green(), blue.green()),
                            channel(light.blue(), blue.blue()), int(std::lround((cl + cb) * edge * 255)));
        }
    }
    p.drawImage(QPoint(0, 0), ring);
}

void TVqPngButton::DrawEdge(QPainter &p, bool sunken)
{
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
        return;
    if (!m_transparent && w > 2 && h > 2)
        p.fillRect(1, 1, w - 2, h - 2, palette().color(QPalette::Button));
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor &topLeft = sunken ? dark : light;
    const QColor &bottomRight = sunken ? light : dark;
    p.fillRect(0, 0, 1, h - 1, topLeft); // left column, bottom pixel belongs to the bottom row
    p.fillRect(0, 0, w - 1, 1, topLeft); // top row, last pixel belongs to the right column
    p.fillRect(w - 1, 0, 1, h, bottomRight);
    p.fillRect(0, h - 1, w, 1, bottomRight);
}

void TVqPngButton::DrawGlyph(QPainter &p, const QImage &picture, TextRect &r)
{
    const QImage &img = picture.isNull() ? glyph(gsUp) : picture;
    // In the button's own pixels: a picture for 200 % has twice as many.
    const QSize logical = img.deviceIndependentSize().toSize();
    const int w = logical.width();
    const int h = logical.height();
    const int W = width();
    const int H = height();

    int x = 0;
    int y = 0;
    switch (m_textPosition) {
    case tpNone:
    case tpOnGlyph:
        x = (W - w) / 2;
        y = (H - h) / 2;
        break;
    case tpLeft:
        x = W - w;
        y = (H - h) / 2;
        r.right -= w;
        break;
    case tpRight:
        x = 0;
        y = (H - h) / 2;
        r.left += w;
        break;
    case tpAbove:
        x = (W - w) / 2;
        y = H - h;
        r.bottom -= h;
        break;
    case tpBelow:
        x = (W - w) / 2;
        y = 0;
        r.top += h;
        break;
    }

    if ((m_pressState == psDown || m_down) && m_border) {
        ++x;
        ++y;
    }
    if (m_margin != -1)
        x += m_margin;

    if (!img.isNull())
        p.drawImage(x, y, img);
    m_drawnGlyph = img;
    m_glyphRect = QRect(x, y, w, h);

    if (m_dropDownMenu && m_markDropDown)
        DrawDropDownMark(p, x + w, y + h / 2);
}

void TVqPngButton::DrawDropDownMark(QPainter &p, int x, int y)
{
    const QColor c = palette().color(QPalette::ButtonText);
    p.fillRect(x, y - 1, 7, 1, c);
    p.fillRect(x + 1, y, 5, 1, c);
    p.fillRect(x + 2, y + 1, 3, 1, c);
    p.fillRect(x + 3, y + 2, 1, 1, c);
}

QString TVqPngButton::fittedCaption(const QString &caption, int width) const
{
    // A caption wider than its place (a long player name) would be cut mid-letter at the edge.
    const QFontMetrics metrics(font());
    if (caption.contains(QLatin1Char('\n')) || metrics.horizontalAdvance(caption) <= width)
        return caption;
    constexpr int inset = 3; // keeps the dots off the plate's rounded ends
    return metrics.elidedText(caption, Qt::ElideRight, qMax(0, width - 2 * inset));
}

void TVqPngButton::DrawCaption(QPainter &p, TextRect r)
{
    if (m_textPosition == tpNone)
        return;

    const int h = QFontMetrics(font()).size(Qt::TextSingleLine, QStringLiteral("W")).height();
    r.top = (r.top + r.bottom - h) / 2;
    r.bottom = r.top + h;

    p.setBackgroundMode(Qt::TransparentMode);

    auto offset = [&r](int d) {
        r.left += d;
        r.right += d;
        r.top += d;
        r.bottom += d;
    };
    auto draw = [&](const QString &caption, const QColor &colour, int flags) {
        const QRect box(r.left, r.top, r.right - r.left, r.bottom - r.top);
        if (box.isEmpty())
            return;
        p.save();
        p.setClipRect(box);
        p.setPen(colour);
        p.drawText(box, flags, fittedCaption(caption, box.width()));
        p.restore();
    };

    if (isEnabled()) {
        const QString text = m_caption.left(255);
        const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextExpandTabs;
        if (m_pressState == psDown && m_border)
            offset(1);
        if (m_pressState == psDown && m_textPosition == tpOnGlyph)
            offset(1);
        offset(1);
        if (m_shadow)
            draw(text, TextShadowColor(), flags);
        offset(-1);
        draw(text, m_fontColor, flags);
    } else {
        const int flags = Qt::AlignHCenter | Qt::AlignTop;
        if (m_down && m_border)
            offset(1);
        offset(1);
        draw(m_caption, palette().color(QPalette::Light), flags);
        offset(-1);
        draw(m_caption, palette().color(QPalette::Dark), flags);
    }
}

// ---- mouse ---------------------------------------------------------------------------------

void TVqPngButton::mousePressEvent(QMouseEvent *event)
{
    // Once the mouse is used the keyboard's outline goes, wherever it was.
    if (auto *focused = qobject_cast<TVqPngButton *>(QApplication::focusWidget()))
        focused->hideFocusOutline();
    const QPoint pt = event->position().toPoint();
    MouseDown(event->button(), event->modifiers(), pt.x(), pt.y());
    event->accept();
}

void TVqPngButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    // The second press of a double click may be the one that closed our menu.
    if (m_menuTracking)
        return;
    const QPoint pt = event->position().toPoint();
    QPointer<TVqPngButton> self(this);
    MouseDown(event->button(), event->modifiers(), pt.x(), pt.y());
    if (self && event->button() == Qt::LeftButton && m_down)
        emit OnDblClick();
}

void TVqPngButton::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y)
{
    if (m_menuTracking || m_dragging)
        return;

    QPointer<TVqPngButton> self(this);
    emit OnMouseDown(button, modifiers, x, y);
    if (!self)
        return;

    if (!m_mouseInControl && isEnabled()) {
        m_mouseInControl = true;
        repaint();
    }
    if (button != Qt::LeftButton || !isEnabled())
        return;

    if (!m_down) {
        m_pressState = psDown;
        if (m_glyphState != gsNone)
            m_glyphState = gsDown;
        repaint();
    }

    m_dragging = true;
    m_menuTracking = true;
    try {
        if (DoDropDown(DropDownPoint()) && self)
            FinishPress(button, x, y);
    } catch (...) {
        if (self)
            m_menuTracking = false;
        throw;
    }
    if (self)
        m_menuTracking = false;
}

void TVqPngButton::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pt = event->position().toPoint();
    QPointer<TVqPngButton> self(this);
    emit OnMouseMove(event->buttons(), event->modifiers(), pt.x(), pt.y());
    if (!self || !m_dragging)
        return;
    const TPressState next = m_down ? psLatched : (isInside(pt.x(), pt.y()) ? psDown : psUp);
    if (next != m_pressState) {
        m_pressState = next;
        update();
    }
}

void TVqPngButton::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pt = event->position().toPoint();
    QPointer<TVqPngButton> self(this);
    emit OnMouseUp(event->button(), event->modifiers(), pt.x(), pt.y());
    if (self)
        FinishPress(event->button(), pt.x(), pt.y());
}

void TVqPngButton::FinishPress(Qt::MouseButton button, int x, int y)
{
    if (!m_dragging || button != Qt::LeftButton)
        return;
    m_dragging = false;
    const bool inside = isInside(x, y);
    m_pressState = psUp;
    if (inside) {
        if (isToggleStyle(m_buttonStyle)) {
            m_down = !m_down;
            if (m_down)
                m_pressState = psDown;
        }
        repaint();
    } else {
        m_mouseInControl = false;
        if (m_down)
            m_pressState = psLatched;
        repaint();
    }
    if (inside && !m_menuTracking)
        Click();
}

bool TVqPngButton::DoDropDown(QPoint point)
{
    if (m_designMode || !m_dropDownMenu)
        return false;
    const QVariant autoPopup = m_dropDownMenu->property("AutoPopup");
    if (autoPopup.isValid() && !autoPopup.toBool())
        return false;

    QPointer<QMenu> menu = m_dropDownMenu;
    menu->setProperty("PopupComponent", QVariant::fromValue<QObject *>(this));

    QPoint global = mapToGlobal(point);
    const int align = menu->property("Alignment").toInt() & Qt::AlignHorizontal_Mask;
    if (align == Qt::AlignRight)
        global.rx() -= menu->sizeHint().width();
    else if (align == Qt::AlignHCenter)
        global.rx() -= menu->sizeHint().width() / 2;

    const bool noReplay = menu->testAttribute(Qt::WA_NoMouseReplay);
    menu->setAttribute(Qt::WA_NoMouseReplay, false);
    PressSwallower swallower(menu, this, insideButton);
    menu->installEventFilter(&swallower);
    menu->exec(global);
    if (menu) {
        menu->removeEventFilter(&swallower);
        menu->setAttribute(Qt::WA_NoMouseReplay, noReplay);
    }
    return true;
}

void TVqPngButton::Click()
{
    QPointer<QWidget> win = window();
    if (win && win != this)
        win->setProperty("ModalResult", m_modalResult);
    emit OnClick();
    // A click handler may still take the result back by resetting the window's ModalResult.
    if (auto *dialog = qobject_cast<QDialog *>(win.data())) {
        const int result = dialog->property("ModalResult").toInt();
        if (result != 0)
            dialog->done(result);
    }
}

// ---- enter, leave, enabled -----------------------------------------------------------------

void TVqPngButton::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (m_mouseInControl || !isEnabled() || QWidget::mouseGrabber())
        return;
    m_mouseInControl = true;
    if (isFlatStyle(m_buttonStyle))
        repaint();
    MouseEnter();
}

void TVqPngButton::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (!m_mouseInControl || !isEnabled() || m_dragging)
        return;
    m_mouseInControl = false;
    if (isFlatStyle(m_buttonStyle))
        update();
    MouseLeave();
}

void TVqPngButton::MouseEnter()
{
    if (m_glyphState != gsNone && !glyph(gsOver).isNull() && !m_down) {
        m_glyphState = gsOver;
        update();
    }
    emit OnMouseEnter();
}

void TVqPngButton::MouseLeave()
{
    if (m_glyphState != gsNone && !glyph(gsOver).isNull()) {
        m_glyphState = gsUp;
        update();
    }
    emit OnMouseLeave();
}

void TVqPngButton::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        repaint();
}

// ---- keyboard ------------------------------------------------------------------------------

bool TVqPngButton::event(QEvent *event)
{
    // A button that holds the focus without showing it (the mouse took the outline away)
    // first shows where the keyboard is.
    if (event->type() == QEvent::KeyPress && hasFocus() && !m_focusShown) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            m_focusShown = true;
            update();
            return true;
        }
    }
    return QWidget::event(event);
}

void TVqPngButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat() || m_keyPressing || !isEnabled() || m_dragging || m_menuTracking)
        return;
    if (!m_focusShown) {
        m_focusShown = true;
        update();
    }
    // Space plays the left press and release in the middle of the button: the same sound,
    // menu, toggle and click as the mouse gives.
    m_keyPressing = true;
    QPointer<TVqPngButton> self(this);
    const bool wasInControl = m_mouseInControl;
    MouseDown(Qt::LeftButton, event->modifiers(), width() / 2, height() / 2);
    if (self && !m_dragging) {
        // The press ended at once (a menu opened and closed): nothing waits for the release.
        m_keyPressing = false;
        m_mouseInControl = wasInControl && underMouse();
        update();
    }
}

void TVqPngButton::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space || !m_keyPressing) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat())
        return;
    QPointer<TVqPngButton> self(this);
    emit OnMouseUp(Qt::LeftButton, event->modifiers(), width() / 2, height() / 2);
    if (self)
        endKeyPress(true);
}

void TVqPngButton::endKeyPress(bool click)
{
    m_keyPressing = false;
    m_mouseInControl = underMouse();
    if (click) {
        FinishPress(Qt::LeftButton, width() / 2, height() / 2);
        return;
    }
    // Focus went elsewhere while Space was held: the press is dropped, no click.
    m_dragging = false;
    m_pressState = m_down ? psLatched : psUp;
    repaint();
}

void TVqPngButton::hideFocusOutline()
{
    if (!m_focusShown)
        return;
    m_focusShown = false;
    update();
}

void TVqPngButton::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // A dialog that opens tells its focus widget "Tab" before the focus is really there.
    if (!hasFocus())
        return;
    switch (event->reason()) {
    case Qt::MouseFocusReason: m_focusShown = false; break;
    // Back from the button's own menu: the outline is as it was.
    case Qt::PopupFocusReason: break;
    // Tab, a window that opens or comes back, the keyboard handed here by the program.
    default: m_focusShown = true; break;
    }
    update();
}

void TVqPngButton::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (m_keyPressing)
        endKeyPress(false);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_focusShown = false;
    update();
}

} // namespace pomble

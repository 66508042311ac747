#pragma once
// The designed layout of the game's three skinnable windows: every component a skin reaches,
// with its kind, rectangle, caption, hint and font. The windows are built from it, and the
// skin creator builds its replicas of them from it, so the two cannot drift apart.
//
// Captions and hints are marked for translation in the context of the window's class, so a
// translation of the window's texts covers them; Caption() and Hint() give them translated.

#include <QFont>
#include <QRect>
#include <QString>

#include <cstddef>

namespace pomble::layout {

enum class TLayoutKind {
    Picture,
    Button,
    SpeedButton,
    Label,
    StyledLabel,
    Edit,
    Combo,
    PictureCombo,
    ExtCombo
};

// A font of the layout; no family: the kind's own designed font.
struct TLayoutFont {
    const char *Family = nullptr;
    int PixelSize = 0;
    bool Bold = false;
};

struct TLayoutItem {
    const char *Name;
    TLayoutKind Kind;
    QRect Rect;
    const char *Caption = nullptr;
    const char *Hint = nullptr;
    TLayoutFont Font = {};
};

struct TWindowLayout {
    const char *Context; // the window's class, for translation
    const TLayoutItem *Items;
    std::size_t Count;

    // The item named name; std::logic_error for a name the layout lacks.
    const TLayoutItem &Item(const char *name) const;
    QString Caption(const TLayoutItem &item) const;
    QString Hint(const TLayoutItem &item) const;
    const TLayoutItem *begin() const { return Items; }
    const TLayoutItem *end() const { return Items + Count; }
};

// The item's font when it has one of its own, else base.
QFont LayoutFont(const TLayoutItem &item, const QFont &base);

extern const TWindowLayout MainWindowLayout;     // TForm1
extern const TWindowLayout SettingsWindowLayout; // TFrmSet
extern const TWindowLayout PlayerWindowLayout;   // TFormUser

} // namespace pomble::layout

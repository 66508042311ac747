#pragma once
// The keys of a component section: for each, the kind of value it holds, the kinds of
// component that take it, and how it is set on and read from a component. The game's loader,
// the skin creator's reader and its writer all work from this one table.

#include "SkinKind.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

#include <optional>

class QWidget;

namespace pomble::skin {

// Which program reads: the two differ only where the table says so.
enum class TSkinSide { Game, Creator };

enum class TSkinValueKind {
    WholeNumber,  // a fault when it is not one
    Size,         // a whole number; one beyond the skin limit is refused
    Colour,       // a whole number, see SkinValues.h
    Switch,       // exactly "0" is off
    Text,         // one line
    LinesOfText,  // Caption and Hint: continuation lines, written back as such
    ButtonState,  // a PNG file; a fault when it cannot be read
    SliderBitmap, // a BMP file; a fault when it cannot be read
    Picture,      // a file in a format by its extension; unreadable is no fault
};

// A value as the walker has read it: the field its kind uses is set. A button state or a
// picture comes as the path of a file found readable from its header; the program reading
// decides when to read it.
struct TSkinValue {
    TSkinSide Side = TSkinSide::Game;
    QString Text;
    int Number = 0;
    bool On = false;
    QColor Colour;
    QImage Picture; // a slider bitmap
    QString Path;   // a button state or a picture
    // A button state's fault in the player's words, for when its file turns out not to
    // decode as it is first shown.
    QString Undecodable;
};

// What a writer puts down for one key; File, when set, is saved under Value.
struct TSkinWritten {
    QString Value;
    std::optional<QImage> File;
    const char *Format = "png";
};

// A key's setter needs a component of this class, not just of the kind.
enum class TSkinKeyNeeds { Widget, PngButton, Slider };

struct TSkinKey {
    const char *Name;
    TSkinValueKind Value;
    unsigned Kinds;       // bits of TSkinKind that take the key in both programs
    unsigned CreatorAlso; // bits that take it in the skin creator only
    TSkinKeyNeeds Needs;
    // The aspect a key changes, as the game's own look keeps it (DesignLook); a picture
    // button may keep it under one of its properties instead. Null: not kept.
    const char *Aspect;
    const char *ButtonAspect;
    void (*Apply)(QWidget *component, const TSkinValue &value);
    // Nothing when the key is left out for this component.
    std::optional<TSkinWritten> (*Write)(const QWidget *component);
};

constexpr unsigned SkinKindBit(TSkinKind kind) { return 1u << unsigned(kind); }

// The row of key; none for a key no kind uses.
const TSkinKey *FindSkinKey(const QString &key);

// The row when component (of kind) takes key when side reads. The game passes over the
// picture of ImageScore, which it draws itself.
const TSkinKey *SkinKeyFor(TSkinSide side, const QWidget *component, TSkinKind kind, const QString &key);

// Whether component is of the class key's setter needs.
bool SkinKeyReaches(const TSkinKey &key, const QWidget *component);

// Whether the key's value is a file of the skin.
bool NamesAFile(const TSkinKey &key);

// Whether side applies sections of kind. The skin creator holds no extended drop-down list:
// it hands such a section on to the game unchanged.
bool SideHoldsKind(TSkinSide side, TSkinKind kind);

// The keys a writer puts down for kind, in the order it writes them.
QList<const TSkinKey *> SkinKeysWritten(TSkinKind kind);

// The four state pictures of a button, emptied when its section starts.
inline constexpr const char *ButtonStateKeys[] = {"GlyphUp", "GlyphDown", "GlyphDisable", "GlyphOver"};

} // namespace pomble::skin

#pragma once
// One pass over the lines of "skin.all": the header, "[Messages]", "[Board]" and the component
// sections, every key applied by the key table. The game's loader and the skin creator's
// reader differ only in the side they read for and in what they do with what is found.

#include "SkinKeyTable.h"
#include "SkinKind.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace pomble::skin {

enum class TBoardBound { Left, Top, Width, Height };

class TSkinWalkUser {
public:
    virtual ~TSkinWalkUser() = default;
    // The component a section names, looked up without regard to case; none when there is none.
    virtual QWidget *Component(const QString &name) = 0;
    // A "[Messages]" line; slot is any whole number.
    virtual void Message(int slot, const QString &text) = 0;
    // The board frame as it stands: "[Board]" changes it only as a whole.
    virtual QRect BoardFrame() const = 0;
    virtual void SetBoardBound(TBoardBound bound, int value) = 0;
    // A section this side does not apply, header line included.
    virtual void SectionNotHeld(const QString &name, const QStringList &lines)
    {
        Q_UNUSED(name)
        Q_UNUSED(lines)
    }
    // Before a component's section is applied, and before each key it takes.
    virtual void BeforeSection(QWidget *component, TSkinKind kind)
    {
        Q_UNUSED(component)
        Q_UNUSED(kind)
    }
    virtual void BeforeKey(QWidget *component, const TSkinKey &key)
    {
        Q_UNUSED(component)
        Q_UNUSED(key)
    }
    // After a key whose picture came from path (a button state, a picture component's file).
    virtual void PictureRead(QWidget *component, const TSkinKey &key, const QString &path)
    {
        Q_UNUSED(component)
        Q_UNUSED(key)
        Q_UNUSED(path)
    }
};

struct TSkinWalk {
    TSkinSide Side = TSkinSide::Game;
    QString SkinName;
    QString SkinFolder; // ends with "/"; the files the keys name are found in it
    // A language code ("en"): a picture's variant in it beside the file a line names
    // (LanguageVariantName) is read instead. Empty: the files as named.
    QString PictureLanguage;
    // What was refused and passed over (a picture or size beyond the limit, a board that does
    // not fit), each once, in words for the user.
    QStringList *Refusals = nullptr;
};

// Throws SkinError at the first fault of the file (a whole number that is not one, a message
// key that is not a number, a button state or slider bitmap that cannot be read); what came
// before stays. Files named outside the skin's folder are not read.
void WalkSkin(const QStringList &lines, const TSkinWalk &walk, TSkinWalkUser &user);

// The lines of skinFolder's "skin.all"; SkinError when the file cannot be read.
QStringList ReadSkinFile(const QString &skinName, const QString &skinFolder);

// The lines before the first section: the author ("Autor=" among the first five lines) and
// whether the skin starts from the game's own look ("Reset=1").
struct TSkinHeader {
    std::optional<QString> Author;
    bool Reset = false;
};
TSkinHeader ReadSkinHeader(const QStringList &lines);

} // namespace pomble::skin

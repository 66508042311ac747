#pragma once
// What the skin loader keeps between passes: the folders, the skin's font and the ways out to
// the message table and the board frame, which the settings window hands in.

#include "DesignLook.h"
#include "SkinWalker.h"

#include <QRect>

#include <QString>
#include <QStringList>

#include <functional>

namespace pomble {

class Komunikaty;

} // namespace pomble

namespace pomble::skin {

struct TSkinContext {
    // The program's folder followed by "Skins/", set once by the settings window.
    QString SkinsFolder;
    // The skin list's current text: the skin the next pass applies.
    QString SkinName;
    // The language of the program's texts when it is not the one skins are painted in
    // (Polish): a picture's variant in it is taken where the skin has one.
    QString PictureLanguage;
    // The folder of the skin applied last, ending in "/"; empty before the first skin.
    QString CurrentSkinFolder;
    // The table a "[Messages]" section writes to; none: the section is read and dropped.
    Komunikaty *Messages = nullptr;
    // Sets one bound of the main window's board frame, which lives in the game's rules.
    std::function<void(TBoardBound, int)> SetBoardBound;
    // The board frame as it stands, which a "[Board]" section changes only as a whole; none:
    // the section's bounds are judged on their own.
    std::function<QRect()> BoardFrame;
    // What the passes refused and passed over (a picture or size beyond the limit, a board
    // that does not fit), each once, in words for the player; the caller shows and clears it.
    QStringList Refusals;
    // What skins changed, as the game had it; a skin with "Reset=1" in its header starts from
    // it again.
    TDesignLook Design;
    // Puts the board frame back as designed, for such a skin; the message table is put back
    // by the loader itself.
    std::function<void()> ResetBoard;
    // The registered "MyFont.TTF" of the skin in use; -1 when none is registered.
    int SkinFontId = -1;
};

} // namespace pomble::skin

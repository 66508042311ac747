#pragma once
// What the skin loader keeps between passes: the folders, the skin's font and the ways out to
// the message table and the board frame, which the settings window hands in.

#include <QString>

#include <functional>

class Komunikaty;

namespace pomble::skin {

enum class TBoardBound { Left, Top, Width, Height };

struct TSkinContext
{
    // The program's folder followed by "Skins/", set once by the settings window.
    QString SkinsFolder;
    // The skin list's current text: the skin the next pass applies.
    QString SkinName;
    // The folder of the skin applied last, ending in "/"; empty before the first skin.
    QString CurrentSkinFolder;
    // The table a "[Messages]" section writes to; none: the section is read and dropped.
    Komunikaty *Messages = nullptr;
    // Sets one bound of the main window's board frame, which lives in the game's rules.
    std::function<void(TBoardBound, int)> SetBoardBound;
    // The registered "MyFont.TTF" of the skin in use; -1 when none is registered.
    int SkinFontId = -1;
};

} // namespace pomble::skin

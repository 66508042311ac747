#pragma once
// What the player is pointing at or has asked to see. None of it is saved or undone: a
// new game or a load may reset it, and losing it changes nothing of the game itself.

#include "BoardCodes.h"

#include <string>

namespace pomble {

// The single message drawn over the board: the points of a removal, "New Game", "GAME OVER".
struct TKom {
    std::string Text; // empty: none
    int Life = 0;     // frames left to show it
    int FontSize = 0;
    int CenterX = 0;
    int CenterY = 0;
};

// Invariants: HoverCol and HoverRow are both -1 or both name the cell the pointer rests
// on; the cursor's cell lies on the grid; Kom shows while its Text is set and its Life is
// above 0.
struct GameUi {
    int TargetCol = 0, TargetRow = 0; // the cell the last press or hint acts on
    int HoverCol = -1, HoverRow = -1;
    int AnchorCol = 0, AnchorRow = 0; // where Kom's points are centred
    int GroupCount = 0;               // the group the last press or preview found
    TKom Kom;
    bool ShowFps = false;

    // A cell of the board in play, shown as a ring while the keyboard is in use.
    bool CursorVisible = false;
    int CursorCol = 1, CursorRow = GridRows;
    // Where the pointer last moved: a move event to the same place is no mouse use.
    int lastMouseX = -1, lastMouseY = -1;

    // While the editor palette is shown a release on the board edits the cell instead of playing.
    bool PanelEditVisible = false;
    int LevelButtonDown = 2;            // 1..3: which level button shows down
    int EKolValue = 18, ERowValue = 12; // the hidden spin edits: the size of the next new game
    std::string LWspCaption = "Pozycja: ";
};

} // namespace pomble

#pragma once
// The game's start-up sequence, shared by the program and the start-up benchmark.

#include "TForm1.h"
#include "TFormUser.h"

#include <memory>

struct GameWindows {
    GameWindows();
    ~GameWindows();
    TForm1 Form1;
    TFormUser FormUser;
};

// Creates the windows in their order, chooses the last player and shows the game.
std::unique_ptr<GameWindows> startGame();

#include "StartUp.h"

GameWindows::GameWindows()
    : FormUser(Form1)
{
    Form1.setPlayerWindow(&FormUser);
}

GameWindows::~GameWindows() { Form1.setPlayerWindow(nullptr); }

std::unique_ptr<GameWindows> startGame()
{
    auto windows = std::make_unique<GameWindows>();
    // Choosing the last player loads that player's game, so the first board exists before
    // the main window is shown; the player window is shown on top of it.
    windows->FormUser.FormCreate();
    windows->FormUser.show();
    windows->Form1.enableZmienGraf();
    windows->Form1.show();
    windows->Form1.activateWindow();
    return windows;
}

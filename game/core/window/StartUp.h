#pragma once
// The game's start-up sequence, shared by the program and the start-up benchmark.

#include "TForm1.h"
#include "TFormInfo.h"
#include "TFormUser.h"
#include "TFrmSet.h"

#include <functional>
#include <memory>

namespace pomble {

class ErrorReportingApplication;

// The application as the game runs in it: its names, its language, its connection to the X
// server and its thread pool. Made before anything else.
std::unique_ptr<ErrorReportingApplication> makeGameApplication(int &argc, char **argv);

// The game's windows, created in their order: main, settings, info, player.
struct GameWindows {
    // Where "Skins/" and "Balls/" are looked for: the shipped folder and the player's own
    // (the same as the shipped one when empty); both found from the program's own folder
    // when sharedFolder is empty.
    explicit GameWindows(const QString &sharedFolder = QString(), const QString &userFolder = QString());
    ~GameWindows();
    TForm1 Form1;
    TFrmSet FrmSet;
    TFormInfo FormInfo;
    TFormUser FormUser;
};

using GameStarted = std::function<void(std::unique_ptr<GameWindows>)>;
using GameStartFailed = std::function<void(const QString &fault)>;

// Shows the splash and returns. Once the event loop has drawn the splash, the splash goes and
// the windows are created, the last player chosen and the game shown; `started` gets the
// windows, or `failed` the text of what went wrong while making them.
void startGame(GameStarted started, GameStartFailed failed);

} // namespace pomble

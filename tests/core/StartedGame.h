#pragma once
// The game started as the program starts it: the splash, then, on the event loop, the windows.

#include "StartUp.h"

#include <QtTest>

#include <memory>

namespace pomble {

// The windows once they are up; none, with the fault said, when they do not come.
inline std::unique_ptr<GameWindows> startedGame()
{
    auto windows = std::make_shared<std::unique_ptr<GameWindows>>();
    auto fault = std::make_shared<QString>();
    startGame([windows](std::unique_ptr<GameWindows> started) { *windows = std::move(started); },
              [fault](const QString &text) { *fault = text.isEmpty() ? QStringLiteral("?") : text; });
    if (!QTest::qWaitFor([&] { return *windows || !fault->isEmpty(); }, 15000))
        qWarning("the game's windows did not come");
    if (!fault->isEmpty())
        qWarning() << "the game did not start:" << *fault;
    return std::move(*windows);
}

} // namespace pomble

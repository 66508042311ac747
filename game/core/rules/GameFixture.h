#pragma once
// For tests and benchmarks only: writable views of a Game's state, to set up a board, a
// message or a motion that play would reach slowly or not at all. The program never
// includes it; it goes through Game's operations.

#include "Game.h"

namespace pomble {

struct GameFixture {
    static GamePosition &position(Game &g) { return g; }
    static GameUi &ui(Game &g) { return g; }
    static GameDrawing &drawing(Game &g) { return g; }
    static TBall &cell(Game &g, int column, int row) { return g.cellRef(column, row); }
};

} // namespace pomble

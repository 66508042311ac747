#include "Game.h"

#include <chrono>
#include <memory>
#include <random>

namespace pomble {

namespace {

Game::RandomFn clockSeededRandom()
{
    auto engine = std::make_shared<std::mt19937>(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return [engine](int k) {
        std::uniform_int_distribution<int> dist(0, k - 1);
        return dist(*engine);
    };
}

} // namespace

Game::Game(GameHost &host, FramePainter &painter, RandomFn random)
    : host_(host), painter_(painter), random_(random ? std::move(random) : clockSeededRandom())
{
    // Mouse mapping divides by the cell size, so have one before the window lays out the board.
    CellSize = Board.Width / ColumnCount;
}

namespace {

bool sameRect(const TRect &a, const TRect &b)
{
    return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
}

} // namespace

void Game::ZrobPlansze(bool resize)
{
    // A frame this made is laid out again from what it was made from, so laying out twice (a
    // skin switch, a new column count) never walks the board up and left.
    if (resize && sameRect(Board, laidOutFrame_))
        Board = layoutSource_;
    CellSize = Board.Width / (ColumnCount > 0 ? ColumnCount : 1);
    if (resize) {
        layoutSource_ = Board;
        Board.Left -= 1;
        Board.Top -= 1;
        Board.Width = CellSize * ColumnCount + 4;
        Board.Height = CellSize * RowCount + 4;
        laidOutFrame_ = Board;
        host_.PokazWsp();
    }
    host_.stateChanged();
}

} // namespace pomble

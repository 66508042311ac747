#include "Game.h"
#include "SeededDeal.h"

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

Game::Game(GameHost &host, FramePainter &painter, RandomFn random, SeedFn seeds)
    : host_(host), painter_(painter), random_(random ? random : clockSeededRandom()),
      seeds_(seeds || random ? std::move(seeds) : SeedFn(DrawDealSeed))
{
    // Mouse mapping divides by the cell size, so have one before the window lays out the board.
    CellSize = Board.Width / ColumnCount;
}

void Game::ZrobPlansze(bool resize)
{
    CellSize = Board.Width / (ColumnCount > 0 ? ColumnCount : 1);
    if (resize) {
        const TBoardLayout laid =
            LayOutBoard(BoardRect.Left, BoardRect.Top, BoardRect.Width, ColumnCount, RowCount);
        CellSize = laid.CellSize;
        Board = {laid.Left, laid.Top, laid.Width, laid.Height};
        host_.PokazWsp();
    }
    host_.stateChanged();
}

} // namespace pomble

#include "Game.h"
#include "SeededDeal.h"

#include <algorithm>

namespace pomble {

void Game::Restart()
{
    if (waitWhileSettling([this] { Restart(); }))
        return;
    newGame();
}

void Game::newGame(std::optional<std::uint64_t> givenSeed)
{
    UndoTop = 0;
    UndoMark = 0;
    LRuchVal = "0";
    host_.stateChanged();

    bool recorded = false;
    if (host_.ScoreQualifies()) {
        host_.KPlaySound("SoundClap");
        LastScore = Punkty;
        host_.stateChanged();
        host_.setMainWindowEnabled(false);
        Kom.Text = host_.Komunikat(1);
        Punkty = 0;
        host_.stateChanged();
        host_.Zapisz_Wynik(LastScore);
        host_.Kursor_Na_Wynik();
        host_.setMainWindowEnabled(true);
        recorded = true;
    }

    Kom.Text = "New Game";
    Kom.Life = 50;
    Kom.FontSize = 10;
    Kom.CenterX = painter_.surfaceWidth() / 2;
    Kom.CenterY = painter_.surfaceHeight() / 2;

    host_.selectScoreRow(9);
    if (recorded)
        host_.PokazListe();

    clearHinted();
    // A new board may be smaller: a cursor on show starts again at its lowest ball.
    const bool cursorShown = CursorVisible;
    CursorVisible = false;
    std::array<std::uint8_t, CellCount> dealt{};
    const bool seeded = seeds_ || givenSeed;
    if (seeded) {
        const std::uint64_t seed = givenSeed ? *givenSeed : seeds_();
        dealt = DealFromSeed(seed, ColourCount, ColumnCount, RowCount);
        proof_.start(seed, LevelIndex, ColumnCount, RowCount);
    } else {
        proof_.lose();
    }
    for (int i = 1; i <= CellCount; ++i) {
        const int row = (i - 1) / GridColumns + 1;
        const int column = i - GridColumns * (row - 1);
        TBall &c = Cells[i];
        if (seeded)
            c.Kind = dealt[std::size_t(i - 1)];
        else if (column <= ColumnCount && row >= 13 - RowCount)
            c.Kind = 1 + random(ColourCount);
        else
            c.Kind = 0;
        // A vanish cut short by the new game must not eat a freshly dealt ball.
        c.Selected = 0;
        c.Scale = 0;
        FlyingBalls[i].Kind = 0;
    }
    if (cursorShown)
        moveCursor(0, 0);

    CzyJestRuch();

    Punkty = 0;
    host_.stateChanged();

    host_.selectScoreRow(9);
    host_.PokazWsp();

    ListBoxRuch.clear();
    ShowMoveLog();

    BtnBackEnabled = false;
    BtnNextEnabled = false;
    for (int k = 7; k <= 11; ++k)
        RowLabelTag[k] = k;
    host_.stateChanged();
}

void Game::newGameFromSeed(std::uint64_t seed) { restartAtSize(EKolValue, ERowValue, seed); }

void Game::BtnRestartClick() { restartAtSize(EKolValue, ERowValue, std::nullopt); }

void Game::restartAtSize(int columns, int rows, std::optional<std::uint64_t> seed)
{
    if (waitWhileSettling([this, columns, rows, seed] { restartAtSize(columns, rows, seed); }))
        return;
    // The spin edits never hold a value outside their ranges.
    ColumnCount = std::clamp(columns, 3, GridColumns);
    RowCount = std::clamp(rows, 3, GridRows);
    newGame(seed);
}

void Game::BtnLevelClick(int k, bool withSender)
{
    if (k < 1 || k > 3)
        return;
    if (withSender && waitWhileSettling([this, k] { BtnLevelClick(k, true); }))
        return;
    static constexpr int colours[3] = {7, 5, 3};
    // The board was dealt for the other level: its score is not that level's.
    if (LevelIndex != k - 1)
        proof_.lose();
    LevelIndex = k - 1;
    ColourCount = colours[k - 1];
    if (withSender)
        Restart();
    LevelButtonDown = k;
    host_.stateChanged();
}

bool Game::CzyJestRuch()
{
    // Line cells never make a move here: they are left out of the check.
    for (int c = 1; c <= GridColumns; ++c) {
        for (int r = 1; r <= GridRows; ++r) {
            const int kind = kindAt(c, r);
            ScratchGrid[scratchIndex(c, r)] = kind == KindLine ? 0 : static_cast<std::uint8_t>(kind & 0xF);
        }
    }

    auto hasTwin = [this](int c, int r) {
        const int v = ScratchGrid[scratchIndex(c, r)];
        return (c > 1 && ScratchGrid[scratchIndex(c - 1, r)] == v) ||
               (c < GridColumns && ScratchGrid[scratchIndex(c + 1, r)] == v) ||
               (r < GridRows && ScratchGrid[scratchIndex(c, r + 1)] == v) ||
               (r > 1 && ScratchGrid[scratchIndex(c, r - 1)] == v);
    };

    bool pair = false;
    for (int c = 1; c <= GridColumns && !pair; ++c)
        for (int r = 1; r <= GridRows && !pair; ++r)
            if (ScratchGrid[scratchIndex(c, r)] != 0 && hasTwin(c, r))
                pair = true;
    if (!pair)
        return false;

    for (int c = 1; c <= GridColumns; ++c)
        for (int r = 1; r <= GridRows; ++r)
            if (ScratchGrid[scratchIndex(c, r)] != 0 && !hasTwin(c, r))
                ScratchGrid[scratchIndex(c, r)] = 0;

    int count = 0;
    for (;;) {
        clearHitQueue();
        int fc = 0, fr = 0;
        for (int c = 1; c <= GridColumns && fc == 0; ++c)
            for (int r = 1; r <= GridRows && fc == 0; ++r)
                if (ScratchGrid[scratchIndex(c, r)] != 0) {
                    fc = c;
                    fr = r;
                }
        if (fc == 0)
            break;
        HitQueue[1].Col = static_cast<std::uint8_t>(fc);
        HitQueue[1].Row = static_cast<std::uint8_t>(fr);
        ++count;
        const int colour = ScratchGrid[scratchIndex(fc, fr)];
        ScratchGrid[scratchIndex(fc, fr)] = 0;
        while (hitQueueBusy())
            TrafionyRuch(colour);
    }
    LRuchVal = std::to_string(count);
    host_.stateChanged();
    return true;
}

} // namespace pomble

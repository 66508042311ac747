#pragma once
// The board, its rules and the life of a game, without any toolkit. The window feeds it
// mouse events and timer ticks; it paints through a FramePainter and reaches the rest of
// the program through a GameHost. Its state is of three kinds, each kept apart: the
// position (GamePosition), what the player points at or asked to see (GameUi) and what
// the frame animates and remembers (GameDrawing). Only Game writes them; the program
// around it reads them through const views and changes them through the operations below.

#include "BoardCodes.h"
#include "FramePainter.h"
#include "GameDrawing.h"
#include "GameHost.h"
#include "GamePosition.h"
#include "GameUi.h"
#include "ProofTrail.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pomble {

struct THitEntry {
    std::uint8_t Col = 0; // 0 = free
    std::uint8_t Row = 0;
};

enum class MouseButton { Left, Right, Middle };

struct SavedGameData;

// The three kinds of state are private bases so that the rules read their fields by the
// names the game has always used, while nothing outside can reach them but through the
// const views position(), ui() and drawing().
class Game : private GamePosition, private GameUi, private GameDrawing {
public:
    using RandomFn = std::function<int(int)>; // uniform 0..k-1
    using SeedFn = std::function<std::uint64_t()>;

    // New games are dealt from a seed (SeededDeal) that `seeds` gives, by default the
    // system's random source. A test that gives `random` and no `seeds` deals known boards
    // from `random` instead; such games have no proof.
    Game(GameHost &host, FramePainter &painter, RandomFn random = {}, SeedFn seeds = {});

    // --- the three kinds of state, to read ------------------------------------------
    const GamePosition &position() const { return *this; }
    const GameUi &ui() const { return *this; }
    const GameDrawing &drawing() const { return *this; }

    // --- board model ---------------------------------------------------------------
    static int KtorySpeed(int column, int row) { return (row - 1) * GridColumns + column; }
    const TBall &cell(int column, int row) const { return Cells[KtorySpeed(column, row)]; }
    int kindAt(int column, int row) const { return Cells[KtorySpeed(column, row)].Kind; }
    void ZrobPlansze(bool resize);
    // The board frame as a skin places it, laid out on the next ZrobPlansze(true).
    void setBoardRect(const TRect &rect) { BoardRect = rect; }

    // While the editor palette is shown a release on the board edits the cell instead of playing.
    using EditorRelease = std::function<void(int column, int row)>;
    void setEditorRelease(EditorRelease onRelease) { onEditorRelease_ = std::move(onRelease); }

    // --- move resolution -------------------------------------------------------------
    void DXDrawMouseUp(MouseButton button, int x, int y);
    void DXDrawMouseMove(int x, int y);
    // The pointer left the board surface.
    void DXDrawMouseLeave();
    void TimerPodpowiedzTimer();
    void SpeedButtonClick();
    void PokazIleBedzie();
    void ShowMoveLog();
    void clearHinted();
    // A removal was accepted and its balls have not vanished yet.
    bool removalPending() const;
    // From an accepted press (or a placed line, or a line cell taken) to the end of its
    // collapse, and while anything asked meanwhile still waits: presses and editor releases
    // are ignored, every other request waits its turn.
    bool settling() const;
    // Points of a removal over the cells whose mark (Selected or Hinted) is set.
    int removalPoints(std::uint8_t TBall::*mark) const;

    // --- keyboard cursor ---------------------------------------------------------------
    // An arrow key: the first one shows the cursor on the lowest, leftmost ball; the next
    // move it one cell, empty cells included, within the columns and rows in play.
    void moveCursor(int dColumn, int dRow);
    // The cell under the cursor released with this button, as the mouse would.
    void pressAtCursor(MouseButton button);
    bool cursorVisible() const { return CursorVisible; }
    // The keyboard left the board: the cursor goes, and with it the preview it showed.
    void hideCursor();

    // --- vanish, collapse, frame -----------------------------------------------------
    void TimerZnikajTimer();
    void DXTimerTimer();
    // Starts the collapse: it runs at once up to its first pause, and each pause ends on a
    // tick of the frame clock (DXTimerTimer).
    void TimerCzyscTimer();
    // The collapse has steps left to run.
    bool collapseRunning() const { return collapse_.stage != CollapseStage::Idle; }
    // Runs what is left of the collapse without its pauses.
    void finishCollapse();
    // The whole gravity pass at once.
    bool Spadnijcie();
    bool ShiftColumnLeft(int column, int firstRow, int lastRow);
    // The drift seeding of BuildBallImages (surface size, placeholder picture size).
    void seedDrift(int surfaceWidth, int surfaceHeight, int pictureWidth, int pictureHeight);
    // The next frame is drawn even if nothing on the board changed.
    void invalidateFrame()
    {
        frameValid_ = false;
        restingDrawn_ = false;
    }
    // True when the next frame would draw nothing because nothing on the board changes.
    bool frameIsIdle() const;

    // --- game flow -------------------------------------------------------------------
    // New game, level, undo, redo, a placed line and the editor's changes asked for while
    // the board settles wait, in the order asked, and do then what they meant when asked
    // (the size and the seed of a new game are taken at the asking). Save and load come
    // after everything waiting: they settle the board at once first.
    void Restart();
    // A new game of the size set by setNewGameSize.
    void BtnRestartClick();
    // A new game dealt from seed (the board of the day) rather than from `seeds`; its proof
    // carries that seed.
    void newGameFromSeed(std::uint64_t seed);
    // k = 1, 2, 3; withSender restarts the game.
    void BtnLevelClick(int k, bool withSender);
    bool CzyJestRuch();

    // --- undo and redo ---------------------------------------------------------------
    void ZapiszCofnij();
    void BCofnijClick();
    void BtnNextClick();
    // What every recorded move does before the board changes: log label, history entry,
    // redo chain cut, buttons. Drops the oldest entry when the history is full.
    void recordMove(const std::string &label);

    // --- saved games and the board editor ----------------------------------------------
    // Save, before the bytes are written: entry UndoTop takes the shown position, score and
    // last label; the counters stay as they were.
    void storeShownPosition();
    // After storeShownPosition: the history as a saved game holds it, entries 0..mark with
    // mark at most 200. An undo at the top of a full history counts its redo step in entry
    // 200 as mark 201; then the oldest entry makes room, so that every redo step survives
    // (the newest one instead when the oldest is the shown position).
    struct SavedHistory {
        int top = 0;
        int mark = 0;
        std::vector<TUndoEntry> entries;
    };
    SavedHistory historyForSaving() const;
    // What the saved file holds: the shown position stored, then level, counters, size and
    // the history up to the last entry the file can keep.
    SavedGameData savedGame();
    // A file that was read and checked, as applySavedGame takes it.
    void loadSavedGame(const SavedGameData &data);
    // Load of a file that was read and checked: level, counters, size, history, board, log,
    // buttons, score and move count.
    void applySavedGame(int levelIndex, int undoTop, int undoMark, int columns, int rows,
                        const std::vector<TUndoEntry> &entries);
    // Load without a file: a new game at the medium level.
    void startWithoutSavedGame();
    // A player without a stored profile: the board emptied, no score, the medium level.
    void resetForNewPlayer();
    // A release on the board while the editor is shown: the palette's code, or with the "X"
    // button the X mark on a plain ball (empty, line and marked cells keep their code).
    void editCell(int column, int row, int paletteCode, bool xMark);
    void VqButton1Click();
    // The row label LRow7..LRow11 (labelNumber 7..11) places a line in row 13 - tag.
    void LRowClick(int labelNumber);

    int random(int k) { return k > 0 ? random_(k) : 0; }

    // --- what the window shows and sets ------------------------------------------------
    // After the host's stateChanged the window reads these; it writes no field itself.
    int score() const { return Punkty; }
    bool canUndo() const { return BtnBackEnabled; }
    bool canRedo() const { return BtnNextEnabled; }
    // The moves label: the groups left, "0" after the last one, "???" before the first count.
    const std::string &movesLeft() const { return LRuchVal; }
    const std::vector<std::string> &moveLog() const { return ListBoxRuch; }
    // The log as one line, the labels of the moves up to the shown position.
    const std::string &moveLogText() const { return MemoRuch; }
    int levelButton() const { return LevelButtonDown; }
    // The size a new game gets (a loaded game sets it to its own).
    int newGameColumns() const { return EKolValue; }
    int newGameRows() const { return ERowValue; }
    void setNewGameSize(int columns, int rows);
    // The tag of row label 7..11; 0 once a line is placed.
    int rowLabelTag(int labelNumber) const { return RowLabelTag[labelNumber]; }
    void setEditorShown(bool shown) { PanelEditVisible = shown; }
    bool frameRateShown() const { return ShowFps; }
    void setFrameRateShown(bool shown) { ShowFps = shown; }
    // The proof of the game on the board (GameProof): none after the editor, a placed line,
    // a restored saved game or a level change without a new deal.
    std::optional<GameProof> proof() const { return proof_.proof(); }

private:
    // A pointer position maps to the cell 8 pixels up and left of it, where cells are drawn
    // 1 pixel in: the offset the game has always been played with.
    static constexpr int PointerOffset = 8;
    int cellAtPixel(int pixel) const { return (pixel - PointerOffset) / CellSize + 1; }
    // The group search queue: entries 1..300 hold the wave being taken, 301..600 the wave
    // before it. Half of it is room for every cell of the board at once.
    static constexpr int WaveEntries = 300;
    static constexpr int HitQueueEntries = 2 * WaveEntries;
    static_assert(WaveEntries >= CellCount);
    std::array<THitEntry, HitQueueEntries + 1> HitQueue{}; // entries 1..600
    std::array<std::uint8_t, CellCount> ScratchGrid{};     // column-major, (c-1)*12 + (r-1)
    static int scratchIndex(int column, int row) { return (column - 1) * GridRows + (row - 1); }
    TBall &cellRef(int column, int row) { return Cells[KtorySpeed(column, row)]; }

    void Trafiony(int colour);
    void Trafiony2(int colour);
    int Kulka_Trafiona(int column, int row);
    void TrafionyRuch(int colour);
    // Kind from the entry, Selected and Scale cleared; returns whether a line cell came back.
    bool restoreEntry(int t);

    // Where the gravity pass stands: pass 0 runs each column down to its line row, pass 1
    // the rows under the line; row is the next cell to look at, top the row a fall empties.
    struct FallScan {
        int pass = 0;
        int column = 0; // 0 = before the first column
        int row = 0;
        int top = 1;
        int last = 0;
        bool seen = false;
    };
    enum class CollapseStage { Idle, Falling, Closing, SectionClosed };
    enum class CollapsePause { None, Fall, Closing };
    struct CollapseRun {
        CollapseStage stage = CollapseStage::Idle;
        CollapsePause pause = CollapsePause::None;
        int elapsedMs = 0; // of the pause under way, carried over from the last one
        FallScan fall;
        bool fallAfterPass = false; // this gravity pass follows a closing pass
        bool fell = false;          // ... and moved a ball
        int lineRow = 0;
        int section = 0; // 0 above the line, 1 below it (the whole board without a line)
        int pass = 0;    // closing passes done in the section
    };

    int bottomLineRow(int column) const;
    // Moves the scan to the next hole under a ball; false when both passes are done.
    bool nextFall(FallScan &scan) const;
    void applyFall(FallScan &scan);
    // One closing pass over the rows; true when some column in them was empty.
    bool closeEmptyColumns(int firstRow, int lastRow);
    void runCollapse();
    // One tick of the frame clock: ends the pause under way when its time is up.
    void advanceCollapse();
    void endCollapse();
    // A request made while the board settles is kept and carried out, in order, once the
    // board rests; true when it was kept. A request being carried out does its own steps
    // at once.
    bool waitWhileSettling(std::function<void()> request);
    // What waits, up to the next request that sets the board moving.
    void carryOutWaiting();
    void carryOutNext();
    // The vanish, the collapse and every waiting request at once, as the frames would.
    void settleNow();
    void vanishAtOnce();
    // A vanishing ball's cell, emptied.
    static void emptyVanished(TBall &c);

    // Restart without waiting; dealt from `seed` when one is given.
    void newGame(std::optional<std::uint64_t> seed = {});
    void restartAtSize(int columns, int rows, std::optional<std::uint64_t> seed);
    void drawFrame();
    // Nothing but the shaking group and the message passes on a board drawn at rest.
    bool onlyHintPasses() const;
    // The board as the last frame drew it, nothing on it in motion but, if it may, a hint.
    bool boardAsDrawn(bool hintMayShake) const;
    void drawPassingArea(const TRect &area);
    // What a cell may cover when drawn: ball or line picture, shake, X mark.
    TRect cellExtent(int column, int row) const;
    TRect hintArea() const;
    // Where the message the next frame shows lies; empty when it shows none.
    TRect nextMessageArea();
    TRect messageArea(std::pair<int, int> extent) const;
    FrameFont messageFont(int fontSize) const;
    // The parts of a frame; those returning bool tell whether they drew a passing state.
    bool drawFlyingBalls(int width, int height);
    bool drawCells(bool &vanished, const TRect *area = nullptr);
    void drawCursor();
    bool drawSelectionMarks();
    void drawFrameRate();
    bool drawMessage();
    void groupSearch(std::uint8_t TBall::*mark);
    // One wave of a group search: each queued cell offers its four neighbours to take, and
    // those taken are queued for the next wave. Returns how many were taken.
    template <class Take>
    int searchWave(Take take);
    void markWave(int colour, std::uint8_t TBall::*mark);
    void clearHitQueue();
    bool hitQueueBusy() const;
    void setKomOnAnchor(int points);
    // The cell a press or a preview acts on; none while the board is in motion, off the grid
    // or on an empty cell. The group count starts again whenever the target is on the grid.
    TBall *targetToActOn();
    void dropOldestEntry();
    // The board is in motion: a removal accepted, vanishing or collapsing.
    bool boardBusy() const;

    GameHost &host_;
    FramePainter &painter_;
    RandomFn random_;
    SeedFn seeds_;
    // The deal and the presses since, for the proof; it follows the position's moves.
    ProofTrail proof_;
    // The collapse under way and the requests waiting for the board to rest (carryingOut_
    // while one of them runs): the board's motion, which changes the position step by step.
    CollapseRun collapse_;
    std::deque<std::function<void()>> waiting_;
    bool carryingOut_ = false;
    EditorRelease onEditorRelease_;

    // Tests and benchmarks set up boards and motions through it (GameFixture.h).
    friend struct GameFixture;
};

} // namespace pomble

#pragma once
// The board, its rules and the life of a game, without any toolkit. The window feeds it
// mouse events and timer ticks; it paints through a FramePainter and reaches the rest of
// the program through a GameHost.

#include "BoardCodes.h"
#include "BoardLayout.h"
#include "FramePainter.h"
#include "GameHost.h"
#include "ProofTrail.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pomble {

struct TBall {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t DX = 0;
    std::int32_t DY = 0;
    std::int32_t Kind = 0;
    std::uint8_t Selected = 0;
    std::int32_t Scale = 0;
    std::uint8_t Hinted = 0;
};

struct TKom {
    std::string Text;
    int Life = 0;
    int FontSize = 0;
    int CenterX = 0;
    int CenterY = 0;
};

struct THitEntry {
    std::uint8_t Col = 0; // 0 = free
    std::uint8_t Row = 0;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

enum class MouseButton { Left, Right, Middle };

struct SavedGameData;

class Game {
public:
    using RandomFn = std::function<int(int)>; // uniform 0..k-1
    using SeedFn = std::function<std::uint64_t()>;

    // New games are dealt from a seed (SeededDeal) that `seeds` gives, by default the
    // system's random source. A test that gives `random` and no `seeds` deals known boards
    // from `random` instead; such games have no proof.
    Game(GameHost &host, FramePainter &painter, RandomFn random = {}, SeedFn seeds = {});

    // --- board model ---------------------------------------------------------------
    static int KtorySpeed(int column, int row) { return (row - 1) * GridColumns + column; }
    TBall &cell(int column, int row) { return Cells[KtorySpeed(column, row)]; }
    int kindAt(int column, int row) const { return Cells[KtorySpeed(column, row)].Kind; }
    void ZrobPlansze(bool resize);

    std::array<TBall, CellCount + 1> Cells{};
    std::array<TBall, CellCount + 1> FlyingBalls{};

    // The board's rectangle as designed or as the last skin gave it, and the frame laid out
    // from it, where the board is drawn.
    TRect BoardRect{DesignedBoardLeft, DesignedBoardTop, DesignedBoardWidth, DesignedBoardHeight};
    TRect Board = BoardRect;
    int ColumnCount = 18;
    int RowCount = 12;
    int CellSize = 0;
    int LevelIndex = 1;
    int ColourCount = 5;

    int TargetCol = 0, TargetRow = 0;
    int HoverCol = -1;
    int GroupCount = 0;
    int AnimPhase = 0;
    bool ShowFps = false;
    TKom Kom;

    int Punkty = 0;                       // running score
    std::string LRuchVal = "???";         // moves label caption
    std::vector<std::string> ListBoxRuch; // move log, oldest first
    std::string MemoRuch;

    std::array<TUndoEntry, HistorySize> UndoHistory{};
    int UndoTop = 0;
    int UndoMark = 0;

    bool BtnBackEnabled = false;
    bool BtnNextEnabled = false;
    int LevelButtonDown = 2; // 1..3: which level button shows down
    std::array<int, 12> RowLabelTag{0, 0, 0, 0, 0, 0, 0, 7, 8, 9, 10, 11}; // LRow7..LRow11 at [7]..[11]
    int EKolValue = 18, ERowValue = 12;                                    // the hidden spin edits
    int LastScore = 0;                                                     // the score handed to Zapisz_Wynik

    // While the editor palette is shown a release on the board edits the cell instead of playing.
    bool PanelEditVisible = false;
    std::function<void(int column, int row)> onEditorRelease;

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
    // Points of a removal over the cells whose mark (Selected or Hinted) is set.
    int removalPoints(std::uint8_t TBall::*mark) const;

    // --- keyboard cursor ---------------------------------------------------------------
    // A cell of the board in play, shown as a ring while the keyboard is in use.
    bool CursorVisible = false;
    int CursorCol = 1, CursorRow = GridRows;
    // An arrow key: the first one shows the cursor on the lowest, leftmost ball; the next
    // move it one cell, empty cells included, within the columns and rows in play.
    void moveCursor(int dColumn, int dRow);
    // The cell under the cursor released with this button, as the mouse would.
    void pressAtCursor(MouseButton button);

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
    // New game, undo, redo and the editor's changes asked for while the collapse runs
    // wait until it ends.
    void Restart();
    void BtnRestartClick();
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
    // The proof of the game on the board (GameProof): none after the editor, a placed line,
    // a restored saved game or a level change without a new deal.
    std::optional<GameProof> proof() const { return proof_.proof(); }

private:
    std::array<THitEntry, 601> HitQueue{};             // entries 1..600
    std::array<std::uint8_t, CellCount> ScratchGrid{}; // column-major, (c-1)*12 + (r-1)
    static int scratchIndex(int column, int row) { return (column - 1) * GridRows + (row - 1); }
    int HoverRow = -1;
    int AnchorCol = 0, AnchorRow = 0;
    std::string LWspCaption = "Pozycja: ";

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
    // A request made while the collapse runs is kept and carried out, in order, once the
    // board rests; true when it was kept.
    bool waitForCollapse(std::function<void()> request);
    void runWaiting();

    // Restart without waiting.
    void newGame();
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
    void dropOldestEntry();
    // Presses and previews wait while the board is in motion.
    bool boardBusy() const;

    GameHost &host_;
    FramePainter &painter_;
    RandomFn random_;
    SeedFn seeds_;
    ProofTrail proof_;
    bool frameValid_ = false;
    // The back buffer shows the board at rest but for passingArea_, where the last frame
    // drew the shaking group and the message: while only those pass, a frame draws their
    // areas alone.
    bool restingDrawn_ = false;
    TRect passingArea_{};
    TRect drawnMessageArea_{};
    CollapseRun collapse_;
    std::deque<std::function<void()>> waiting_;
    // What the last drawn frame showed, for skipping frames that would change nothing.
    std::array<std::int32_t, CellCount + 1> drawnKinds_{};
    int drawnCellSize_ = 0, drawnWidth_ = 0, drawnHeight_ = 0;
    int drawnCursor_ = 0; // cell index of the drawn ring, 0 = none
    int lastMouseX_ = -1, lastMouseY_ = -1;
};

} // namespace pomble

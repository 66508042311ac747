#pragma once
// A null front end for the game core: a host that records what the rules ask of the
// window, a painter that records what a frame draws, and board fixtures in text form.

#include "Game.h"
#include "GameFixture.h"

#include <deque>
#include <string>
#include <vector>

namespace pomble::testing {

class RecordingHost : public GameHost {
public:
    Game *game = nullptr;
    int fps = 50;
    bool qualifies = false;
    bool mainEnabled = true;

    std::vector<std::string> calls;
    std::vector<int> savedScores;
    int vanishTimerStarts = 0;

    void setMainWindowEnabled(bool enabled) override
    {
        mainEnabled = enabled;
        calls.push_back(enabled ? "enable" : "disable");
    }
    void KPlaySound(const std::string &name) override { calls.push_back("sound " + name); }
    int measuredFrameRate() const override { return fps; }
    void startVanishTimer() override
    {
        ++vanishTimerStarts;
        calls.push_back("startVanishTimer");
    }
    void restartHintTimer() override { calls.push_back("restartHintTimer"); }
    void stopHintTimer() override { calls.push_back("stopHintTimer"); }
    void stateChanged() override {}
    void PokazWsp() override { calls.push_back("PokazWsp"); }
    void Kursor_Na_Wynik() override { calls.push_back("Kursor_Na_Wynik"); }
    bool ScoreQualifies() const override { return qualifies; }
    void Zapisz_Wynik(int lastScore) override
    {
        savedScores.push_back(lastScore);
        calls.push_back("Zapisz_Wynik");
    }
    void PokazListe() override { calls.push_back("PokazListe"); }
    void selectScoreRow(int row) override { calls.push_back("selectScoreRow " + std::to_string(row)); }
    std::string Komunikat(int slot) const override
    {
        return slot == 1 ? "Gratulacje!" : "msg" + std::to_string(slot);
    }

    bool called(const std::string &what) const
    {
        for (const auto &c : calls)
            if (c == what)
                return true;
        return false;
    }
};

struct PaintCall {
    std::string op; // background, sprite, stretched, line, text, clip, flip
    int item = 0;
    int x = 0, y = 0, right = 0, bottom = 0;
    std::string text = {};
    int fontSize = 0;
    bool pixels = false;
    std::uint32_t rgb = 0;

    bool operator==(const PaintCall &o) const
    {
        return op == o.op && item == o.item && x == o.x && y == o.y && right == o.right &&
               bottom == o.bottom && text == o.text && fontSize == o.fontSize && pixels == o.pixels &&
               rgb == o.rgb;
    }
};

inline std::string describe(const PaintCall &c)
{
    return c.op + "(" + std::to_string(c.item) + " " + std::to_string(c.x) + "," + std::to_string(c.y) + " " +
           std::to_string(c.right) + "," + std::to_string(c.bottom) + " '" + c.text + "' " +
           std::to_string(c.fontSize) + (c.pixels ? "px" : "pt") + " #" + std::to_string(c.rgb) + ")";
}

class RecordingPainter : public FramePainter {
public:
    bool drawable = true;
    int width = 778;
    int height = 520;
    int sprite = 45;
    std::vector<PaintCall> calls;

    bool canDraw() const override { return drawable; }
    int surfaceWidth() const override { return width; }
    int surfaceHeight() const override { return height; }
    int spriteWidth(int) const override { return sprite; }
    int spriteHeight(int) const override { return sprite; }
    std::pair<int, int> linePictureSize() const override { return {60, 28}; }

    void drawBackground() override { calls.push_back({"background"}); }
    void drawSprite(int item, int x, int y) override
    {
        PaintCall c{"sprite"};
        c.item = item;
        c.x = x;
        c.y = y;
        calls.push_back(c);
    }
    void drawSpriteStretched(int item, int left, int top, int right, int bottom) override
    {
        PaintCall c{"stretched"};
        c.item = item;
        c.x = left;
        c.y = top;
        c.right = right;
        c.bottom = bottom;
        calls.push_back(c);
    }
    void drawLinePicture(int x, int y) override
    {
        PaintCall c{"line"};
        c.x = x;
        c.y = y;
        calls.push_back(c);
    }
    void drawCursorRing(int x, int y, int cellSize) override
    {
        PaintCall c{"ring"};
        c.x = x;
        c.y = y;
        c.item = cellSize;
        calls.push_back(c);
    }
    void drawText(const std::string &utf8, int x, int y, const FrameFont &font, std::uint32_t rgb) override
    {
        PaintCall c{"text"};
        c.x = x;
        c.y = y;
        c.text = utf8;
        c.fontSize = font.size;
        c.pixels = font.sizeInPixels;
        c.rgb = rgb;
        calls.push_back(c);
    }
    // Every character 6 x 10 wide per 10 points, so centring is checkable.
    std::pair<int, int> textExtent(const std::string &utf8, const FrameFont &font) override
    {
        return {static_cast<int>(utf8.size()) * font.size * 6 / 10, font.size};
    }
    // Recorded as x, y and right, bottom.
    void clipTo(int left, int top, int width, int height) override
    {
        PaintCall c{"clip"};
        c.x = left;
        c.y = top;
        c.right = left + width;
        c.bottom = top + height;
        calls.push_back(c);
    }
    void flip() override { calls.push_back({"flip"}); }

    std::vector<PaintCall> of(const std::string &op) const
    {
        std::vector<PaintCall> r;
        for (const auto &c : calls)
            if (c.op == op)
                r.push_back(c);
        return r;
    }
};

// Random numbers from a script; once it runs dry, 0. Every k asked for is kept.
struct ScriptedRandom {
    std::deque<int> script;
    std::vector<int> asked;
};

inline Game::RandomFn scripted(ScriptedRandom &r)
{
    return [&r](int k) {
        r.asked.push_back(k);
        if (r.script.empty())
            return 0;
        const int v = r.script.front();
        r.script.pop_front();
        return v % k;
    };
}

// Cell codes as text: '.' empty, '1'..'7' balls, 'B' bomb, '-' line cell, 'a'..'g' the
// balls 1..7 with the X mark, 'X' the bomb with the X mark.
inline int codeOf(char ch)
{
    if (ch >= '1' && ch <= '7')
        return ch - '0';
    if (ch >= 'a' && ch <= 'g')
        return ch - 'a' + 1 + KindXMark;
    switch (ch) {
    case 'B': return KindBomb;
    case 'X': return KindBomb + KindXMark;
    case '-': return KindLine;
    default: return KindEmpty;
    }
}

inline char charOf(int code)
{
    if (code == 0)
        return '.';
    if (code >= 1 && code <= 7)
        return static_cast<char>('0' + code);
    if (code >= 17 && code <= 23)
        return static_cast<char>('a' + code - 17);
    if (code == KindBomb)
        return 'B';
    if (code == KindBomb + KindXMark)
        return 'X';
    if (code == KindLine)
        return '-';
    return '?';
}

// rows[0] is row 1 at the top; missing rows and columns are empty.
inline void setBoard(Game &g, const std::vector<std::string> &rows)
{
    for (int i = 1; i <= CellCount; ++i) {
        TBall &b = GameFixture::position(g).Cells[i];
        b.Kind = 0;
        b.Selected = 0;
        b.Scale = 0;
        b.Hinted = 0;
    }
    for (int r = 0; r < static_cast<int>(rows.size()) && r < GridRows; ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()) && c < GridColumns; ++c)
            GameFixture::cell(g, c + 1, r + 1).Kind = codeOf(rows[r][c]);
}

// Only the bottom rows, the way the board is anchored.
inline void setBottom(Game &g, const std::vector<std::string> &bottomRows)
{
    std::vector<std::string> rows(GridRows - bottomRows.size());
    rows.insert(rows.end(), bottomRows.begin(), bottomRows.end());
    setBoard(g, rows);
}

inline std::vector<std::string> boardRows(const Game &g)
{
    std::vector<std::string> rows;
    for (int r = 1; r <= GridRows; ++r) {
        std::string s;
        for (int c = 1; c <= GridColumns; ++c)
            s += charOf(g.kindAt(c, r));
        rows.push_back(s);
    }
    return rows;
}

inline std::string boardText(const Game &g)
{
    std::string out;
    for (const auto &r : boardRows(g))
        out += r + "\n";
    return out;
}

// Expected board from the same text form (rows from the top, padded with empties).
inline std::string expectBoard(const std::vector<std::string> &rows)
{
    std::string out;
    for (int r = 0; r < GridRows; ++r) {
        std::string s = r < static_cast<int>(rows.size()) ? rows[r] : "";
        s.resize(GridColumns, '.');
        out += s + "\n";
    }
    return out;
}

inline std::string expectBottom(const std::vector<std::string> &bottomRows)
{
    std::vector<std::string> rows(GridRows - bottomRows.size());
    rows.insert(rows.end(), bottomRows.begin(), bottomRows.end());
    return expectBoard(rows);
}

// The mouse position in the middle of cell n of a column or a row, through the 8-pixel
// offset of the mouse mapping.
inline int cellMiddle(const Game &g, int n)
{
    return (n - 1) * g.drawing().CellSize + 8 + g.drawing().CellSize / 2;
}

// A whole game in one object, wired the way the window wires it.
struct Rig {
    RecordingHost host;
    RecordingPainter painter;
    ScriptedRandom rnd;
    Game game;

    // Boards come from the script unless seeds are given.
    explicit Rig(Game::SeedFn seeds = {}) : game(host, painter, scripted(rnd), std::move(seeds))
    {
        host.game = &game;
    }

    int px(int column) const { return cellMiddle(game, column); }
    int py(int row) const { return cellMiddle(game, row); }

    void press(int column, int row, MouseButton b = MouseButton::Left)
    {
        game.DXDrawMouseUp(b, px(column), py(row));
    }

    // Frames of the frame clock until the collapse is over; the number of them.
    int settle()
    {
        int ticks = 0;
        while (game.collapseRunning() && ticks < 10000) {
            game.DXTimerTimer();
            ++ticks;
        }
        return ticks;
    }

    // What the window's timers do after an accepted removal: the vanish timer, then frames
    // until the board is idle again.
    void runAnimation()
    {
        if (host.vanishTimerStarts == 0)
            return;
        host.vanishTimerStarts = 0;
        game.TimerZnikajTimer();
        for (int i = 0; i < 10000 && (game.drawing().AnimPhase != 0 || game.collapseRunning()); ++i)
            game.DXTimerTimer();
    }

    void move(int column, int row)
    {
        press(column, row);
        runAnimation();
    }
};

} // namespace pomble::testing

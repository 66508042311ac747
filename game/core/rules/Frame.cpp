#include "Game.h"

#include <algorithm>

namespace pomble {

namespace {

constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0x000000;

bool isEmpty(const TRect &r) { return r.Width <= 0 || r.Height <= 0; }

TRect unite(const TRect &a, const TRect &b)
{
    if (isEmpty(a))
        return b;
    if (isEmpty(b))
        return a;
    const int left = std::min(a.Left, b.Left);
    const int top = std::min(a.Top, b.Top);
    const int right = std::max(a.Left + a.Width, b.Left + b.Width);
    const int bottom = std::max(a.Top + a.Height, b.Top + b.Height);
    return {left, top, right - left, bottom - top};
}

bool intersects(const TRect &a, const TRect &b)
{
    return !isEmpty(a) && !isEmpty(b) && a.Left < b.Left + b.Width && b.Left < a.Left + a.Width &&
           a.Top < b.Top + b.Height && b.Top < a.Top + a.Height;
}

} // namespace

void Game::TimerZnikajTimer()
{
    // A save or a load may have settled the removal before its timer fired.
    if (!removalPending() || AnimPhase != 0)
        return;
    AnimPhase = 1;
    // A preview drawn over the removed group would hide its vanish.
    clearHinted();
    host_.KPlaySound("SoundZnik");
    for (int i = 1; i <= CellCount; ++i) {
        TBall &c = Cells[i];
        if (!c.Selected)
            continue;
        for (int slot = 1; slot <= CellCount; ++slot) {
            if (FlyingBalls[slot].Kind <= 0) {
                FlyingBalls[slot] = c;
                FlyingBalls[slot].Scale = 10000;
                break;
            }
        }
        // With every slot busy the copy is skipped; the cell vanishes all the same.
        c.Scale = static_cast<std::int32_t>(CellSize * 0.9);
    }
}

bool Game::frameIsIdle() const
{
    if (!frameValid_ || ShowFps || AnimPhase == 1 || collapseRunning())
        return false;
    if (!Kom.Text.empty() && Kom.Life > 0)
        return false;
    return boardAsDrawn(false);
}

bool Game::boardAsDrawn(bool hintMayShake) const
{
    if (drawnCursor_ != (CursorVisible ? KtorySpeed(CursorCol, CursorRow) : 0))
        return false;
    if (CellSize != drawnCellSize_ || painter_.surfaceWidth() != drawnWidth_ ||
        painter_.surfaceHeight() != drawnHeight_)
        return false;
    for (int i = 1; i <= CellCount; ++i) {
        const TBall &c = Cells[i];
        if (c.Kind != drawnKinds_[i] || (c.Hinted && !hintMayShake) || c.Scale > 0 || c.Selected ||
            FlyingBalls[i].Kind > 0)
            return false;
    }
    return true;
}

void Game::DXTimerTimer()
{
    // As a pause of the collapse ends with a frame of the board before its step. A collapse
    // this frame starts waits its first pause from now; it keeps its pace whether or not
    // the board can be drawn.
    const bool collapsing = collapseRunning();
    drawFrame();
    if (collapsing)
        advanceCollapse();
    carryOutWaiting();
}

void Game::drawFrame()
{
    if (!painter_.canDraw())
        return;
    if (frameIsIdle())
        return;
    if (onlyHintPasses()) {
        drawPassingArea(unite(unite(passingArea_, hintArea()), nextMessageArea()));
        return;
    }

    // Anything drawn from a passing state (a shake, a drift, a mark, a text) must be drawn
    // over by the next frame, so such a frame never counts as the resting picture.
    bool transient = ShowFps;

    painter_.drawBackground();

    const int width = painter_.surfaceWidth();
    const int height = painter_.surfaceHeight();
    bool elsewhere = drawFlyingBalls(width, height);
    bool vanished = false;
    transient |= drawCells(vanished);
    elsewhere |= vanished;

    drawCursor();
    elsewhere |= drawSelectionMarks();
    if (ShowFps)
        drawFrameRate();
    drawnMessageArea_ = TRect{};
    transient |= drawMessage();

    painter_.flip();

    drawnCellSize_ = CellSize;
    drawnWidth_ = width;
    drawnHeight_ = height;
    transient |= elsewhere;
    frameValid_ = !transient;
    restingDrawn_ = !elsewhere && !ShowFps;
    passingArea_ = unite(hintArea(), drawnMessageArea_);

    if (AnimPhase == 1 && !vanished) {
        AnimPhase = 2;
        TimerCzyscTimer();
    }
}

bool Game::onlyHintPasses() const
{
    if (!restingDrawn_ || ShowFps || AnimPhase != 0 || collapseRunning())
        return false;
    return boardAsDrawn(true);
}

void Game::drawPassingArea(const TRect &area)
{
    // The same drawing as a whole frame, cut to the area: a shaking group costs the few
    // cells around it, not the board.
    painter_.clipTo(area.Left, area.Top, area.Width, area.Height);
    painter_.drawBackground();
    bool vanished = false;
    bool transient = drawCells(vanished, &area);
    drawCursor();
    drawnMessageArea_ = TRect{};
    transient |= drawMessage();
    painter_.flip();
    frameValid_ = !transient;
    passingArea_ = unite(hintArea(), drawnMessageArea_);
}

TRect Game::cellExtent(int column, int row) const
{
    // A ball is CellSize + 2 wide and shakes by up to 2 pixels; the X mark starts 4 pixels
    // above the cell; the line picture keeps its own size.
    const auto line = painter_.linePictureSize();
    const int gx = (column - 1) * CellSize + 1;
    const int gy = (row - 1) * CellSize + 1;
    return {gx, gy - 4, std::max(CellSize + 4, line.first), std::max(CellSize + 4, line.second) + 4};
}

TRect Game::hintArea() const
{
    TRect area;
    for (int i = 1; i <= CellCount; ++i) {
        if (!Cells[i].Hinted || Cells[i].Kind <= 0)
            continue;
        const int row = (i - 1) / GridColumns + 1;
        area = unite(area, cellExtent(i - GridColumns * (row - 1), row));
    }
    return area;
}

FrameFont Game::messageFont(int fontSize) const
{
    FrameFont komFont;
    komFont.family = FrameFont::TimesNewRoman;
    komFont.bold = true;
    komFont.size = fontSize;
    return komFont;
}

TRect Game::messageArea(std::pair<int, int> extent) const
{
    // Glyphs of a bold face may reach past the measured box; the shadow lies one pixel on.
    const int margin = extent.second / 4 + 2;
    return {Kom.CenterX - extent.first / 2 - margin, Kom.CenterY - extent.second / 2 - margin,
            extent.first + 1 + 2 * margin, extent.second + 1 + 2 * margin};
}

TRect Game::nextMessageArea()
{
    if (Kom.Text.empty() || Kom.Life <= 0 || host_.measuredFrameRate() < 10)
        return {};
    return messageArea(painter_.textExtent(Kom.Text, messageFont(Kom.FontSize + Kom.FontSize / 10)));
}

bool Game::drawFlyingBalls(int width, int height)
{
    bool transient = false;
    const int ballWidth = painter_.spriteWidth(1);
    const int ballHeight = painter_.spriteHeight(1);
    for (int slot = 1; slot <= CellCount; ++slot) {
        TBall &f = FlyingBalls[slot];
        if (f.Kind <= 0)
            continue;
        transient = true;
        f.X += f.DX;
        f.Y += f.DY;
        if (f.X < 0)
            f.DX = 1 + random(5);
        if (f.X > width - ballWidth)
            f.DX = -1 - random(5);
        if (f.Y < 0)
            f.DY = 1 + random(5);
        if (f.Y > height - ballHeight)
            f.DY = -1 - random(5);
        if (f.Scale > 0) {
            const int s = static_cast<int>(static_cast<long long>(CellSize) * f.Scale / 10000);
            painter_.drawSpriteStretched(f.Kind & 0xF, f.X, f.Y, f.X + s, f.Y + s);
            f.Scale -= 20;
        } else {
            f.Kind = 0;
        }
    }
    return transient;
}

bool Game::drawCells(bool &vanished, const TRect *area)
{
    bool transient = false;
    FrameFont markFont;
    markFont.family = FrameFont::TimesNewRoman;
    markFont.bold = true;
    markFont.sizeInPixels = true;
    markFont.size = CellSize / 2;
    for (int i = 1; i <= CellCount; ++i) {
        TBall &c = Cells[i];
        const int row = (i - 1) / GridColumns + 1;
        const int column = i - GridColumns * (row - 1);
        if (area && !intersects(*area, cellExtent(column, row)))
            continue;
        const int gx = (column - 1) * CellSize + 1;
        const int gy = (row - 1) * CellSize + 1;
        // A vanishing ball goes whatever marks it carries, or the collapse would miss it.
        if (c.Scale > 0) {
            vanished = true;
            transient = true;
            painter_.drawSpriteStretched(c.Kind & 0xF, gx + CellSize - c.Scale, gy + CellSize - c.Scale,
                                         gx + c.Scale, gy + c.Scale);
            emptyVanished(c);
        } else if (c.Hinted && c.Kind > 0) {
            transient = true;
            const int x = gx + random(3);
            const int y = gy + random(3);
            if (c.Kind == KindLine)
                painter_.drawLinePicture(x, y);
            else
                painter_.drawSprite(c.Kind & 0xF, x, y);
        } else if (c.Kind > 0) {
            c.X = gx;
            c.Y = gy;
            if (c.Kind == KindLine)
                painter_.drawLinePicture(gx, gy);
            else
                painter_.drawSprite(c.Kind & 0xF, gx, gy);
            if (c.Kind > KindLine) {
                painter_.drawText("X", gx, gy - 4, markFont, White);
                painter_.drawText("X", gx + 1, gy - 3, markFont, Black);
            }
        } else {
            c.Hinted = 0; // an emptied cell has no group to show
        }
        drawnKinds_[i] = c.Kind;
    }
    return transient;
}

void Game::drawCursor()
{
    drawnCursor_ = 0;
    if (CursorVisible) {
        painter_.drawCursorRing((CursorCol - 1) * CellSize + 1, (CursorRow - 1) * CellSize + 1, CellSize);
        drawnCursor_ = KtorySpeed(CursorCol, CursorRow);
    }
}

bool Game::drawSelectionMarks()
{
    bool transient = false;
    FrameFont selectionFont;
    selectionFont.family = FrameFont::TimesNewRoman;
    selectionFont.bold = true;
    selectionFont.size = 12;
    for (int i = 1; i <= CellCount; ++i) {
        const TBall &c = Cells[i];
        if (c.Selected) {
            transient = true;
            painter_.drawText("X", c.X + 3, c.Y + 3, selectionFont, Black);
        }
    }
    return transient;
}

void Game::drawFrameRate()
{
    FrameFont fpsFont;
    fpsFont.family = FrameFont::Default;
    fpsFont.bold = false;
    fpsFont.size = 12;
    painter_.drawText("FPS: " + std::to_string(host_.measuredFrameRate()), 0, 0, fpsFont, White);
}

bool Game::drawMessage()
{
    if (Kom.Text.empty() || Kom.Life <= 0)
        return false;
    Kom.Life -= 1;
    if (host_.measuredFrameRate() < 10) {
        Kom.Life = 0;
        return true;
    }
    Kom.FontSize += Kom.FontSize / 10;
    const FrameFont komFont = messageFont(Kom.FontSize);
    const auto extent = painter_.textExtent(Kom.Text, komFont);
    drawnMessageArea_ = messageArea(extent);
    const int x0 = Kom.CenterX - extent.first / 2;
    const int y0 = Kom.CenterY - extent.second / 2;
    painter_.drawText(Kom.Text, x0 + 1, y0 + 1, komFont, Black);
    painter_.drawText(Kom.Text, x0, y0, komFont, White);
    return true;
}

void Game::seedDrift(int surfaceWidth, int surfaceHeight, int pictureWidth, int pictureHeight)
{
    for (int i = 1; i <= CellCount; ++i) {
        TBall &c = Cells[i];
        c.X = random(surfaceWidth - pictureWidth);
        c.Y = random(surfaceHeight - pictureHeight);
        c.DX = 1 + random(3);
        c.DY = -(1 + random(3));
    }
    // Occupied cells got random positions; the next frame must put them back on the grid.
    invalidateFrame();
}

} // namespace pomble

#pragma once
// What one board frame needs from the drawing layer. The core decides what is drawn
// and where; an implementation puts pixels on a back buffer (or records the calls).

#include <cstdint>
#include <string>
#include <utility>

namespace pomble {

struct FrameFont {
    enum Family { TimesNewRoman, Default };
    Family family = TimesNewRoman;
    int size = 12; // points, or pixels when sizeInPixels
    bool sizeInPixels = false;
    bool bold = true;
};

class FramePainter {
public:
    virtual ~FramePainter() = default;

    // False while the surface is closed or being rebuilt: the frame then does nothing at all.
    virtual bool canDraw() const = 0;
    virtual int surfaceWidth() const = 0;
    virtual int surfaceHeight() const = 0;
    // Board image list: item 0 the placeholder, items 1..8 the balls at CellSize + 2.
    virtual int spriteWidth(int item) const = 0;
    virtual int spriteHeight(int item) const = 0;
    // "linia.bmp", drawn unscaled.
    virtual std::pair<int, int> linePictureSize() const = 0;

    virtual void drawBackground() = 0;
    virtual void drawSprite(int item, int x, int y) = 0;
    // Stretched into the rectangle [left, right) x [top, bottom).
    virtual void drawSpriteStretched(int item, int left, int top, int right, int bottom) = 0;
    virtual void drawLinePicture(int x, int y) = 0;
    // The keyboard cursor: a ring around the cell whose top-left is (x, y), leaving the
    // ball inside it uncovered.
    virtual void drawCursorRing(int x, int y, int cellSize) = 0;
    virtual void drawText(const std::string &utf8, int x, int y, const FrameFont &font,
                          std::uint32_t rgb) = 0;
    virtual std::pair<int, int> textExtent(const std::string &utf8, const FrameFont &font) = 0;
    // Until the next flip, drawing changes only this rectangle, and the flip shows only it.
    virtual void clipTo(int left, int top, int width, int height) = 0;
    // Shows the finished back buffer.
    virtual void flip() = 0;
};

} // namespace pomble

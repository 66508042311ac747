#pragma once
// A painter that lets the rules run flat out.

#include "FramePainter.h"

namespace pomble::bench {

// The designed board's surface: frames run their course and draw nothing.
class NullPainter : public FramePainter {
public:
    bool canDraw() const override { return true; }
    int surfaceWidth() const override { return 778; }
    int surfaceHeight() const override { return 520; }
    int spriteWidth(int) const override { return 45; }
    int spriteHeight(int) const override { return 45; }
    std::pair<int, int> linePictureSize() const override { return {60, 28}; }
    void drawBackground() override {}
    void drawSprite(int, int, int) override {}
    void drawSpriteStretched(int, int, int, int, int) override {}
    void drawLinePicture(int, int) override {}
    void drawCursorRing(int, int, int) override {}
    void drawText(const std::string &, int, int, const FrameFont &, std::uint32_t) override {}
    std::pair<int, int> textExtent(const std::string &, const FrameFont &) override { return {0, 0}; }
    void clipTo(int, int, int, int) override {}
    void flip() override {}
};

} // namespace pomble::bench

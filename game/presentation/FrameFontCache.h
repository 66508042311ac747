#pragma once
// Fonts of the board frame, built once per distinct FrameFont: the frame routine asks for the
// same few fonts fifty times a second.

#include "FramePainter.h"

#include <QFont>
#include <QFontMetrics>

#include <map>
#include <memory>
#include <tuple>

class QPaintDevice;

namespace pomble {

class FrameFontCache {
public:
    struct Entry {
        QFont font;
        QFontMetrics metrics;
    };

    // Metrics are measured for device, so extents match what a painter on it draws.
    explicit FrameFontCache(QPaintDevice *device = nullptr);

    // Forgets every font; the next lookups measure for device.
    void reset(QPaintDevice *device);
    const Entry &lookup(const FrameFont &frameFont);

    static QFont makeFont(const FrameFont &frameFont);

    // Equal for the FrameFonts that make the same font.
    using Key = std::tuple<int, int, bool, bool>;
    static Key keyOf(const FrameFont &frameFont)
    {
        return {frameFont.family, frameFont.size, frameFont.sizeInPixels, frameFont.bold};
    }

private:
    // A zooming message asks for a new size every frame; past this many the cache starts over.
    static constexpr std::size_t MaxEntries = 64;

    QPaintDevice *device_;
    std::map<Key, std::unique_ptr<Entry>> entries_;
};

} // namespace pomble

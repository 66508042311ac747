#include "FrameFontCache.h"

#include <QGuiApplication>

#include <algorithm>

namespace pomble {

namespace {
// Beyond this the glyphs are far larger than any board; the font engine is spared sizes it
// cannot rasterise sensibly.
constexpr int MaxPixelSize = 4000;
constexpr int MaxPointSize = 3000;
} // namespace

FrameFontCache::FrameFontCache(QPaintDevice *device) : device_(device) {}

void FrameFontCache::reset(QPaintDevice *device)
{
    device_ = device;
    entries_.clear();
}

QFont FrameFontCache::makeFont(const FrameFont &frameFont)
{
    QFont font = frameFont.family == FrameFont::TimesNewRoman ? QFont(QStringLiteral("Times New Roman"))
                                                              : QGuiApplication::font();
    if (frameFont.sizeInPixels)
        font.setPixelSize(std::clamp(frameFont.size, 1, MaxPixelSize));
    else
        font.setPointSize(std::clamp(frameFont.size, 1, MaxPointSize));
    font.setBold(frameFont.bold);
    return font;
}

const FrameFontCache::Entry &FrameFontCache::lookup(const FrameFont &frameFont)
{
    const Key key = keyOf(frameFont);
    auto it = entries_.find(key);
    if (it != entries_.end())
        return *it->second;
    if (entries_.size() >= MaxEntries)
        entries_.clear();
    QFont font = makeFont(frameFont);
    auto entry = device_ ? std::make_unique<Entry>(Entry{font, QFontMetrics(font, device_)})
                         : std::make_unique<Entry>(Entry{font, QFontMetrics(font)});
    return *entries_.emplace(key, std::move(entry)).first->second;
}

} // namespace pomble

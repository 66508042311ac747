#pragma once
// What the sound module gives the clip bank. The module holds everything that touches the
// sound system, so the game starts without loading it; this header is all the two share.

#include <QUrl>

#include <functional>
#include <memory>

namespace pomble {

// One copy of a clip on the sound device.
class ClipVoice {
public:
    virtual ~ClipVoice() = default;
    // The clip could not be loaded: this copy never sounds.
    virtual bool failed() const = 0;
    virtual bool playing() const = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
};

// The sound outputs of the machine. Made, used and destroyed on the main thread.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    virtual bool hasOutput() const = 0;
    // Loading runs in the background; a copy asked to play before it is done plays once
    // the clip is ready.
    virtual std::unique_ptr<ClipVoice> makeVoice(const QUrl &source) = 0;
    // `changed` runs whenever outputs come or go.
    virtual void watchOutputs(std::function<void()> changed) = 0;
};

// The module's one entry point; nullptr when the sound system cannot be used.
using PombleOpenSoundDevice = pomble::SoundDevice *(*)();

} // namespace pomble

#define POMBLE_SOUND_ENTRY "pomble_open_sound_device"

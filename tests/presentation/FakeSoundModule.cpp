// A sound module whose device records the plays it is asked for, so a test sees what reaches
// the device once the bank has opened it.

#include "SoundDevice.h"

#include <QMap>

namespace pomble {

namespace {

QMap<QString, int> plays;

class RecordingVoice : public pomble::ClipVoice {
public:
    explicit RecordingVoice(const QUrl &source) : name_(source.fileName()) {}
    bool failed() const override { return false; }
    bool playing() const override { return playing_; }
    void play() override
    {
        playing_ = true;
        ++plays[name_];
    }
    void stop() override { playing_ = false; }

private:
    QString name_;
    bool playing_ = false;
};

class RecordingDevice : public pomble::SoundDevice {
public:
    bool hasOutput() const override { return true; }
    std::unique_ptr<pomble::ClipVoice> makeVoice(const QUrl &source) override
    {
        return std::make_unique<RecordingVoice>(source);
    }
    void watchOutputs(std::function<void()>) override {}
};

} // namespace

} // namespace pomble

extern "C" Q_DECL_EXPORT pomble::SoundDevice *pomble_open_sound_device()
{
    return new pomble::RecordingDevice;
}

extern "C" Q_DECL_EXPORT QMap<QString, int> *fake_sound_plays() { return &pomble::plays; }

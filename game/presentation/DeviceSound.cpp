// The sound module: clip copies as QSoundEffects on the machine's outputs.

#include "SoundDevice.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace pomble {

namespace {

class DeviceVoice : public pomble::ClipVoice {
public:
    DeviceVoice(const QUrl &source, QObject *owner) : effect_(new QSoundEffect(owner))
    {
        effect_->setSource(source);
    }
    // A copy may still be sounding, or loading, when its clip is replaced.
    ~DeviceVoice() override { effect_->deleteLater(); }
    bool failed() const override { return effect_->status() == QSoundEffect::Error; }
    bool playing() const override { return effect_->isPlaying(); }
    void play() override { effect_->play(); }
    void stop() override { effect_->stop(); }

private:
    QSoundEffect *effect_;
};

class QtSoundDevice : public pomble::SoundDevice {
public:
    bool hasOutput() const override { return !QMediaDevices::audioOutputs().isEmpty(); }
    std::unique_ptr<pomble::ClipVoice> makeVoice(const QUrl &source) override
    {
        return std::make_unique<DeviceVoice>(source, &devices_);
    }
    void watchOutputs(std::function<void()> changed) override
    {
        QObject::connect(&devices_, &QMediaDevices::audioOutputsChanged, &devices_, std::move(changed));
    }

private:
    QMediaDevices devices_;
};

} // namespace

} // namespace pomble

extern "C" Q_DECL_EXPORT pomble::SoundDevice *pomble_open_sound_device() { return new pomble::QtSoundDevice; }

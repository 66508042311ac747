#include "ClipBank.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>

namespace pomble {

namespace {

QUrl clipUrl(const QString &source)
{
    if (source.startsWith(QLatin1String(":/")))
        return QUrl(QLatin1String("qrc") + source);
    const QUrl url(source);
    if (url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(QFileInfo(source).absoluteFilePath());
}

class DeviceVoice : public ClipVoice {
public:
    DeviceVoice(const QUrl &source, QObject *bank) : effect_(new QSoundEffect(bank)) { effect_->setSource(source); }
    // A copy may still be sounding, or loading, when its clip is replaced.
    ~DeviceVoice() override { effect_->deleteLater(); }
    bool failed() const override { return effect_->status() == QSoundEffect::Error; }
    bool playing() const override { return effect_->isPlaying(); }
    void play() override { effect_->play(); }
    void stop() override { effect_->stop(); }

private:
    QSoundEffect *effect_;
};

} // namespace

ClipBank::ClipBank(QObject *parent) : QObject(parent), devices_(new QMediaDevices(this))
{
    connect(devices_, &QMediaDevices::audioOutputsChanged, this, &ClipBank::updateDevice);
    updateDevice();
}

ClipBank::~ClipBank() = default;

void ClipBank::updateDevice()
{
    hasDevice_ = voices_ || !QMediaDevices::audioOutputs().isEmpty();
}

void ClipBank::useVoices(ClipVoices voices)
{
    voices_ = std::move(voices);
    updateDevice();
    for (auto &[name, clip] : clips_) {
        clip.copies.clear();
        clip.nextToRestart = 0;
        if (hasDevice_)
            makeCopy(clip);
    }
}

void ClipBank::addClip(const QString &name, const QString &source)
{
    Clip &clip = clips_[name];
    clip = Clip{clipUrl(source), {}, 0};
    // One copy is made now so the clip is decoded before the first request.
    if (hasDevice_)
        makeCopy(clip);
}

ClipVoice *ClipBank::makeCopy(Clip &clip)
{
    clip.copies.push_back(voices_ ? voices_(clip.source) : std::make_unique<DeviceVoice>(clip.source, this));
    return clip.copies.back().get();
}

void ClipBank::KPlaySound(const QString &name)
{
    if (!soundOn_ || !hasDevice_)
        return;
    auto it = clips_.find(name);
    if (it == clips_.end())
        return;
    Clip &clip = it->second;

    ClipVoice *chosen = nullptr;
    bool anyUsable = false;
    for (const auto &copy : clip.copies) {
        if (copy->failed())
            continue;
        anyUsable = true;
        if (!copy->playing()) {
            chosen = copy.get();
            break;
        }
    }
    // A clip whose copies all failed to load stays silent rather than retrying every time.
    if (!chosen && !anyUsable && !clip.copies.empty())
        return;
    if (!chosen && static_cast<int>(clip.copies.size()) < MaxCopies)
        chosen = makeCopy(clip);
    if (!chosen) {
        chosen = clip.copies[clip.nextToRestart % clip.copies.size()].get();
        clip.nextToRestart = (clip.nextToRestart + 1) % clip.copies.size();
        chosen->stop();
    }
    chosen->play();
}

} // namespace pomble

#include "ClipBank.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QThread>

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

} // namespace

QString ClipBank::defaultSoundModule()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" POMBLE_MODULES_FROM_BIN "/pomble-sound.so"));
}

ClipBank::ClipBank(QObject *parent, const QString &soundModule)
    : QObject(parent), soundModule_(soundModule.isEmpty() ? defaultSoundModule() : soundModule)
{
}

ClipBank::~ClipBank()
{
    if (opener_)
        opener_->wait();
    clips_.clear();
}

void ClipBank::updateDevice() { hasDevice_ = voices_ || (device_ && device_->hasOutput()); }

void ClipBank::remakeCopies()
{
    for (auto &[name, clip] : clips_) {
        clip.copies.clear();
        clip.nextToRestart = 0;
        if (hasDevice_)
            makeCopy(clip);
    }
}

void ClipBank::useVoices(ClipVoices voices)
{
    voices_ = std::move(voices);
    updateDevice();
    remakeCopies();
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
    clip.copies.push_back(voices_ ? voices_(clip.source) : device_->makeVoice(clip.source));
    return clip.copies.back().get();
}

void ClipBank::openDevice()
{
    deviceState_ = DeviceState::Opening;
    // Opening the module loads the sound system's libraries, tens of them: on a thread of
    // its own, so no press waits for it. The device itself is made back on this thread.
    opener_ = QThread::create([this, path = soundModule_] {
        QLibrary module(path);
        const auto open = reinterpret_cast<PombleOpenSoundDevice>(module.resolve(POMBLE_SOUND_ENTRY));
        QMetaObject::invokeMethod(
            this, [this, open] { deviceOpened(open); }, Qt::QueuedConnection);
    });
    opener_->setParent(this);
    opener_->start();
}

void ClipBank::deviceOpened(PombleOpenSoundDevice open)
{
    opener_->wait();
    device_.reset(open ? open() : nullptr);
    deviceState_ = device_ ? DeviceState::Open : DeviceState::Failed;
    if (device_)
        device_->watchOutputs([this] { updateDevice(); });
    if (!voices_) {
        updateDevice();
        remakeCopies();
        for (const QString &name : std::exchange(waiting_, {}))
            KPlaySound(name);
    }
    waiting_.clear();
}

void ClipBank::KPlaySound(const QString &name)
{
    if (!soundOn_)
        return;
    auto it = clips_.find(name);
    if (it == clips_.end())
        return;
    if (!voices_ && deviceState_ != DeviceState::Open) {
        if (deviceState_ == DeviceState::NotOpened)
            openDevice();
        if (deviceState_ == DeviceState::Opening && int(waiting_.size()) < MaxCopies)
            waiting_.push_back(name);
        return;
    }
    if (hasDevice_)
        play(it->second);
}

void ClipBank::play(Clip &clip)
{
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

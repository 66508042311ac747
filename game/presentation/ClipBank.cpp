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

} // namespace

ClipBank::ClipBank(QObject *parent) : QObject(parent), devices_(new QMediaDevices(this))
{
    connect(devices_, &QMediaDevices::audioOutputsChanged, this, &ClipBank::updateDevice);
    updateDevice();
}

ClipBank::~ClipBank() = default;

void ClipBank::updateDevice()
{
    hasDevice_ = !QMediaDevices::audioOutputs().isEmpty();
}

void ClipBank::addClip(const QString &name, const QString &source)
{
    Clip &clip = clips_[name];
    for (QSoundEffect *copy : clip.copies)
        copy->deleteLater();
    clip = Clip{clipUrl(source), {}, 0};
    // One copy is made now so the clip is decoded before the first request.
    if (hasDevice_)
        makeCopy(clip);
}

QSoundEffect *ClipBank::makeCopy(Clip &clip)
{
    auto *copy = new QSoundEffect(this);
    copy->setSource(clip.source);
    clip.copies.push_back(copy);
    return copy;
}

void ClipBank::KPlaySound(const QString &name)
{
    if (!soundOn_ || !hasDevice_)
        return;
    auto it = clips_.find(name);
    if (it == clips_.end())
        return;
    Clip &clip = it->second;

    QSoundEffect *chosen = nullptr;
    bool anyUsable = false;
    for (QSoundEffect *copy : clip.copies) {
        if (copy->status() == QSoundEffect::Error)
            continue;
        anyUsable = true;
        if (!copy->isPlaying()) {
            chosen = copy;
            break;
        }
    }
    // A clip whose copies all failed to load stays silent rather than retrying every time.
    if (!chosen && !anyUsable && !clip.copies.empty())
        return;
    if (!chosen && static_cast<int>(clip.copies.size()) < MaxCopies)
        chosen = makeCopy(clip);
    if (!chosen) {
        chosen = clip.copies[clip.nextToRestart % clip.copies.size()];
        clip.nextToRestart = (clip.nextToRestart + 1) % clip.copies.size();
        chosen->stop();
    }
    chosen->play();
}

} // namespace pomble

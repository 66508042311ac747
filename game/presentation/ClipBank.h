#pragma once
// The game's named sound clips. Each clip keeps a few players so a request for a clip that is
// still sounding starts an overlapping copy. Without a sound device everything stays silent.

#include "SoundDevice.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QThread;

namespace pomble {

using ClipVoices = std::function<std::unique_ptr<ClipVoice>(const QUrl &source)>;

class ClipBank : public QObject {
    Q_OBJECT
public:
    // Copies of one clip that may sound at once; a further request restarts the oldest.
    static constexpr int MaxCopies = 8;

    // The sound module is opened by the first clip asked for, from `soundModule`, or from
    // beside the program when that is empty. A module that is missing or does not open
    // leaves the bank silent.
    explicit ClipBank(QObject *parent = nullptr, const QString &soundModule = QString());
    ~ClipBank() override;

    // From now on the copies come from `voices`, as if a device were there; the clips
    // already added are made again. An empty `voices` goes back to the device.
    void useVoices(ClipVoices voices);

    // source: a WAV file path, a ":/..." resource path or a URL. Loading runs in the
    // background; a request before it is done plays once the clip is ready.
    void addClip(const QString &name, const QString &source);

    // Starts the clip and returns at once; unknown names, sound off and no device do nothing.
    // Requests made while the sound module is opening play when it is open.
    void KPlaySound(const QString &name);
    void KPlaySound(const std::string &name) { KPlaySound(QString::fromStdString(name)); }

    void setSoundOn(bool on) { soundOn_ = on; }
    bool soundOn() const { return soundOn_; }
    bool hasDevice() const { return hasDevice_; }
    // The sound module has been opened, or failed to open, and the requests made meanwhile
    // have been played.
    bool deviceSettled() const
    {
        return deviceState_ == DeviceState::Open || deviceState_ == DeviceState::Failed;
    }

    // Where the program looks for its sound module.
    static QString defaultSoundModule();

private:
    struct Clip {
        QUrl source;
        std::vector<std::unique_ptr<ClipVoice>> copies;
        std::size_t nextToRestart = 0;
    };
    enum class DeviceState { NotOpened, Opening, Open, Failed };

    ClipVoice *makeCopy(Clip &clip);
    void updateDevice();
    void remakeCopies();
    void openDevice();
    void deviceOpened(PombleOpenSoundDevice open);
    void play(Clip &clip);

    QString soundModule_;
    DeviceState deviceState_ = DeviceState::NotOpened;
    QThread *opener_ = nullptr;
    std::unique_ptr<SoundDevice> device_; // outlives the copies it made
    ClipVoices voices_;
    std::map<QString, Clip> clips_;
    std::vector<QString> waiting_; // requests made while the module opens
    bool soundOn_ = true;
    bool hasDevice_ = false;
};

} // namespace pomble

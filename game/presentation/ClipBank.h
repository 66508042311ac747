#pragma once
// The game's named sound clips. Each clip keeps a few players so a request for a clip that is
// still sounding starts an overlapping copy. Without a sound device everything stays silent.

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QMediaDevices;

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
using ClipVoices = std::function<std::unique_ptr<ClipVoice>(const QUrl &source)>;

class ClipBank : public QObject {
    Q_OBJECT
public:
    // Copies of one clip that may sound at once; a further request restarts the oldest.
    static constexpr int MaxCopies = 8;

    explicit ClipBank(QObject *parent = nullptr);
    ~ClipBank() override;

    // From now on the copies come from `voices`, as if a device were there; the clips
    // already added are made again. An empty `voices` goes back to the device.
    void useVoices(ClipVoices voices);

    // source: a WAV file path, a ":/..." resource path or a URL. Loading runs in the
    // background; a request before it is done plays once the clip is ready.
    void addClip(const QString &name, const QString &source);

    // Starts the clip and returns at once; unknown names, sound off and no device do nothing.
    void KPlaySound(const QString &name);
    void KPlaySound(const std::string &name) { KPlaySound(QString::fromStdString(name)); }

    void setSoundOn(bool on) { soundOn_ = on; }
    bool soundOn() const { return soundOn_; }
    bool hasDevice() const { return hasDevice_; }

private:
    struct Clip {
        QUrl source;
        std::vector<std::unique_ptr<ClipVoice>> copies;
        std::size_t nextToRestart = 0;
    };

    ClipVoice *makeCopy(Clip &clip);
    void updateDevice();

    QMediaDevices *devices_;
    ClipVoices voices_;
    std::map<QString, Clip> clips_;
    bool soundOn_ = true;
    bool hasDevice_ = false;
};

} // namespace pomble

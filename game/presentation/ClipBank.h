#pragma once
// The game's named sound clips. Each clip keeps a few players so a request for a clip that is
// still sounding starts an overlapping copy. Without a sound device everything stays silent.

#include <QObject>
#include <QString>
#include <QUrl>

#include <map>
#include <string>
#include <vector>

class QMediaDevices;
class QSoundEffect;

namespace pomble {

class ClipBank : public QObject {
    Q_OBJECT
public:
    // Copies of one clip that may sound at once; a further request restarts the oldest.
    static constexpr int MaxCopies = 8;

    explicit ClipBank(QObject *parent = nullptr);
    ~ClipBank() override;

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
        std::vector<QSoundEffect *> copies;
        std::size_t nextToRestart = 0;
    };

    QSoundEffect *makeCopy(Clip &clip);
    void updateDevice();

    QMediaDevices *devices_;
    std::map<QString, Clip> clips_;
    bool soundOn_ = true;
    bool hasDevice_ = false;
};

} // namespace pomble

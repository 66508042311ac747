#pragma once
// Clip copies that only record what the bank asks of them, so a test sees every start and
// restart without a sound device. A copy sounds until the bank stops it.

#include "ClipBank.h"

#include <QFile>
#include <QMap>
#include <QUrl>

namespace pomble {

struct VoiceLog {
    QMap<QString, int> made, plays, stops; // by the clip's file name
};

class FakeVoice : public pomble::ClipVoice {
public:
    FakeVoice(const QUrl &source, VoiceLog &log) : name_(source.fileName()), log_(log)
    {
        QFile file(source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + source.path()
                                                           : source.toLocalFile());
        failed_ = !file.open(QIODevice::ReadOnly) || file.read(4) != "RIFF";
        ++log_.made[name_];
    }
    bool failed() const override { return failed_; }
    bool playing() const override { return playing_; }
    void play() override
    {
        playing_ = true;
        ++log_.plays[name_];
    }
    void stop() override
    {
        playing_ = false;
        ++log_.stops[name_];
    }

private:
    QString name_;
    VoiceLog &log_;
    bool failed_ = false;
    bool playing_ = false;
};

inline pomble::ClipVoices fakeVoices(VoiceLog &log)
{
    return [&log](const QUrl &source) { return std::make_unique<FakeVoice>(source, log); };
}

} // namespace pomble

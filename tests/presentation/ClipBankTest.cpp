#include "ClipBank.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using pomble::ClipBank;

namespace {

// A short 8-bit mono PCM clip, the kind the game ships.
QByteArray wav(int sampleRate, int samples)
{
    QByteArray data;
    auto u32 = [&data](quint32 v) { v = qToLittleEndian(v); data.append(reinterpret_cast<const char *>(&v), 4); };
    auto u16 = [&data](quint16 v) { v = qToLittleEndian(v); data.append(reinterpret_cast<const char *>(&v), 2); };
    data.append("RIFF");
    u32(36 + samples);
    data.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(sampleRate);
    u32(sampleRate);
    u16(1);
    u16(8);
    data.append("data");
    u32(samples);
    for (int i = 0; i < samples; ++i)
        data.append(static_cast<char>(128 + ((i / 20) % 2 ? 60 : -60)));
    return data;
}

} // namespace

class ClipBankTest : public QObject {
    Q_OBJECT
private slots:
    void requestsNeverFailOrBlock_data();
    void requestsNeverFailOrBlock();
    void soundIsOnUntilSwitchedOff();
};

void ClipBankTest::requestsNeverFailOrBlock_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<int>("times");
    QTest::newRow("unknown clip") << "SoundBoom" << true << 1;
    QTest::newRow("sound off") << "SoundClick" << false << 3;
    QTest::newRow("quick presses") << "SoundClick" << true << 2;
    QTest::newRow("more copies than the cap") << "SoundZnik" << true << 3 * ClipBank::MaxCopies;
    QTest::newRow("clip whose file is gone") << "SoundClap" << true << 2;
    QTest::newRow("clip that is no WAV") << "SoundBad" << true << 2;
}

void ClipBankTest::requestsNeverFailOrBlock()
{
    QFETCH(QString, request);
    QFETCH(bool, soundOn);
    QFETCH(int, times);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const auto &[name, rate, samples] :
         {std::tuple{"click.wav", 22050, 1257}, std::tuple{"znik.wav", 4000, 664}}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(wav(rate, samples));
    }
    QFile bad(dir.filePath("bad.wav"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("not a sound");
    bad.close();

    ClipBank bank;
    bank.addClip("SoundClick", dir.filePath("click.wav"));
    bank.addClip("SoundZnik", dir.filePath("znik.wav"));
    bank.addClip("SoundClap", dir.filePath("clap.wav"));
    bank.addClip("SoundBad", dir.filePath("bad.wav"));
    bank.setSoundOn(soundOn);
    for (int i = 0; i < times; ++i) {
        bank.KPlaySound(request);
        QCoreApplication::processEvents();
    }
    bank.KPlaySound(std::string("SoundClick"));
    // Let loading and playing report whatever they report.
    QTest::qWait(100);
    bank.KPlaySound(request);
    if (!bank.hasDevice())
        qInfo("no sound device: the bank stays silent");
}

void ClipBankTest::soundIsOnUntilSwitchedOff()
{
    ClipBank bank;
    QVERIFY(bank.soundOn());
    bank.setSoundOn(false);
    QVERIFY(!bank.soundOn());
    bank.setSoundOn(true);
    QVERIFY(bank.soundOn());
}

QTEST_MAIN(ClipBankTest)
#include "ClipBankTest.moc"

#include "ClipBank.h"
#include "FakeVoices.h"

#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace pomble {

namespace {

// A short 8-bit mono PCM clip, the kind the game ships.
QByteArray wav(int sampleRate, int samples)
{
    QByteArray data;
    auto u32 = [&data](quint32 v) {
        v = qToLittleEndian(v);
        data.append(reinterpret_cast<const char *>(&v), 4);
    };
    auto u16 = [&data](quint16 v) {
        v = qToLittleEndian(v);
        data.append(reinterpret_cast<const char *>(&v), 2);
    };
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
    void firstRequestsWaitForTheModule_data();
    void firstRequestsWaitForTheModule();
};

// clang-format off
void ClipBankTest::requestsNeverFailOrBlock_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<int>("times");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("copies"); // made for the clip, the one made when it was added included
    QTest::addColumn<int>("plays");
    QTest::addColumn<int>("restarts");
    const int cap = ClipBank::MaxCopies;
    QTest::newRow("unknown clip") << "SoundBoom" << true << 1 << "boom.wav" << 0 << 0 << 0;
    QTest::newRow("sound off") << "SoundClick" << false << 3 << "click.wav" << 1 << 0 << 0;
    QTest::newRow("quick presses overlap") << "SoundClick" << true << 2 << "click.wav" << 2 << 2 << 0;
    QTest::newRow("more copies than the cap") << "SoundZnik" << true << 3 * cap << "znik.wav" << cap << 3 * cap << 2 * cap;
    QTest::newRow("clip whose file is gone") << "SoundClap" << true << 2 << "clap.wav" << 1 << 0 << 0;
    QTest::newRow("clip that is no WAV") << "SoundBad" << true << 2 << "bad.wav" << 1 << 0 << 0;
}
// clang-format on

void ClipBankTest::requestsNeverFailOrBlock()
{
    QFETCH(QString, request);
    QFETCH(bool, soundOn);
    QFETCH(int, times);
    QFETCH(QString, file);
    QFETCH(int, copies);
    QFETCH(int, plays);
    QFETCH(int, restarts);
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

    auto fill = [&](ClipBank &bank) {
        bank.addClip("SoundClick", dir.filePath("click.wav"));
        bank.addClip("SoundZnik", dir.filePath("znik.wav"));
        bank.addClip("SoundClap", dir.filePath("clap.wav"));
        bank.addClip("SoundBad", dir.filePath("bad.wav"));
        bank.setSoundOn(soundOn);
    };

    // What the bank starts, copy by copy.
    VoiceLog log;
    ClipBank recorded;
    recorded.useVoices(fakeVoices(log));
    fill(recorded);
    for (int i = 0; i < times; ++i)
        recorded.KPlaySound(request);
    QCOMPARE(log.made.value(file), copies);
    QCOMPARE(log.plays.value(file), plays);
    QCOMPARE(log.stops.value(file), restarts);

    // The same on the real device, or on none: every request returns at once.
    ClipBank bank(nullptr, QStringLiteral(POMBLE_SOUND_MODULE));
    fill(bank);
    for (int i = 0; i < times; ++i) {
        bank.KPlaySound(request);
        QCoreApplication::processEvents();
    }
    bank.KPlaySound(std::string("SoundClick"));
    // Let loading and playing report whatever they report.
    QTest::qWait(100);
    bank.KPlaySound(request);
    if (soundOn)
        QTRY_VERIFY(bank.deviceSettled());
    if (!bank.hasDevice())
        qInfo("no sound device: the bank stays silent");
}

// clang-format off
void ClipBankTest::firstRequestsWaitForTheModule_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<int>("clicks"); // plays of the click that reach the device
    QTest::newRow("module there") << FAKE_SOUND_MODULE << true << 3;
    QTest::newRow("sound off: never opened") << FAKE_SOUND_MODULE << false << 0;
    QTest::newRow("module missing: silent") << "/nonexistent/pomble-sound.so" << true << 0;
}
// clang-format on

void ClipBankTest::firstRequestsWaitForTheModule()
{
    QFETCH(QString, module);
    QFETCH(bool, soundOn);
    QFETCH(int, clicks);
    QLibrary fake(FAKE_SOUND_MODULE);
    auto *plays = reinterpret_cast<QMap<QString, int> *(*)()>(fake.resolve("fake_sound_plays"))();
    QVERIFY(plays);
    plays->clear();

    {
        ClipBank bank(nullptr, module);
        bank.setSoundOn(soundOn);
        bank.addClip("SoundClick", ":/click.wav");
        // The first presses come before the module is open: none is lost, none waits.
        bank.KPlaySound(QStringLiteral("SoundClick"));
        bank.KPlaySound(QStringLiteral("SoundClick"));
        bank.KPlaySound(QStringLiteral("SoundBoom"));
        QCOMPARE(plays->value("click.wav"), 0);
        if (soundOn)
            QTRY_VERIFY(bank.deviceSettled());
        else
            QVERIFY(!bank.deviceSettled());
        bank.KPlaySound(QStringLiteral("SoundClick"));
        QCOMPARE(plays->value("click.wav"), clicks);
        QCOMPARE(bank.hasDevice(), clicks > 0);
    }
    // A bank that goes while its module is still opening.
    {
        ClipBank bank(nullptr, module);
        bank.addClip("SoundClick", ":/click.wav");
        bank.KPlaySound(QStringLiteral("SoundClick"));
    }
}

} // namespace pomble

QTEST_MAIN(pomble::ClipBankTest)
#include "tst_clipbank.moc"

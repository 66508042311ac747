// The settings window's sound switch as the game reads it: on at every start, and while it is
// off the game's clip requests start nothing.

#include "../players/TestHome.h"
#include "../presentation/FakeVoices.h"
#include "ClipBank.h"
#include "ErrorReportingApplication.h"
#include "StartUp.h"
#include "TVqPngButton.h"

#include <QTemporaryDir>
#include <QtTest>

namespace pomble {

class SoundSwitchTest : public QObject {
    Q_OBJECT
    TestHome home;

private slots:
    void initTestCase()
    {
        QDir().mkpath(home.path() + "/data/Pomble");
        ErrorReportingApplication::setReporter([](const QString &text) { qWarning() << text; });
    }

    void soundIsOnUntilSwitchedOff()
    {
        QTemporaryDir program;
        for (int start = 1; start <= 2; ++start) {
            GameWindows w(program.path() + "/");
            w.FrmSet.FormCreate();
            w.FormUser.FormCreate();
            VoiceLog log;
            w.Form1.clips().useVoices(fakeVoices(log));
            auto *sound = w.FrmSet.findChild<TVqPngButton *>("BtnSSound");
            QVERIFY(sound);
            auto click = [&] {
                w.Form1.KPlaySound("SoundClick");
                return log.plays.value("SoundClick.wav");
            };

            QCOMPARE(click(), 1); // on at every start, whatever it was at the last close
            QTest::mouseClick(sound, Qt::LeftButton, {}, sound->rect().center());
            QCOMPARE(click(), 1);
            QCOMPARE(click(), 1);
            QTest::mouseClick(sound, Qt::LeftButton, {}, sound->rect().center());
            QCOMPARE(click(), 2);
            QTest::mouseClick(sound, Qt::LeftButton, {}, sound->rect().center()); // closes with sound off
            QCOMPARE(click(), 2);
            w.Form1.close();
        }
    }
};

} // namespace pomble

QTEST_MAIN(pomble::SoundSwitchTest)
#include "tst_soundswitch.moc"

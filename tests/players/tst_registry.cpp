#include "Registry.h"
#include "RegistryFormat.h"
#include "TestHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>
#include <QtTest>
#include <sys/stat.h>

namespace pomble {

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

quint64 inodeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? quint64(st.st_ino) : 0;
}

// Child mode: writes `count` values of its own plus a shared one, one sync each.
int runWriter(const QString &path, const QString &id, int count)
{
    Registry registry(path);
    for (int k = 0; k < count; ++k) {
        registry.OpenKey(Registry::PlayerKey(1), true);
        registry.WriteString(QStringLiteral("W") + id + QLatin1Char('_') + QString::number(k),
                             QStringLiteral("wartość \"%1\"\n").arg(k).repeated(8));
        registry.WriteInteger(QStringLiteral("Last") + id, k);
        registry.CloseKey();
    }
    return 0;
}

} // namespace

class TestRegistry : public QObject {
    Q_OBJECT

    QString file() const { return Registry::DefaultFilePath(); }

private slots:
    void init()
    {
        const QDir dir(QFileInfo(file()).absolutePath());
        for (const QString &f : dir.entryList(QDir::Files))
            QFile::remove(dir.filePath(f));
    }

    void livesInConfigFolder()
    {
        QCOMPARE(file(), QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/Pomble/registry.reg");
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        const int slot = 1;
        const int row = 0;
        const int colours = 7;
        QTest::newRow("slot name") << Registry::MainKey << "User" + QString::number(slot) + "Name"
                                   << QVariant(QStringLiteral("Zażółć \"gęślą\" \\ jaźń\r\nnowa\tlinia"));
        QTest::newRow("last user") << Registry::MainKey << "LastUser" << QVariant(qint32(4));
        QTest::newRow("grafik on") << Registry::MainKey << "GrafikError" << QVariant(true);
        QTest::newRow("grafik off") << Registry::MainKey << "GrafikError" << QVariant(false);
        QTest::newRow("date") << Registry::PlayerKey(slot) << "N" + QString::number(row)
                              << QVariant(QStringLiteral(" 24-12-2026"));
        QTest::newRow("score") << Registry::PlayerKey(slot) << "P" + QString::number(row)
                               << QVariant(qint32(450));
        QTest::newRow("negative") << Registry::PlayerKey(5) << "Punkty" << QVariant(qint32(-161));
        QTest::newRow("extremes") << Registry::PlayerKey(2) << "P9" << QVariant(qint32(INT32_MIN));
        QTest::newRow("web record") << Registry::PlayerKey(3) << "WWWScore" + QString::number(colours)
                                    << QVariant(QStringLiteral("10|0|3.0|Poland|pl|Gość|-|-161|-81||FFD8"));
        QTest::newRow("empty text") << Registry::PlayerKey(4) << "NP3" << QVariant(QString());
    }

    void roundTrip()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        {
            Registry r;
            QVERIFY(r.OpenKey(key, true));
            if (value.typeId() == QMetaType::QString)
                r.WriteString(name, value.toString());
            else if (value.typeId() == QMetaType::Bool)
                r.WriteBool(name, value.toBool());
            else
                r.WriteInteger(name, value.toInt());
            r.CloseKey();
        }
        Registry r;
        QVERIFY(r.KeyExists(key));
        QVERIFY(r.OpenKey(key, false));
        QVERIFY(r.ValueExists(name));
        if (value.typeId() == QMetaType::QString) {
            QCOMPARE(r.ReadString(name), value.toString());
            QVERIFY(!r.HasInteger(name));
            QVERIFY_THROWS_EXCEPTION(RegistryError, r.ReadInteger(name));
        } else if (value.typeId() == QMetaType::Bool) {
            QCOMPARE(r.ReadBool(name), value.toBool());
            QCOMPARE(r.ReadInteger(name), value.toBool() ? 1 : 0);
            QCOMPARE(r.ReadString(name), QString()); // of the wrong kind: as if absent
        } else {
            QCOMPARE(r.ReadInteger(name), value.toInt());
            QCOMPARE(r.ReadBool(name), value.toInt() != 0);
            QCOMPARE(r.ReadString(name), QString());
        }
        // The read of the wrong kind is noted once, however often it is repeated.
        QCOMPARE(r.TakeWrongKindNotice().size(), 1);
        QCOMPARE(r.TakeWrongKindNotice(), QStringList());
        QVERIFY(RegistryFormat::parse(readAll(file()), nullptr));
    }

    void fileKeepsKinds()
    {
        {
            Registry r;
            r.OpenKey(Registry::PlayerKey(1), true);
            r.WriteString("N0", " 24-12-2026");
            r.WriteInteger("P0", 450);
            r.OpenKey(Registry::MainKey, true);
            r.WriteBool("GrafikError", true);
            r.CloseKey();
        }
        const QByteArray text = readAll(file());
        QVERIFY2(text.contains("[Software\\Pomble\\1]\n\"N0\"=\" 24-12-2026\"\n\"P0\"=dword:000001c2\n"),
                 text);
        QVERIFY2(text.contains("[Software\\Pomble]\n\"GrafikError\"=bool:1\n"), text);
    }

    void missingValuesAndKeys()
    {
        Registry r;
        QVERIFY(!r.KeyExists(Registry::PlayerKey(2)));
        QVERIFY(!r.OpenKey(Registry::PlayerKey(2), false));
        QVERIFY_THROWS_EXCEPTION(RegistryError, r.ReadString("N0")); // no key open
        QVERIFY(r.OpenKey(Registry::PlayerKey(2), true));
        QVERIFY(r.KeyExists(Registry::PlayerKey(2)));
        QVERIFY(!r.ValueExists("N1"));
        QCOMPARE(r.ReadString("N1"), QString());
        QVERIFY_THROWS_EXCEPTION(RegistryError, r.ReadInteger("UserSkin"));
        QVERIFY_THROWS_EXCEPTION(RegistryError, r.ReadBool("GrafikError"));
        r.WriteInteger("UserSkin", 2);
        QVERIFY(r.DeleteValue("UserSkin"));
        QVERIFY(!r.DeleteValue("UserSkin"));
        QVERIFY(!r.ValueExists("UserSkin"));
        QVERIFY_THROWS_EXCEPTION(RegistryError, r.WriteString("a/b", "x"));
        // A relative key opens below the current one.
        QVERIFY(r.OpenKey(Registry::MainKey, false) || r.OpenKey(Registry::MainKey, true));
        QVERIFY(r.OpenKey("3", true));
        QCOMPARE(r.CurrentPath(), QStringLiteral("\\Software\\Pomble\\3"));
        r.CloseKey();
        QCOMPARE(r.CurrentPath(), QString());
    }

    void scoreServer()
    {
        {
            Registry r;
            QCOMPARE(r.ScoreServer(), QStringLiteral("http://127.0.0.1:8642"));
            r.OpenKey(Registry::PlayerKey(1), true);
            r.WriteString("N0", "x");
            r.OpenKey(Registry::MainKey, true);
            r.WriteString("ScoreServer", "http://scores.example:80");
            r.OpenKey(Registry::PlayerKey(1), false);
            QCOMPARE(r.ScoreServer(), QStringLiteral("http://scores.example:80"));
            QCOMPARE(r.CurrentPath(), Registry::PlayerKey(1)); // untouched by the lookup
            r.CloseKey();
        }
        QCOMPARE(Registry().ScoreServer(), QStringLiteral("http://scores.example:80"));
    }

    void damagedFileMovedAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("foreign text") << QByteArray("[General]\nfoo=bar\n");
        QTest::newRow("cut mid-value")
            << QByteArray("POMBLE REGISTRY 1\n\n[Software\\Pomble\\1]\n\"N0\"=\" 24-12");
        QTest::newRow("bad dword") << QByteArray(
            "POMBLE REGISTRY 1\n[Software\\Pomble]\n\"LastUser\"=dword:1z\n");
        QTest::newRow("value outside key") << QByteArray("POMBLE REGISTRY 1\n\"LastUser\"=dword:00000001\n");
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe garbage\x01", 12);
        QTest::newRow("bad escape") << QByteArray(
            "POMBLE REGISTRY 1\n[Software\\Pomble]\n\"ECountry\"=\"a\\qb\"\n");
    }

    void damagedFileMovedAside()
    {
        QFETCH(QByteArray, content);
        writeAll(file(), content);
        {
            Registry r;
            QVERIFY(r.TakeDamagedNotice());
            QVERIFY(!r.TakeDamagedNotice());
            QVERIFY(!r.KeyExists(Registry::MainKey));
            QVERIFY(!r.KeyExists(Registry::PlayerKey(1)));
            QVERIFY(r.DamagedFilePath().startsWith(file() + ".damaged-"));
            QCOMPARE(readAll(r.DamagedFilePath()), content); // kept as it was
            r.OpenKey(Registry::MainKey, true);
            r.WriteInteger("LastUser", 2);
            r.CloseKey();
        }
        Registry again;
        QVERIFY(!again.TakeDamagedNotice());
        again.OpenKey(Registry::MainKey, false);
        QCOMPARE(again.ReadInteger("LastUser"), 2);
    }

    void secondDamageGetsItsOwnName()
    {
        writeAll(file(), "garbage one");
        QString first;
        {
            Registry r;
            first = r.DamagedFilePath();
        }
        writeAll(file(), "garbage two");
        Registry r;
        QVERIFY(r.TakeDamagedNotice());
        QVERIFY(r.DamagedFilePath() != first);
        QCOMPARE(readAll(first), QByteArray("garbage one"));
        QCOMPARE(readAll(r.DamagedFilePath()), QByteArray("garbage two"));
    }

    void writesReplaceTheFileWhole()
    {
        Registry r;
        r.OpenKey(Registry::MainKey, true);
        r.WriteInteger("LastUser", 1);
        r.CloseKey();
        const quint64 before = inodeOf(file());
        QVERIFY(before != 0);
        r.OpenKey(Registry::MainKey, true);
        r.WriteInteger("LastUser", 2);
        r.CloseKey();
        // A save file renamed over the old one: a new inode, no leftovers beside it.
        QVERIFY(inodeOf(file()) != before);
        const QStringList files = QDir(QFileInfo(file()).absolutePath()).entryList(QDir::Files);
        QCOMPARE(files, QStringList{"registry.reg"});
    }

    void writingWhatIsStoredLeavesTheFile_data()
    {
        QTest::addColumn<bool>("sameKind");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("the same values") << true << false;
        QTest::newRow("the same number as a boolean") << false << true;
    }
    void writingWhatIsStoredLeavesTheFile()
    {
        QFETCH(bool, sameKind);
        QFETCH(bool, rewritten);
        Registry r;
        r.OpenKey(Registry::MainKey, true);
        r.WriteString("User1Name", QString::fromUtf8("Zażółć"));
        r.WriteInteger("LastUser", 1);
        r.CloseKey();
        const quint64 before = inodeOf(file());
        r.OpenKey(Registry::MainKey, true);
        r.WriteString("User1Name", QString::fromUtf8("Zażółć"));
        if (sameKind)
            r.WriteInteger("LastUser", 1);
        else
            r.WriteBool("LastUser", true);
        r.CloseKey();
        QCOMPARE(inodeOf(file()) != before, rewritten);
        Registry again;
        again.OpenKey(Registry::MainKey, false);
        QCOMPARE(again.ReadString("User1Name"), QString::fromUtf8("Zażółć"));
    }

    void writerWaitsForTheLock()
    {
        QLockFile lock(file() + ".lock");
        QVERIFY(lock.lock());
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--writer", file(), "A", "1"});
        QVERIFY(child.waitForStarted());
        QVERIFY(!child.waitForFinished(700)); // held up by our lock
        QVERIFY(!QFile::exists(file()));
        lock.unlock();
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        Registry r;
        QVERIFY(r.OpenKey(Registry::PlayerKey(1), false));
        QCOMPARE(r.ReadInteger("LastA"), 0);
    }

    // What a copy of the game killed in the middle of a write can leave behind: an empty lock
    // file (killed between creating and filling it), a garbled one, one naming a process
    // that is gone, temporary files of the write.
    void leftoversOfAKilledWriteAreTakenOver_data()
    {
        QTest::addColumn<bool>("lock");
        QTest::addColumn<QByteArray>("lockText");
        QTest::addColumn<QStringList>("strays");
        QProcess gone;
        gone.start("true");
        QVERIFY(gone.waitForFinished());
        const QByteArray dead =
            QByteArray::number(gone.processId()) + "\nPomble\n" + QSysInfo::machineHostName().toUtf8() + "\n";
        QTest::newRow("empty lock") << true << QByteArray() << QStringList();
        QTest::newRow("garbled lock") << true << QByteArray("\x01\x02 nie blokada") << QStringList();
        QTest::newRow("lock of a process that is gone") << true << dead << QStringList();
        QTest::newRow("temporary files")
            << false << QByteArray() << QStringList{"registry.reg.writing-1", "registry.reg.writing-77777"};
        QTest::newRow("all at once") << true << QByteArray() << QStringList{"registry.reg.writing-123"};
    }
    void leftoversOfAKilledWriteAreTakenOver()
    {
        QFETCH(bool, lock);
        QFETCH(QByteArray, lockText);
        QFETCH(QStringList, strays);
        const QDir dir(QFileInfo(file()).absolutePath());
        {
            Registry r;
            r.OpenKey(Registry::MainKey, true);
            r.WriteInteger("LastUser", 3);
            r.CloseKey();
        }
        if (lock) {
            writeAll(file() + ".lock", lockText);
            QFile f(file() + ".lock");
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(
                f.setFileTime(QDateTime::currentDateTime().addSecs(-2), QFileDevice::FileModificationTime));
        }
        for (const QString &name : strays)
            writeAll(dir.filePath(name), "POMBLE REGISTRY 1\n\n[Software\\Po");

        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--writer", file(), "A", "1"});
        QVERIFY(child.waitForStarted());
        // Not a measure of speed: a lock nobody holds once held up every start for 30 s.
        QVERIFY2(child.waitForFinished(10000), "the writer still waits for a lock nobody holds");
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden), QStringList{"registry.reg"});
        Registry r;
        QVERIFY(r.OpenKey(Registry::PlayerKey(1), false));
        QCOMPARE(r.ReadInteger("LastA"), 0);
        QVERIFY(r.OpenKey(Registry::MainKey, false));
        QCOMPARE(r.ReadInteger("LastUser"), 3);
    }

    void killedWritersNeverSpoilTheNextStart()
    {
        const QDir dir(QFileInfo(file()).absolutePath());
        for (int kill = 0; kill < 30; ++kill) {
            QProcess writer;
            writer.start(QCoreApplication::applicationFilePath(), {"--writer", file(), "K", "100000"});
            QVERIFY(writer.waitForStarted());
            QThread::msleep(20 + QRandomGenerator::global()->bounded(60));
            writer.kill();
            QVERIFY(writer.waitForFinished());
            const QByteArray text = readAll(file());
            QVERIFY2(text.isEmpty() || RegistryFormat::parse(text, nullptr),
                     qPrintable(QString::number(kill)));

            QProcess next;
            next.start(QCoreApplication::applicationFilePath(), {"--writer", file(), "N", "1"});
            QVERIFY(next.waitForStarted());
            QVERIFY2(next.waitForFinished(10000),
                     qPrintable(QStringLiteral("held up after kill %1").arg(kill)));
            QCOMPARE(next.exitCode(), 0);
            QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden), QStringList{"registry.reg"});
        }
        Registry r;
        QVERIFY(!r.TakeDamagedNotice());
        QVERIFY(r.OpenKey(Registry::PlayerKey(1), false));
        QCOMPARE(r.ReadInteger("LastN"), 0);
        QVERIFY(r.ValueExists("WK_0"));
    }

    // A file that cannot be read (here a folder in its place) is never written over.
    void unreadableFileIsNeverReplaced()
    {
        QVERIFY(QDir().mkpath(file() + "/inside"));
        {
            Registry r;
            QVERIFY(!r.KeyExists(Registry::MainKey));
            QVERIFY(r.OpenKey(Registry::MainKey, true));
            r.WriteInteger("LastUser", 1);
            QVERIFY_THROWS_EXCEPTION(RegistryError, r.CloseKey());
        }
        QVERIFY(QFileInfo(file() + "/inside").isDir());
        QVERIFY(QDir(file()).removeRecursively());
    }

    void twoWritersAtOnce()
    {
        const int count = 120;
        QProcess a, b;
        a.start(QCoreApplication::applicationFilePath(), {"--writer", file(), "A", QString::number(count)});
        b.start(QCoreApplication::applicationFilePath(), {"--writer", file(), "B", QString::number(count)});
        QVERIFY(a.waitForStarted());
        QVERIFY(b.waitForStarted());
        // Whatever moment a reader looks, it finds a whole file.
        int looks = 0;
        while (a.state() != QProcess::NotRunning || b.state() != QProcess::NotRunning) {
            const QByteArray text = readAll(file());
            if (!text.isEmpty()) {
                QVERIFY2(RegistryFormat::parse(text, nullptr), text.right(200));
                ++looks;
            }
            a.waitForFinished(2);
            b.waitForFinished(2);
        }
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);
        QVERIFY(looks > 0);

        Registry r;
        QVERIFY(!r.TakeDamagedNotice());
        QVERIFY(r.OpenKey(Registry::PlayerKey(1), false));
        for (const QString id : {"A", "B"}) {
            QCOMPARE(r.ReadInteger("Last" + id), count - 1);
            for (int k = 0; k < count; ++k)
                QVERIFY2(r.ValueExists("W" + id + "_" + QString::number(k)),
                         qPrintable(id + QString::number(k)));
        }
    }
};

} // namespace pomble

using namespace pomble;

int main(int argc, char *argv[])
{
    if (argc == 5 && qstrcmp(argv[1], "--writer") == 0) {
        QCoreApplication app(argc, argv);
        return runWriter(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), atoi(argv[4]));
    }
    TestHome home;
    QCoreApplication app(argc, argv);
    TestRegistry test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_registry.moc"

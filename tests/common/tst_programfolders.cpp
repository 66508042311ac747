// Where an installed program, a build tree and a read-only copy find their shipped data and
// keep the player's, and how the shipped and the player's folders list together.

#include "ProgramFolders.h"
#include "SkinsFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace pomble {

namespace {

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

class TestProgramFolders : public QObject {
    Q_OBJECT

    QTemporaryDir tmp;
    QString root() const { return tmp.path() + QLatin1Char('/'); }
    QString own() const { return root() + QStringLiteral("data/Pomble/"); }

private slots:
    void init()
    {
        QDir(tmp.path()).removeRecursively();
        QDir().mkpath(tmp.path());
        qputenv("XDG_DATA_HOME", (root() + "data").toLocal8Bit());
    }

    // clang-format off
    void foldersOfEachLayout_data()
    {
        QTest::addColumn<QString>("program");  // under root
        QTest::addColumn<QStringList>("made"); // folders made before, under root
        QTest::addColumn<bool>("readOnly");    // the program's folder cannot be written
        QTest::addColumn<QString>("shared");   // expected, under root
        QTest::addColumn<QString>("user");     // expected, under root

        QTest::newRow("build tree") << "build/bin/" << QStringList{"build/bin/Skins"} << false << "build/bin/"
                                    << "build/bin/";
        QTest::newRow("build tree, own data folder made by the player")
            << "build/bin/" << QStringList{"data/Pomble"} << false << "build/bin/" << "data/Pomble/";
        QTest::newRow("installed, writable prefix")
            << "usr/bin/" << QStringList{"usr/share/pomble/Skins"} << false << "usr/share/pomble/" << "data/Pomble/";
        QTest::newRow("installed, read-only prefix")
            << "usr/bin/" << QStringList{"usr/share/pomble/Skins"} << true << "usr/share/pomble/" << "data/Pomble/";
        QTest::newRow("read-only copy of its own")
            << "copy/" << QStringList{"copy/Skins"} << true << "copy/" << "data/Pomble/";
        QTest::newRow("installed, the player's folder there already")
            << "usr/bin/" << QStringList{"usr/share/pomble/Skins", "data/Pomble/Skins"} << false << "usr/share/pomble/"
            << "data/Pomble/";
    }
    // clang-format on
    void foldersOfEachLayout()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, made);
        QFETCH(bool, readOnly);
        QFETCH(QString, shared);
        QFETCH(QString, user);
        QDir().mkpath(root() + program);
        for (const QString &folder : made)
            QDir().mkpath(root() + folder);
        if (readOnly)
            QFile::setPermissions(root() + program, QFile::ReadOwner | QFile::ExeOwner);
        if (readOnly && QFileInfo(root() + program).isWritable())
            QSKIP("the file system lets this user write everywhere");

        const pomble::ProgramFolders folders = pomble::FoldersOf(root() + program);
        QFile::setPermissions(root() + program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(folders.Shared, root() + shared);
        QCOMPARE(folders.User, root() + user);
        QVERIFY(QFileInfo(folders.User).isDir()); // made when it was missing
        QCOMPARE(folders.both("Skins").size(), shared == user ? 1 : 2);
    }

    // The player's skin of a shipped name shows once, in the shipped place, and is the one
    // read; the rest follow by name, shipped ones first.
    void shippedAndOwnSkinsListTogether()
    {
        const QString shipped = root() + "share/Skins/", mine = own() + "Skins/";
        for (const QString &skin :
             {shipped + "Nocna", shipped + "Dzienna", mine + "Nocna", mine + "Arbuz", mine + "Wiosna"})
            touch(skin + "/skin.all");
        QDir().mkpath(mine + "Pusta"); // no skin.all: not a skin
        const QStringList folders{shipped, mine};

        QCOMPARE(pomble::skin::ListSkinsOf(folders), (QStringList{"Dzienna", "Nocna", "Arbuz", "Wiosna"}));
        QCOMPARE(pomble::skin::SkinsFolderHolding(folders, "Nocna"), mine);
        QCOMPARE(pomble::skin::SkinsFolderHolding(folders, "Dzienna"), shipped);
        QCOMPARE(pomble::skin::SkinsFolderHolding(folders, "Pusta"), QString());
        QCOMPARE(pomble::skin::SkinsFolderHolding(folders, ""), QString());
        // Neither folder existing yet lists nothing.
        QVERIFY(pomble::skin::ListSkinsOf({root() + "none/", root() + "neither/"}).isEmpty());
    }
};

} // namespace pomble

QTEST_MAIN(pomble::TestProgramFolders)
#include "tst_programfolders.moc"

#include "DamagedFile.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace pomble {

class TestDamagedFile : public QObject {
    Q_OBJECT

private slots:
    // Damaged files found one after another (a registry, a saved game, a photo read at every
    // start) must each survive: a taken name may not leave the file in place to be overwritten.
    void everyDamagedFileIsKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Save1.cls"));
        QSet<QString> asides;
        for (const QByteArray &content : {QByteArray("first"), QByteArray("second"), QByteArray("third")}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
            f.close();
            const QString aside = MoveDamagedFileAside(path);
            QVERIFY(aside.startsWith(path + QStringLiteral(".damaged-")));
            QVERIFY(!QFile::exists(path));
            QFile kept(aside);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), content);
            asides.insert(aside);
        }
        QCOMPARE(asides.size(), 3);
    }

    void aMissingFileIsReportedAsNotMoved()
    {
        QTemporaryDir dir;
        QCOMPARE(MoveDamagedFileAside(dir.filePath(QStringLiteral("none"))), QString());
    }
};

} // namespace pomble

QTEST_GUILESS_MAIN(pomble::TestDamagedFile)
#include "tst_damagedfile.moc"

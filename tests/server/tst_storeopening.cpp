// Which store --db names, and what the program says when it cannot open it: PostgreSQL in
// each form libpq takes, a password never echoed, and no empty store made by --list or
// --remove.

#include "StoreLocation.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace pomble {

using pomble::server::isPostgresLocation;
using pomble::server::maskedLocation;

class TestStoreOpening : public QObject {
    Q_OBJECT
private slots:
    void locations_data();
    void locations();
    void maintenanceRefusesAMissingStore_data();
    void maintenanceRefusesAMissingStore();
    void aFailedConnectionIsNamedWithoutItsPassword_data();
    void aFailedConnectionIsNamedWithoutItsPassword();
};

void TestStoreOpening::locations_data()
{
    QTest::addColumn<QString>("db");
    QTest::addColumn<bool>("postgres");
    QTest::addColumn<QString>("masked");
    // clang-format off
    QTest::newRow("peer over the socket") << "postgresql:///pomble" << true << "postgresql:///pomble";
    QTest::newRow("short scheme") << "postgres:///pomble" << true << "postgres:///pomble";
    QTest::newRow("user only") << "postgresql://pomble@db/pomble" << true << "postgresql://pomble@db/pomble";
    QTest::newRow("user and password") << "postgresql://pomble:s3cret@db:5432/pomble" << true << "postgresql://pomble:***@db:5432/pomble";
    QTest::newRow("@ in the password") << "postgresql://pomble:a@b@db/pomble" << true << "postgresql://pomble:***@db/pomble";
    QTest::newRow("password in the query") << "postgresql:///pomble?host=/run/postgresql&password=s3cret&sslmode=disable" << true
                                           << "postgresql:///pomble?host=/run/postgresql&password=***&sslmode=disable";
    QTest::newRow("service") << "service=pomble" << true << "service=pomble";
    QTest::newRow("keywords") << "dbname=pomble host=/run/postgresql" << true << "dbname=pomble host=/run/postgresql";
    QTest::newRow("keyword password") << "dbname=pomble password=s3cret user=pomble" << true << "dbname=pomble password=*** user=pomble";
    QTest::newRow("quoted password") << "dbname=pomble password = 'a \\' b' user=x" << true << "dbname=pomble password = *** user=x";
    QTest::newRow("sqlite path") << "/var/lib/pomble-server/scores.sqlite" << false << "/var/lib/pomble-server/scores.sqlite";
    QTest::newRow("file with = in its name") << "scores=old.sqlite" << false << "scores=old.sqlite";
    QTest::newRow("relative file") << "scores.sqlite" << false << "scores.sqlite";
    // clang-format on
}

void TestStoreOpening::locations()
{
    QFETCH(QString, db);
    QFETCH(bool, postgres);
    QFETCH(QString, masked);
    QCOMPARE(isPostgresLocation(db.toStdString()), postgres);
    QCOMPARE(QString::fromStdString(maskedLocation(db.toStdString())), masked);
}

void TestStoreOpening::maintenanceRefusesAMissingStore_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("list") << QStringList{"--list", "1"};
    QTest::newRow("remove") << QStringList{"--remove", "7"};
}

void TestStoreOpening::maintenanceRefusesAMissingStore()
{
    QFETCH(QStringList, args);
    QTemporaryDir data;
    for (const bool defaultPlace : {false, true}) {
        const QString db =
            defaultPlace ? data.filePath("PombleScoreServer/scores.sqlite") : data.filePath("typo.sqlite");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", data.path());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(POMBLE_SERVER_PROGRAM), defaultPlace ? args : QStringList{"--db", db} + args);
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 1);
        const QString error = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(error.contains(db), qPrintable(error));
        QVERIFY(!QFile::exists(db));
        QVERIFY(!QFile::exists(data.filePath("PombleScoreServer")));
    }
}

void TestStoreOpening::aFailedConnectionIsNamedWithoutItsPassword_data()
{
    QTest::addColumn<QString>("db");
    QTest::addColumn<QString>("named");
    // Port 1 on loopback: nothing listens, the refusal is immediate.
    QTest::newRow("uri") << "postgresql://pomble:hunter2@127.0.0.1:1/pomble"
                         << "postgresql://pomble:***@127.0.0.1:1/pomble";
    QTest::newRow("keywords") << "host=127.0.0.1 port=1 dbname=pomble password=hunter2"
                              << "host=127.0.0.1 port=1 dbname=pomble password=***";
}

void TestStoreOpening::aFailedConnectionIsNamedWithoutItsPassword()
{
    QFETCH(QString, db);
    QFETCH(QString, named);
    for (const QStringList &more : {QStringList{"--listen", "127.0.0.1:0"}, QStringList{"--list", "0"}}) {
        QProcess p;
        p.start(QStringLiteral(POMBLE_SERVER_PROGRAM), QStringList{"--db", db} + more);
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 1);
        const QString out = QString::fromLocal8Bit(p.readAllStandardError() + p.readAllStandardOutput());
        QVERIFY2(out.contains(named), qPrintable(out));
        QVERIFY2(!out.contains("hunter2"), qPrintable(out));
    }
}

} // namespace pomble

QTEST_GUILESS_MAIN(pomble::TestStoreOpening)
#include "tst_storeopening.moc"

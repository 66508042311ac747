#include "ComputerId.h"
#include "TestHome.h"

#include <QCoreApplication>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QtTest>

namespace pomble {

class TestComputerId : public QObject {
    Q_OBJECT

private slots:
    void formatting_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QString>("id");
        QTest::newRow("6 bytes") << QByteArray::fromHex("001A2B3C4D5E") << "1A2B3C4D";
        QTest::newRow("lower-case digits come out upper")
            << QByteArray::fromHex("f0abcdef0102") << "ABCDEF01";
        QTest::newRow("4 bytes") << QByteArray::fromHex("0A0B0C0D") << "0B0C0D";
        QTest::newRow("8 bytes") << QByteArray::fromHex("0011223344556677") << "11223344";
        QTest::newRow("1 byte") << QByteArray::fromHex("FF") << "";
        QTest::newRow("0 bytes") << QByteArray() << "";
    }

    void formatting()
    {
        QFETCH(QByteArray, address);
        QFETCH(QString, id);
        QCOMPARE(ComputerId::FromHardwareAddress(address), id);
    }

    void sameFromRunToRun()
    {
        const QString id = ComputerId::GetMAC();
        QVERIFY2(QRegularExpression("^[0-9A-F]{0,8}$").match(id).hasMatch(), qPrintable(id));
        QCOMPARE(ComputerId::GetMAC(), id);
    }

    // The identifier goes to the score server with every score, so it must stay what the
    // adapter list of Qt Network gave before the game stopped loading it at start.
    void sameAsQtAdapterList()
    {
        QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
        std::sort(interfaces.begin(), interfaces.end(),
                  [](const QNetworkInterface &a, const QNetworkInterface &b) { return a.name() < b.name(); });
        QString expected;
        for (const QNetworkInterface &i : interfaces) {
            if (i.flags().testFlag(QNetworkInterface::IsLoopBack) || i.type() == QNetworkInterface::Loopback)
                continue;
            const QByteArray bytes =
                QByteArray::fromHex(i.hardwareAddress().remove(QLatin1Char(':')).toLatin1());
            if (!bytes.isEmpty()) {
                expected = ComputerId::FromHardwareAddress(bytes);
                break;
            }
        }
        QCOMPARE(ComputerId::GetMAC(), expected);
    }
};

} // namespace pomble

POMBLE_TEST_MAIN(pomble::TestComputerId, QCoreApplication)

#include "tst_computerid.moc"

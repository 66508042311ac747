#include "ComputerId.h"

#include <QNetworkInterface>
#include <algorithm>

namespace pomble {

namespace ComputerId {

QString FromHardwareAddress(const QByteArray &address)
{
    return QString::fromLatin1(address.toHex().toUpper()).mid(2, 8);
}

QString GetMAC()
{
    QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    std::sort(interfaces.begin(), interfaces.end(),
              [](const QNetworkInterface &a, const QNetworkInterface &b) { return a.name() < b.name(); });
    for (const QNetworkInterface &i : interfaces) {
        if (i.flags().testFlag(QNetworkInterface::IsLoopBack)
            || i.type() == QNetworkInterface::Loopback)
            continue;
        // "00:1A:2B:3C:4D:5E"
        const QByteArray bytes = QByteArray::fromHex(i.hardwareAddress().remove(QLatin1Char(':')).toLatin1());
        if (bytes.isEmpty())
            continue;
        return FromHardwareAddress(bytes);
    }
    return QString();
}

} // namespace ComputerId

} // namespace pomble

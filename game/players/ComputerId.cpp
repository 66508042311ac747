#include "ComputerId.h"

#include <algorithm>
#include <vector>

#include <ifaddrs.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <netpacket/packet.h>

namespace pomble {

namespace ComputerId {

QString FromHardwareAddress(const QByteArray &address)
{
    return QString::fromLatin1(address.toHex().toUpper()).mid(2, 8);
}

QString GetMAC()
{
    // The link-level entries of getifaddrs carry each adapter's hardware address: the same
    // list the kernel gives Qt's QNetworkInterface, without loading Qt Network at start.
    ifaddrs *list = nullptr;
    if (getifaddrs(&list) != 0)
        return QString();
    std::vector<std::pair<QByteArray, QByteArray>> adapters; // name, hardware address
    for (const ifaddrs *i = list; i; i = i->ifa_next) {
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_PACKET || (i->ifa_flags & IFF_LOOPBACK))
            continue;
        const auto *link = reinterpret_cast<const sockaddr_ll *>(i->ifa_addr);
        if (link->sll_hatype == ARPHRD_LOOPBACK)
            continue;
        adapters.emplace_back(QByteArray(i->ifa_name),
                              QByteArray(reinterpret_cast<const char *>(link->sll_addr), link->sll_halen));
    }
    freeifaddrs(list);
    // By name: the system's order changes from boot to boot.
    std::sort(adapters.begin(), adapters.end());
    for (const auto &[name, address] : adapters)
        if (!address.isEmpty())
            return FromHardwareAddress(address);
    return QString();
}

} // namespace ComputerId

} // namespace pomble

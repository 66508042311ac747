#pragma once

#include <QByteArray>
#include <QString>

namespace pomble {

// `ComputerId`: up to eight upper-case hex digits from a network adapter's hardware address.
namespace ComputerId {

// Each byte as two upper-case hex digits, then characters 3 to 10: the first byte is dropped
// and the next four remain. 6 bytes give 8 digits, 4 bytes 6, 0 bytes "".
QString FromHardwareAddress(const QByteArray &address);

// The interfaces sorted by name (the system's order changes from boot to boot); the first
// one that is not the loopback and has a hardware address counts, connected or not.
// "" when there is none.
QString GetMAC();

} // namespace ComputerId

} // namespace pomble

#pragma once

#include <QString>

namespace pomble {

// One player slot: 1..4 named players, 5 the guest.
struct TUser {
    QString name; // at most 30 characters
    QString year; // at most 4 characters, not checked to be a number
};

} // namespace pomble

#pragma once
// Whether a call ran an event loop of its own inside: events already waiting when it began
// are delivered only by a loop, so one delivered before the call returns was delivered by a
// loop nested in it.

#include <QObject>

#include <utility>

namespace pomble {

template <class Call>
bool deliversWaitingEvents(Call &&call)
{
    bool delivered = false;
    QObject probe;
    QMetaObject::invokeMethod(
        &probe, [&delivered] { delivered = true; }, Qt::QueuedConnection);
    std::forward<Call>(call)();
    return delivered;
}

} // namespace pomble

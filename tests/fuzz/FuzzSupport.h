#pragma once
// What every fuzz target shares: one offscreen application for the run, dialogs that answer
// at once, and a check that stops the run with a message libFuzzer keeps beside the input.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace pomble {

namespace fuzz {

// Creates the QApplication (offscreen, no dialogs, no browser) on first use.
void ensureApplication();

inline QByteArray bytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// A broken property is a finding: abort so libFuzzer saves the input.
[[noreturn]] inline void fail(const char *what)
{
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    std::abort();
}

inline void require(bool holds, const char *what)
{
    if (!holds)
        fail(what);
}

} // namespace fuzz

} // namespace pomble

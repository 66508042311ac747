#pragma once
// The log, on standard error: one line per request in the Common Log Format, and store errors.

#include <cstddef>
#include <string>

namespace pomble::server {

std::string accessLogLine(const std::string &client, long long when, const std::string &method,
                          const std::string &target, const std::string &version, int status,
                          std::size_t bytes);

void writeLogLine(const std::string &line);

// A store call that failed; the client is told only that the store is away.
void logStoreError(const std::string &what);

} // namespace pomble::server

#pragma once
// One line per request in the Common Log Format, on standard error.

#include <cstddef>
#include <string>

namespace pomble::server {

std::string accessLogLine(const std::string &client, long long when, const std::string &method,
                          const std::string &target, const std::string &version, int status,
                          std::size_t bytes);

void writeLogLine(const std::string &line);

} // namespace pomble::server

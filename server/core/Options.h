#pragma once
// The command line of PombleScoreServer.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pomble::server {

struct Options {
    std::string host = "127.0.0.1";
    int port = 8642;
    std::string db; // empty: the default SQLite file
    int threads = 8;
    int sendsPerMinute = 10;  // 0 turns the limit off
    std::string trustedProxy; // a load balancer whose X-Forwarded-For is believed
    std::vector<std::string> metricsFrom{"127.0.0.1", "::1"}; // who may read /metrics
    bool provenOnly = false;     // refuse scores without the record of their game
    std::string dailySecretFile; // empty: the secret kept in the store
    std::optional<std::int64_t> remove;
    std::optional<int> list;
    bool help = false;
};

// Throws std::invalid_argument with a message for the user.
Options parseOptions(const std::vector<std::string> &args);

// $XDG_DATA_HOME/PombleScoreServer/scores.sqlite, $HOME/.local/share when it is unset.
std::string defaultDatabasePath();

extern const char *const UsageText;

} // namespace pomble::server

#pragma once
// What /metrics reports, in the Prometheus text format: requests by route and status, sends
// accepted or refused and why, fetch list rebuilds, presence notes dropped, open connections
// and store latency.

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace pomble::server {

class HttpMetrics {
public:
    void request(const std::string &route, int status);
    // "accepted", or why the send was refused.
    void send(const char *result);
    void storeCall(double seconds);
    void connectionOpened() { ++open_; }
    void connectionClosed() { --open_; }
    void connectionRefused() { ++refused_; }

    std::string text(std::uint64_t fetchRebuilds, std::uint64_t presenceDropped) const;

private:
    static constexpr std::array<double, 9> Bounds{0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025, 0.1, 0.5, 2.5};

    mutable std::mutex mutex_;
    std::map<std::pair<std::string, int>, std::uint64_t> requests_;
    std::map<std::string, std::uint64_t> sends_;
    std::array<std::uint64_t, Bounds.size() + 1> storeBuckets_{};
    double storeSeconds_ = 0;
    std::atomic<std::int64_t> open_{0};
    std::atomic<std::uint64_t> refused_{0};
};

} // namespace pomble::server

#pragma once
// The online count as the fetch shows it, without the fetch waiting for the store: fetches are
// noted by a thread of their own, through a short queue that drops what it cannot hold, and
// the count is looked up again in the background. Sends never hold this thread, nor it them.

#include "ScoreStore.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pomble::server {

class OnlinePresence {
public:
    using Clock = std::function<std::int64_t()>; // seconds since the epoch
    static constexpr std::size_t MaxQueued = 4096;
    // The count is looked up this often, and sooner after a write, so a computer appears in
    // it a moment after its first fetch.
    static constexpr std::chrono::milliseconds CountEvery{1000};
    static constexpr std::chrono::milliseconds CountAfterWrite{50};

    explicit OnlinePresence(ScoreStore &store, Clock clock);
    ~OnlinePresence();
    OnlinePresence(const OnlinePresence &) = delete;
    OnlinePresence &operator=(const OnlinePresence &) = delete;

    // Never waits for the store.
    void note(const std::string &computer, const std::string &address);

    // The count a fetch by computer shows: the fetching computer is online whether or not its
    // note has landed, and an unusable id is counted on top.
    std::int64_t shown(const std::string &computer) const;

    // Notes turned away by a full queue.
    std::uint64_t dropped() const { return dropped_.load(std::memory_order_relaxed); }

private:
    struct Note {
        std::string computer;
        std::string address;
        std::int64_t at;
    };
    void run();
    void count();

    ScoreStore &store_;
    Clock clock_;
    std::atomic<std::int64_t> online_{0};
    std::atomic<std::uint64_t> dropped_{0};

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Note> queue_;
    bool stopping_ = false;
    bool failing_ = false; // only the first of a run of store errors is logged
    std::thread thread_;
};

} // namespace pomble::server

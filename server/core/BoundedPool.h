#pragma once
// Worker threads for the store's calls, which block, with a bounded queue: when every worker
// is busy and the queue is full, a request is turned away at once rather than queued.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace pomble::server {

class BoundedPool final {
public:
    BoundedPool(std::size_t threads, std::size_t maxQueued);
    ~BoundedPool();

    // False, and fn not kept, when the queue is full or the pool shut down.
    bool tryEnqueue(std::function<void()> fn);
    // Runs what is queued, then ends the workers.
    void shutdown();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable hasWork_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t maxQueued_;
    bool stopping_ = false;
};

} // namespace pomble::server

#pragma once
// Worker threads for the HTTP server with a bounded queue: when every worker is busy and the
// queue is full, accepting waits, and further clients wait in the kernel's listen backlog.

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace pomble::server {

class BoundedPool final : public httplib::TaskQueue {
public:
    BoundedPool(std::size_t threads, std::size_t maxQueued);
    ~BoundedPool() override;

    void enqueue(std::function<void()> fn) override;
    // Runs what is queued, then ends the workers.
    void shutdown() override;

private:
    void work();

    std::mutex mutex_;
    std::condition_variable hasWork_;
    std::condition_variable hasRoom_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t maxQueued_;
    bool stopping_ = false;
};

} // namespace pomble::server

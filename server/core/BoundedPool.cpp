#include "BoundedPool.h"

namespace pomble::server {

BoundedPool::BoundedPool(std::size_t threads, std::size_t maxQueued)
    : maxQueued_(maxQueued < 1 ? 1 : maxQueued)
{
    for (std::size_t i = 0; i < (threads < 1 ? 1 : threads); ++i)
        threads_.emplace_back([this] { work(); });
}

BoundedPool::~BoundedPool() { shutdown(); }

bool BoundedPool::tryEnqueue(std::function<void()> fn)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (jobs_.size() >= maxQueued_ || stopping_)
            return false;
        jobs_.push_back(std::move(fn));
    }
    hasWork_.notify_one();
    return true;
}

void BoundedPool::shutdown()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_ && threads_.empty())
            return;
        stopping_ = true;
    }
    hasWork_.notify_all();
    for (std::thread &t : threads_)
        t.join();
    threads_.clear();
}

void BoundedPool::work()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            hasWork_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
            if (jobs_.empty())
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

} // namespace pomble::server

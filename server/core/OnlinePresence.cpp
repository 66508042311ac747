#include "OnlinePresence.h"

#include "AccessLog.h"

#include <algorithm>
#include <exception>

namespace pomble::server {

OnlinePresence::OnlinePresence(ScoreStore &store, Clock clock) : store_(store), clock_(std::move(clock))
{
    queue_.reserve(MaxQueued);
    thread_ = std::thread([this] { run(); });
}

OnlinePresence::~OnlinePresence()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void OnlinePresence::note(const std::string &computer, const std::string &address)
{
    const std::int64_t now = clock_();
    // Most fetches come from a computer noted seconds ago: they cost no more than this look.
    if (!store_.presenceDue(computer, address, now))
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (queue_.size() >= MaxQueued || stopping_) {
            dropped_.fetch_add(1, std::memory_order_relaxed);
            return;
        }
        queue_.push_back({computer, address, now});
    }
    wake_.notify_one();
}

std::int64_t OnlinePresence::shown(const std::string &computer) const
{
    const std::int64_t others = online_.load(std::memory_order_relaxed);
    return isKeepableComputerId(computer) ? std::max<std::int64_t>(others, 1) : others + 1;
}

void OnlinePresence::count()
{
    try {
        online_.store(store_.onlineCount(clock_()), std::memory_order_relaxed);
        failing_ = false;
    } catch (const std::exception &e) {
        // The store is away: the last count is shown meanwhile.
        if (!failing_)
            logStoreError(e.what());
        failing_ = true;
    }
}

void OnlinePresence::run()
{
    using Steady = std::chrono::steady_clock;
    std::vector<Note> taken;
    taken.reserve(MaxQueued);
    count();
    Steady::time_point countedAt = Steady::now();
    bool wrote = false;
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        const Steady::time_point due = countedAt + (wrote ? CountAfterWrite : CountEvery);
        wake_.wait_until(lock, due, [this] { return stopping_ || !queue_.empty(); });
        taken.swap(queue_);
        lock.unlock();
        for (const Note &n : taken) {
            try {
                store_.notePresence(n.computer, n.address, n.at);
                wrote = true;
            } catch (const std::exception &e) {
                if (!failing_)
                    logStoreError(e.what());
                failing_ = true;
            }
        }
        taken.clear();
        if (Steady::now() >= countedAt + (wrote ? CountAfterWrite : CountEvery)) {
            count();
            countedAt = Steady::now();
            wrote = false;
        }
        lock.lock();
    }
}

} // namespace pomble::server

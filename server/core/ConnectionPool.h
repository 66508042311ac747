#pragma once
// At most a fixed number of database connections, opened when first needed and lent to one
// thread at a time.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace pomble::server {

template <typename Connection>
class ConnectionPool {
public:
    using Open = std::function<Connection *()>;
    using Close = std::function<void(Connection *)>;
    // Whether a connection coming back may be lent again; a broken one is closed instead.
    using Reusable = std::function<bool(Connection *)>;

    ConnectionPool(int max, Open open, Close close, Reusable reusable = {})
        : max_(max < 1 ? 1 : max), open_(std::move(open)), close_(std::move(close)),
          reusable_(std::move(reusable))
    {
    }
    ~ConnectionPool()
    {
        for (Connection *c : idle_)
            close_(c);
    }
    ConnectionPool(const ConnectionPool &) = delete;
    ConnectionPool &operator=(const ConnectionPool &) = delete;

    class Lease {
    public:
        explicit Lease(ConnectionPool &pool) : pool_(pool), c_(pool.acquire()) {}
        ~Lease() { pool_.release(c_); }
        Lease(const Lease &) = delete;
        Lease &operator=(const Lease &) = delete;
        Connection *get() const { return c_; }

    private:
        ConnectionPool &pool_;
        Connection *c_;
    };

private:
    Connection *acquire()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        free_.wait(lock, [this] { return !idle_.empty() || opened_ < max_; });
        if (!idle_.empty()) {
            Connection *c = idle_.back();
            idle_.pop_back();
            return c;
        }
        ++opened_;
        lock.unlock();
        try {
            return open_();
        } catch (...) {
            lock.lock();
            --opened_;
            free_.notify_one();
            throw;
        }
    }
    void release(Connection *c)
    {
        const bool keep = !reusable_ || reusable_(c);
        if (!keep)
            close_(c);
        std::lock_guard<std::mutex> lock(mutex_);
        if (keep)
            idle_.push_back(c);
        else
            --opened_;
        free_.notify_one();
    }

    std::mutex mutex_;
    std::condition_variable free_;
    std::vector<Connection *> idle_;
    int opened_ = 0;
    const int max_;
    Open open_;
    Close close_;
    Reusable reusable_;
};

} // namespace pomble::server

#pragma once
// What one process remembers to spare the store writes for the online count. The store stays
// the one account of who is online, exact to within these seconds.

#include "ScoreStore.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace pomble::server {

// A computer that fetches again within a few seconds is already in the online count: its
// row need not be written again.
class PresenceThrottle {
public:
    static constexpr std::int64_t Seconds = 10;

    // True when id's row should be written now; notes the write.
    bool shouldWrite(const std::string &id, std::int64_t now)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (written_.size() > MaxRemembered) {
            for (auto it = written_.begin(); it != written_.end();)
                it = now - it->second >= Seconds ? written_.erase(it) : std::next(it);
        }
        auto [it, fresh] = written_.try_emplace(id, now);
        if (!fresh && now - it->second < Seconds && now >= it->second)
            return false;
        it->second = now;
        return true;
    }

private:
    static constexpr std::size_t MaxRemembered = 100000;
    std::mutex mutex_;
    std::unordered_map<std::string, std::int64_t> written_;
};

// The addresses the store found full in the current window, with the computers it took from
// them: a made-up identifier from a full address costs no write.
class FullAddresses {
public:
    static std::int64_t windowOf(std::int64_t now) { return now / AddressWindowSeconds; }

    // True when the store has already said no to computer from address in this window.
    bool refuses(const std::string &address, const std::string &computer, std::int64_t now)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        forgetOldWindow(now);
        const auto it = full_.find(address);
        return it != full_.end() && it->second.count(computer) == 0;
    }

    void noteFull(const std::string &address, std::unordered_set<std::string> taken, std::int64_t now)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        forgetOldWindow(now);
        if (full_.size() < MaxRemembered)
            full_[address] = std::move(taken);
    }

private:
    static constexpr std::size_t MaxRemembered = 100000;

    void forgetOldWindow(std::int64_t now)
    {
        if (windowOf(now) != window_) {
            window_ = windowOf(now);
            full_.clear();
        }
    }

    std::mutex mutex_;
    std::int64_t window_ = -1;
    std::unordered_map<std::string, std::unordered_set<std::string>> full_;
};

// Whether a fetch is worth a write at all, answered from memory.
class PresenceGate {
public:
    bool due(const std::string &computer, const std::string &address, std::int64_t now)
    {
        return isKeepableComputerId(computer) && !full.refuses(address, computer, now) &&
               written.shouldWrite(computer, now);
    }

    PresenceThrottle written;
    FullAddresses full;
};

} // namespace pomble::server

#pragma once
// A computer that fetches again within a few seconds is already in the online count: its
// row need not be written again. Only saves writes; the store stays the one account of who
// is online, exact to within these seconds.

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace pomble::server {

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

} // namespace pomble::server

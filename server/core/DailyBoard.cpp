#include "DailyBoard.h"

#include "Text.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace pomble::server {

std::string dayText(std::int64_t day) { return utcText(day * SecondsPerDay, "%Y-%m-%d"); }

DailyBoard::DailyBoard(std::string secret) : secret_(std::move(secret)) {}

std::uint64_t DailyBoard::seed(int level, std::int64_t day) const
{
    const std::string message = "pomble-daily/" + std::to_string(day) + "/" + std::to_string(level);
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), secret_.data(), int(secret_.size()),
              reinterpret_cast<const unsigned char *>(message.data()), message.size(), mac, &length) ||
        length < 8)
        throw std::runtime_error("HMAC-SHA-256 failed");
    std::uint64_t seed = 0;
    for (int i = 0; i < 8; ++i)
        seed = seed << 8 | mac[i];
    return seed;
}

std::int64_t DailyBoard::dayOfSeed(std::uint64_t seed, int level, std::int64_t now) const
{
    const std::int64_t today = dayOf(now);
    for (const std::int64_t day : {today, today - 1}) {
        if (this->seed(level, day) == seed)
            return day;
    }
    return -1;
}

std::string DailyBoard::reply(int level, std::int64_t now) const
{
    static const char *const digits = "0123456789ABCDEF";
    const std::int64_t today = dayOf(now);
    const std::uint64_t s = seed(level, today);
    std::string hex(16, '0');
    for (int i = 0; i < 16; ++i)
        hex[std::size_t(i)] = digits[(s >> (60 - 4 * i)) & 0xF];
    return dayText(today) + "," + std::to_string(level) + "," + hex + "\n";
}

std::string freshSecret()
{
    static const char *const digits = "0123456789abcdef";
    unsigned char bytes[32];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw std::runtime_error("no random bytes for the daily board's secret");
    std::string out;
    for (const unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 0xF];
    }
    return out;
}

} // namespace pomble::server

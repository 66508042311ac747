#pragma once
// The board of the day: one seed per level and UTC day, the same for every player, made
// from a secret of the server's so that nobody can work out the boards of days ahead.

#include <cstdint>
#include <string>

namespace pomble::server {

constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;

inline std::int64_t dayOf(std::int64_t secondsSinceEpoch)
{
    return secondsSinceEpoch >= 0 ? secondsSinceEpoch / SecondsPerDay
                                  : (secondsSinceEpoch - SecondsPerDay + 1) / SecondsPerDay;
}

// "2027-01-02" for the day's number.
std::string dayText(std::int64_t day);

class DailyBoard {
public:
    // The secret is any text; at least 16 bytes of it should be unguessable.
    explicit DailyBoard(std::string secret);

    // HMAC-SHA-256 of "pomble-daily/<day>/<level>" under the secret, its first 8 bytes.
    std::uint64_t seed(int level, std::int64_t day) const;

    // The day a game finished at `now` was dealt on: today's board or yesterday's, for a
    // game begun before midnight; -1 for any other seed.
    std::int64_t dayOfSeed(std::uint64_t seed, int level, std::int64_t now) const;

    // The reply to the game: "2027-01-02,L,0123456789ABCDEF" and a line break.
    std::string reply(int level, std::int64_t now) const;

private:
    std::string secret_;
};

// A fresh secret from the system's random source, as 64 hex digits.
std::string freshSecret();

} // namespace pomble::server

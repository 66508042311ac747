// The score server's store path without HTTP: threads that send, each send a new valid
// record with a photo from a computer and an address of its own (so the flood limit stays
// on and counts), as the server's handler takes it, and threads that fetch as the handler
// does (online count, cached lines, reply). Every ten seconds: sends accepted per second
// and the fetches' 99th percentile, so a fall as the tables grow shows.
//
//   bench_server_store <sqlite file | postgresql://...> <seconds> <send threads> [fetch threads]

#include "BenchPhoto.h"
#include "FetchReply.h"
#include "ScoreStore.h"
#include "SendScores.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace pomble::server;
using Clock = std::chrono::steady_clock;

namespace {

std::string record(std::int64_t score, const std::string &name, const std::string &photo)
{
    const auto a = static_cast<std::int32_t>(~(static_cast<std::uint32_t>(score) << 4));
    const auto b = static_cast<std::int32_t>(~(static_cast<std::uint32_t>(score) * 8u));
    return std::to_string(score) + "|0|3.0|Poland|pl|" + name + "|1990|" + std::to_string(a) + "|" +
           std::to_string(b) + "||" + photo;
}

// Fetch latencies of the current interval, in microseconds.
struct Latencies {
    std::mutex mutex;
    std::vector<std::int64_t> micros;

    void add(std::int64_t us)
    {
        std::lock_guard<std::mutex> lock(mutex);
        micros.push_back(us);
    }
    // The 99th percentile and the count, emptying the list.
    std::pair<double, std::size_t> take()
    {
        std::vector<std::int64_t> v;
        {
            std::lock_guard<std::mutex> lock(mutex);
            v.swap(micros);
        }
        if (v.empty())
            return {0, 0};
        std::sort(v.begin(), v.end());
        return {double(v[std::min(v.size() - 1, v.size() * 99 / 100)]) / 1000.0, v.size()};
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: bench_server_store <sqlite file | postgresql://...> <seconds> <send threads> "
                     "[fetch threads]\n");
        return 2;
    }
    const std::string where = argv[1];
    const int seconds = std::stoi(argv[2]);
    const int senders = std::stoi(argv[3]);
    const int fetchers = argc > 4 ? std::stoi(argv[4]) : 0;
    const std::string photo = pomble::bench::photoHex();
    auto store = openStore(where, senders + fetchers + 2);
    FetchCache cache(*store);

    std::atomic<bool> stop{false};
    std::atomic<std::int64_t> accepted{0}, refused{0}, fetched{0};
    Latencies latencies;
    std::vector<std::thread> threads;
    const std::int64_t run = std::int64_t(std::time(nullptr)) % 100000; // rows of another run differ
    for (int t = 0; t < senders; ++t) {
        threads.emplace_back([&, t] {
            for (std::int64_t n = 0; !stop; ++n) {
                const std::int64_t id = (run * 64 + t) * 100000000 + n;
                char computer[17];
                std::snprintf(computer, sizeof computer, "%016llX", static_cast<unsigned long long>(id));
                const std::string address = "10." + std::to_string(t) + "." + std::to_string(n / 256 % 256) +
                                            "." + std::to_string(n % 256) + "." + std::to_string(n / 65536);
                const std::string body =
                    "WWWScore7=" + record((id * 7919) % 10000000, "Bench " + std::string(computer), photo) +
                    "&mac=" + computer;
                const SendOutcome out = handleSend(*store, body, "", address,
                                                   std::int64_t(std::time(nullptr)), DefaultSendsPerMinute);
                (out.stored ? accepted : refused)++;
            }
        });
    }
    for (int t = 0; t < fetchers; ++t) {
        threads.emplace_back([&, t] {
            const std::string computer = "F" + std::to_string(t);
            while (!stop) {
                const auto start = Clock::now();
                const std::int64_t online =
                    store->noteFetch(computer, "127.0.0.1", std::int64_t(std::time(nullptr)));
                const std::string reply = fetchReply(*cache.lines(0), online);
                latencies.add(
                    std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
                fetched += reply.empty() ? 0 : 1;
            }
        });
    }

    const auto begin = Clock::now();
    std::int64_t lastAccepted = 0;
    for (int elapsed = 10; elapsed <= seconds; elapsed += 10) {
        std::this_thread::sleep_until(begin + std::chrono::seconds(elapsed));
        const std::int64_t now = accepted;
        const auto [p99, count] = latencies.take();
        std::printf("%4d s: sends accepted %.0f/s", elapsed, double(now - lastAccepted) / 10.0);
        if (fetchers > 0)
            std::printf(", fetches %.0f/s, p99 %.2f ms", double(count) / 10.0, p99);
        std::printf(", cached list built %llu times\n", static_cast<unsigned long long>(cache.rebuilds()));
        std::fflush(stdout);
        lastAccepted = now;
    }
    stop = true;
    for (std::thread &t : threads)
        t.join();
    const double total = std::chrono::duration<double>(Clock::now() - begin).count();
    std::printf("accepted %lld sends in %.0f s (%.0f/s), refused %lld\n",
                static_cast<long long>(accepted.load()), total, double(accepted) / total,
                static_cast<long long>(refused.load()));
    return refused > 0 ? 1 : 0;
}

// The score server's store path without HTTP: threads that send, each send a new valid
// record with a photo from a computer and an address of its own (so the flood limit stays
// on and counts), as the server's handler takes it, and threads that fetch as the handler
// does (online count, cached lines, reply). Every ten seconds: sends accepted per second
// and the fetches' 99th percentile, so a fall as the tables grow shows. With "proofs" each
// record carries the proof of a whole game (played by the smallest group, the longest games)
// that the server replays, the boards of the day looked up as the server does; with "both"
// one-second spells with and without proofs take turns, so the two rates come from one run
// on one machine state and one table size.
//
//   bench_server_store <sqlite file | postgresql://...> <seconds> <send threads> [fetch threads]
//                      [none | proofs | both]

#include "BenchPhoto.h"
#include "DailyBoard.h"
#include "FetchReply.h"
#include "GameProof.h"
#include "ProofBoard.h"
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

struct ProvenGame {
    std::string proof;
    std::int64_t score = 0;
};

// A 7-colour game on 18 x 12 played to its end by always removing the smallest group.
ProvenGame smallestGroupGame(std::uint64_t seed)
{
    pomble::ProofBoard board(seed, 7, 18, 12);
    pomble::GameProof proof{seed, 0, 18, 12, {}};
    for (;;) {
        int best = 1 << 30, bestColumn = 0, bestRow = 0;
        for (int c = 1; c <= 18; ++c)
            for (int r = 1; r <= 12; ++r) {
                pomble::ProofBoard trial = board;
                const int points = trial.press(c, r);
                if (points > 0 && points < best) {
                    best = points;
                    bestColumn = c;
                    bestRow = r;
                }
            }
        if (!bestColumn)
            break;
        board.press(bestColumn, bestRow);
        proof.presses.push_back({std::uint8_t(bestColumn), std::uint8_t(bestRow)});
    }
    return {pomble::ProofText(proof), board.score()};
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
                     "[fetch threads] [none | proofs | both]\n");
        return 2;
    }
    const std::string where = argv[1];
    const int seconds = std::stoi(argv[2]);
    const int senders = std::stoi(argv[3]);
    const int fetchers = argc > 4 ? std::stoi(argv[4]) : 0;
    const std::string mode = argc > 5 ? argv[5] : "none";
    std::vector<ProvenGame> games;
    std::size_t presses = 0;
    for (std::uint64_t k = 1; mode != "none" && k <= 16; ++k) {
        games.push_back(smallestGroupGame(0x9E3779B97F4A7C15ull * k));
        presses += pomble::ParseProofText(games.back().proof)->presses.size();
    }
    if (!games.empty())
        std::printf("proofs of %zu games, %.1f presses on average\n", games.size(),
                    double(presses) / games.size());
    std::atomic<bool> withProofs{mode == "proofs"};
    const DailyBoard daily(freshSecret());
    const std::string photo = pomble::bench::photoHex();
    auto store = openStore(where, senders + fetchers + 2);
    FetchCache cache(*store);

    std::atomic<bool> stop{false};
    std::atomic<std::int64_t> accepted{0}, refused{0}, fetched{0};
    std::atomic<std::int64_t> acceptedBy[2] = {0, 0}; // without proofs, with them
    Latencies latencies, sendLatencies;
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
                const bool proven = withProofs;
                std::string body;
                if (proven) {
                    const ProvenGame &g = games[std::size_t(n) % games.size()];
                    body = "WWWScore7=" + record(g.score, "Bench " + std::string(computer), photo) +
                           "&WWWProof7=" + g.proof + "&mac=" + computer;
                } else {
                    body = "WWWScore7=" +
                           record((id * 7919) % 10000000, "Bench " + std::string(computer), photo) +
                           "&mac=" + computer;
                }
                const auto start = Clock::now();
                const SendOutcome out =
                    handleSend(*store, body, "", address, std::int64_t(std::time(nullptr)),
                               DefaultSendsPerMinute, Language::Polish, ProofRules{false, &daily});
                sendLatencies.add(
                    std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
                (out.stored ? accepted : refused)++;
                if (out.stored)
                    ++acceptedBy[proven];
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
    double spells[2] = {0, 0};
    for (int elapsed = 10; elapsed <= seconds; elapsed += 10) {
        for (int second = elapsed - 9; second <= elapsed; ++second) {
            const bool proven = withProofs;
            std::this_thread::sleep_until(begin + std::chrono::seconds(second));
            if (mode == "both")
                withProofs = !proven;
            spells[proven] += 1;
        }
        const std::int64_t now = accepted;
        const auto [p99, count] = latencies.take();
        const double sendP99 = sendLatencies.take().first;
        std::printf("%4d s: sends accepted %.0f/s, p99 %.2f ms", elapsed, double(now - lastAccepted) / 10.0,
                    sendP99);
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
    if (mode == "both" && spells[0] > 0 && spells[1] > 0)
        std::printf("without proofs %.0f/s, with proofs %.0f/s: %.1f %%\n", double(acceptedBy[0]) / spells[0],
                    double(acceptedBy[1]) / spells[1],
                    100.0 * (double(acceptedBy[1]) / spells[1]) / (double(acceptedBy[0]) / spells[0]));
    return refused > 0 ? 1 : 0;
}

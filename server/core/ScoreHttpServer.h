#pragma once
// The HTTP side: the game's three addresses, the board of the day, the page's files, photos,
// replays of proven games, /healthz and /metrics.

#include "ScoreStore.h"

#include <memory>
#include <string>
#include <vector>

namespace pomble::server {

struct HttpSettings {
    std::string host = "127.0.0.1";
    int port = 8642; // 0 picks a free one
    int threads = 8; // the workers that call the store for sends
    int sendsPerMinute = 10;
    std::string trustedProxy;
    std::vector<std::string> metricsFrom{"127.0.0.1", "::1"};
    bool provenOnly = false;
    std::string dailySecret; // empty: the one kept in the store, made on first use
};

// The workers for the pages, photos, replays and /healthz, beside the ones for sends, so a
// flood of sends waiting on the disk does not hold them up.
int pageWorkers(int threads);
// The store connections a server with this many threads may hold at once.
int storeConnections(int threads);

class ScoreHttpServer {
public:
    ScoreHttpServer(ScoreStore &store, HttpSettings settings);
    ~ScoreHttpServer();

    // Returns the port bound, or -1.
    int bind();
    // Serves until stop(); requests that have started are answered before it returns.
    void run();
    // Safe from any thread.
    void stop();

private:
    class Engine;
    std::unique_ptr<Engine> engine_;
};

} // namespace pomble::server

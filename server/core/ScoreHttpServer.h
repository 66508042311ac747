#pragma once
// The HTTP side: the game's three addresses, the page's files, photos and /healthz.

#include "FetchReply.h"
#include "ScoreStore.h"

#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace pomble::server {

struct HttpSettings {
    std::string host = "127.0.0.1";
    int port = 8642; // 0 picks a free one
    int threads = 8;
    int sendsPerMinute = 10;
    std::string trustedProxy;
};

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
    void routes();
    void routeScores();
    void routePages();
    std::string clientAddress(const std::string &peer, const std::string &forwardedFor) const;

    ScoreStore &store_;
    HttpSettings settings_;
    FetchCache cache_;
    std::unique_ptr<httplib::Server> http_;
    int listenSocket_ = -1;
};

} // namespace pomble::server

#pragma once
// One client connection: reads a request at a time within fixed deadlines, hands it to the
// server's routes and writes the answer in one write, so pipelined requests are answered in
// order. An idle connection holds no buffer and no parser.

#include "HttpMetrics.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pomble::server {

namespace net = boost::asio;
namespace http = boost::beast::http;

// Limits no client can stretch: each deadline runs from the start of its part of the request.
constexpr std::size_t MaxHeadBytes = 16 * 1024;
constexpr std::size_t MaxHeaderLines = 100;
constexpr auto HeadDeadline = std::chrono::seconds(10);
constexpr auto BodyDeadline = std::chrono::seconds(30);
constexpr auto WriteDeadline = std::chrono::seconds(10);
constexpr auto IdleTimeout = std::chrono::seconds(10);
constexpr auto LingerTime = std::chrono::seconds(2);
constexpr int MaxConnectionsPerAddress = 64;

using HttpRequest = http::request<http::string_body>;

struct HttpReply {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::vector<std::pair<std::string, std::string>> headers;
    std::shared_ptr<const std::string> shared; // sent before body, not copied
    std::string body;
    std::string route = "other"; // for the metrics
    bool close = false;

    std::size_t length() const { return (shared ? shared->size() : 0) + body.size(); }
};

// The routes: calls done exactly once, on any thread.
class HttpRoutes {
public:
    virtual ~HttpRoutes() = default;
    virtual void handle(const HttpRequest &request, const std::string &peer,
                        std::function<void(HttpReply)> done) = 0;
    // The answer to a request that could not be read (status 400, 413, 431); method and
    // acceptLanguage are empty when the head was not read that far.
    virtual HttpReply refusal(int status, const std::string &method, const std::string &acceptLanguage) = 0;
};

class HttpConnection;

// What every connection shares: the routes, the metrics and the list of open connections.
class ConnectionHub {
public:
    ConnectionHub(HttpRoutes &routes, HttpMetrics &metrics, std::size_t maxConnections,
                  std::string unlimited);

    HttpRoutes &routes;
    HttpMetrics &metrics;
    bool stopping() const { return stopping_; }

    // False when the address or the server as a whole has as many connections as it may.
    bool admit(const std::string &address);
    void enter(const std::shared_ptr<HttpConnection> &c);
    void leave(HttpConnection *c, const std::string &address);
    // Closes idle connections; the others close once their request is answered.
    void stop();

private:
    std::mutex mutex_;
    std::unordered_map<std::string, int> perAddress_;
    std::unordered_map<HttpConnection *, std::weak_ptr<HttpConnection>> live_;
    std::size_t total_ = 0;
    std::size_t maxConnections_;
    std::string unlimited_; // the trusted proxy carries many clients
    std::atomic<bool> stopping_{false};
};

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(net::ip::tcp::socket socket, std::string peer, ConnectionHub &hub);
    ~HttpConnection();

    void start();
    // From any thread.
    void stop();

private:
    using Clock = std::chrono::steady_clock;

    void awaitRequest();
    void readHead();
    void onHead(boost::system::error_code ec);
    void readBody();
    void onBody(boost::system::error_code ec);
    void respondTo();
    // The request line for the access log, "-" for its parts not read; false when none was.
    bool noteRequestLine();
    void refuse(boost::system::error_code ec);
    void respond(HttpReply reply);
    void onWritten(boost::system::error_code ec, bool keepAlive);
    void linger();
    void discard();
    void close();
    // The socket is closed at deadline unless the step ends first.
    void arm(Clock::time_point deadline);
    void disarm();

    net::ip::tcp::socket socket_;
    net::steady_timer timer_;
    unsigned timerRound_ = 0;
    boost::beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::string peer_;
    ConnectionHub &hub_;
    bool busy_ = false; // from a request's first byte to its answer
    bool closed_ = false;
    // What is being written, kept until the write ends.
    std::string head_;
    HttpReply reply_;
    std::string logMethod_, logTarget_, logVersion_;
};

} // namespace pomble::server

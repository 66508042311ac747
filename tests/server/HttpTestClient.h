#pragma once
// A plain blocking HTTP/1.1 client for the server's tests, one connection per request, and raw
// sockets for what a well-behaved client never sends.

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pomble::kit {

struct HttpAnswer {
    int status = 0;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;

    bool has_header(const std::string &name) const { return !get_header_value(name).empty(); }
    std::string get_header_value(const std::string &name) const
    {
        for (const auto &[k, v] : headers) {
            if (strcasecmp(k.c_str(), name.c_str()) == 0)
                return v;
        }
        return std::string();
    }
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

class HttpTestClient {
public:
    HttpTestClient(std::string host, int port) : host_(std::move(host)), port_(port) {}

    void set_read_timeout(int seconds) { timeout_ = seconds; }

    std::optional<HttpAnswer> Get(const std::string &target, const HttpHeaders &headers = {})
    {
        return ask(boost::beast::http::verb::get, target, headers, std::string(), std::string());
    }
    std::optional<HttpAnswer> Post(const std::string &target, const std::string &body,
                                   const std::string &type)
    {
        return ask(boost::beast::http::verb::post, target, {}, body, type);
    }
    std::optional<HttpAnswer> Post(const std::string &target, const HttpHeaders &headers,
                                   const std::string &body, const std::string &type)
    {
        return ask(boost::beast::http::verb::post, target, headers, body, type);
    }

private:
    std::optional<HttpAnswer> ask(boost::beast::http::verb verb, const std::string &target,
                                  const HttpHeaders &headers, const std::string &body,
                                  const std::string &type)
    {
        namespace http = boost::beast::http;
        try {
            boost::asio::io_context io;
            boost::asio::ip::tcp::socket socket(io);
            socket.connect({boost::asio::ip::make_address(host_), static_cast<unsigned short>(port_)});
            const timeval tv{timeout_, 0};
            ::setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
            ::setsockopt(socket.native_handle(), SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
            http::request<http::string_body> req(verb, target, 11);
            req.set(http::field::host, host_ + ":" + std::to_string(port_));
            req.set(http::field::connection, "close");
            for (const auto &[k, v] : headers)
                req.set(k, v);
            if (verb == http::verb::post) {
                req.set(http::field::content_type, type);
                req.body() = body;
                req.prepare_payload();
            }
            http::write(socket, req);
            boost::beast::flat_buffer buffer;
            http::response_parser<http::string_body> parser;
            parser.body_limit(64 * 1024 * 1024);
            http::read(socket, buffer, parser);
            HttpAnswer answer;
            answer.status = int(parser.get().result_int());
            answer.body = parser.get().body();
            for (const auto &f : parser.get())
                answer.headers.emplace_back(std::string(f.name_string()), std::string(f.value()));
            return answer;
        } catch (const std::exception &) {
            return std::nullopt;
        }
    }

    std::string host_;
    int port_;
    int timeout_ = 10;
};

// A connection made byte by byte; from may name another loopback address to come from.
class RawConnection {
public:
    explicit RawConnection(int port, const char *from = nullptr)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (from) {
            sockaddr_in local{};
            local.sin_family = AF_INET;
            inet_pton(AF_INET, from, &local.sin_addr);
            ::bind(fd_, reinterpret_cast<sockaddr *>(&local), sizeof local);
        }
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<unsigned short>(port));
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr *>(&to), sizeof to) == 0;
        const int yes = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    }
    ~RawConnection()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    RawConnection(const RawConnection &) = delete;
    RawConnection &operator=(const RawConnection &) = delete;

    bool connected() const { return connected_; }

    // False once the server no longer takes bytes.
    bool send(const std::string &bytes)
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            done += std::size_t(n);
        }
        return true;
    }

    // What arrives within ms, or until the server closes; stops early once want bytes are in.
    std::string receive(int ms, std::size_t want = std::string::npos)
    {
        std::string got;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (got.size() < want) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                break;
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, int(left.count())) <= 0)
                break;
            char chunk[65536];
            const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
            if (n <= 0) {
                closedByServer_ = true;
                break;
            }
            got.append(chunk, std::size_t(n));
        }
        return got;
    }
    bool closedByServer() const { return closedByServer_; }

private:
    int fd_ = -1;
    bool connected_ = false;
    bool closedByServer_ = false;
};

} // namespace pomble::kit

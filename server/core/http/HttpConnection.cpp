#include "HttpConnection.h"

#include "AccessLog.h"
#include "SendScores.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/read.hpp>

#include <array>
#include <ctime>

namespace pomble::server {

namespace {

using boost::system::error_code;

const char *reason(int status) { return http::obsolete_reason(http::status(unsigned(status))).data(); }

// The only transfer coding a request may use is chunked, alone.
bool acceptableCoding(const HttpRequest &req)
{
    const auto [first, last] = req.equal_range(http::field::transfer_encoding);
    if (first == last)
        return true;
    if (std::next(first) != last)
        return false;
    boost::beast::string_view v = first->value();
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t'))
        v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t'))
        v.remove_suffix(1);
    return boost::beast::iequals(v, "chunked");
}

} // namespace

ConnectionHub::ConnectionHub(HttpRoutes &r, HttpMetrics &m, std::size_t maxConnections, std::string unlimited)
    : routes(r), metrics(m), maxConnections_(maxConnections), unlimited_(std::move(unlimited))
{
}

bool ConnectionHub::admit(const std::string &address)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_ || total_ >= maxConnections_)
        return false;
    int &n = perAddress_[address];
    if (n >= MaxConnectionsPerAddress && address != unlimited_)
        return false;
    ++n;
    ++total_;
    return true;
}

void ConnectionHub::enter(const std::shared_ptr<HttpConnection> &c)
{
    std::lock_guard<std::mutex> lock(mutex_);
    live_.emplace(c.get(), c);
}

void ConnectionHub::leave(HttpConnection *c, const std::string &address)
{
    std::lock_guard<std::mutex> lock(mutex_);
    live_.erase(c);
    --total_;
    const auto it = perAddress_.find(address);
    if (it != perAddress_.end() && --it->second <= 0)
        perAddress_.erase(it);
}

void ConnectionHub::stop()
{
    std::vector<std::shared_ptr<HttpConnection>> open;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        for (const auto &[raw, weak] : live_) {
            if (auto c = weak.lock())
                open.push_back(std::move(c));
        }
    }
    for (const auto &c : open)
        c->stop();
}

HttpConnection::HttpConnection(net::ip::tcp::socket socket, std::string peer, ConnectionHub &hub)
    : socket_(std::move(socket)), timer_(socket_.get_executor()), buffer_(2 * MaxHeadBytes),
      peer_(std::move(peer)), hub_(hub)
{
    hub_.metrics.connectionOpened();
}

HttpConnection::~HttpConnection()
{
    hub_.metrics.connectionClosed();
    hub_.leave(this, peer_);
}

void HttpConnection::start()
{
    hub_.enter(shared_from_this());
    error_code ignored;
    socket_.set_option(net::ip::tcp::no_delay(true), ignored);
    net::dispatch(socket_.get_executor(), [self = shared_from_this()] { self->awaitRequest(); });
}

void HttpConnection::stop()
{
    net::post(socket_.get_executor(), [self = shared_from_this()] {
        if (!self->busy_)
            self->close();
    });
}

void HttpConnection::arm(Clock::time_point deadline)
{
    const unsigned round = ++timerRound_;
    timer_.expires_at(deadline);
    timer_.async_wait([self = shared_from_this(), round](error_code ec) {
        if (!ec && round == self->timerRound_)
            self->close();
    });
}

void HttpConnection::disarm()
{
    ++timerRound_;
    timer_.cancel();
}

void HttpConnection::close()
{
    if (closed_)
        return;
    closed_ = true;
    disarm();
    error_code ignored;
    socket_.close(ignored);
}

void HttpConnection::awaitRequest()
{
    if (closed_)
        return;
    if (hub_.stopping())
        return close();
    if (buffer_.size() > 0) // a pipelined request is already here
        return readHead();
    // Between requests the connection keeps nothing but its socket and its timer.
    buffer_.shrink_to_fit();
    arm(Clock::now() + IdleTimeout);
    socket_.async_wait(net::socket_base::wait_read, [self = shared_from_this()](error_code ec) {
        if (self->closed_)
            return;
        if (ec)
            return self->close();
        self->readHead();
    });
}

void HttpConnection::readHead()
{
    busy_ = true;
    arm(Clock::now() + HeadDeadline);
    parser_.emplace();
    parser_->header_limit(std::uint32_t(MaxHeadBytes));
    parser_->body_limit(std::uint64_t(MaxSendBodyBytes));
    http::async_read_header(socket_, buffer_, *parser_,
                            [self = shared_from_this()](error_code ec, std::size_t) { self->onHead(ec); });
}

void HttpConnection::onHead(error_code ec)
{
    if (closed_)
        return;
    if (ec)
        return refuse(ec);
    const HttpRequest &req = parser_->get();
    std::size_t lines = 0;
    for (auto it = req.begin(); it != req.end() && lines <= MaxHeaderLines; ++it)
        ++lines;
    if (lines > MaxHeaderLines)
        return refuse(http::error::header_limit);
    if (!acceptableCoding(req))
        return refuse(http::error::bad_transfer_encoding);
    if (parser_->is_done())
        return respondTo();
    // curl asks before it sends a body of more than a kilobyte, and waits a second for this.
    const auto expect = req.find(http::field::expect);
    if (expect != req.end() && req.version() >= 11 &&
        boost::beast::iequals(expect->value(), "100-continue")) {
        static const std::string proceed = "HTTP/1.1 100 Continue\r\n\r\n";
        arm(Clock::now() + WriteDeadline);
        net::async_write(socket_, net::buffer(proceed),
                         [self = shared_from_this()](error_code e, std::size_t) {
                             if (self->closed_)
                                 return;
                             if (e)
                                 return self->close();
                             self->readBody();
                         });
        return;
    }
    readBody();
}

void HttpConnection::readBody()
{
    arm(Clock::now() + BodyDeadline);
    http::async_read(socket_, buffer_, *parser_,
                     [self = shared_from_this()](error_code ec, std::size_t) { self->onBody(ec); });
}

void HttpConnection::onBody(error_code ec)
{
    if (closed_)
        return;
    if (ec)
        return refuse(ec);
    respondTo();
}

void HttpConnection::respondTo()
{
    disarm();
    noteRequestLine();
    const HttpRequest &req = parser_->get();
    auto self = shared_from_this();
    // The thread stays up while the answer is being made elsewhere.
    auto here = net::prefer(socket_.get_executor(), net::execution::outstanding_work.tracked);
    hub_.routes.handle(req, peer_, [self, here](HttpReply reply) {
        net::dispatch(here, [self, reply = std::move(reply)]() mutable { self->respond(std::move(reply)); });
    });
}

bool HttpConnection::noteRequestLine()
{
    const HttpRequest &req = parser_->get();
    const bool started = !req.method_string().empty();
    logMethod_ = started ? std::string(req.method_string()) : std::string("-");
    logTarget_ = started ? std::string(req.target()) : std::string("-");
    logVersion_ = started && req.version() == 10 ? "HTTP/1.0" : "HTTP/1.1";
    return started;
}

// A request that cannot be read: a closed or silent client gets nothing, a bad one its status.
void HttpConnection::refuse(error_code ec)
{
    int status = 400;
    if (ec == http::error::header_limit || ec == http::error::buffer_overflow)
        status = 431;
    else if (ec == http::error::body_limit)
        status = 413;
    else if (ec == http::error::end_of_stream || ec == http::error::partial_message ||
             ec == net::error::eof || ec == net::error::operation_aborted ||
             ec == net::error::connection_reset || ec == net::error::bad_descriptor)
        return close();
    const bool started = noteRequestLine();
    const HttpRequest &req = parser_->get();
    HttpReply reply = hub_.routes.refusal(status, started ? logMethod_ : std::string(),
                                          std::string(req[http::field::accept_language]));
    reply.close = true;
    respond(std::move(reply));
}

void HttpConnection::respond(HttpReply reply)
{
    if (closed_)
        return;
    reply_ = std::move(reply);
    const bool head = parser_ && parser_->is_header_done() && parser_->get().method() == http::verb::head;
    const bool keepAlive =
        !reply_.close && !hub_.stopping() && parser_ && parser_->is_done() && parser_->get().keep_alive();
    head_ = "HTTP/1.1 ";
    head_ += std::to_string(reply_.status);
    head_ += ' ';
    head_ += reason(reply_.status);
    head_ += "\r\nContent-Type: ";
    head_ += reply_.contentType;
    head_ += "\r\nContent-Length: ";
    head_ += std::to_string(reply_.length());
    for (const auto &[name, value] : reply_.headers) {
        head_ += "\r\n";
        head_ += name;
        head_ += ": ";
        head_ += value;
    }
    head_ += keepAlive ? "\r\nConnection: keep-alive\r\n\r\n" : "\r\nConnection: close\r\n\r\n";
    const std::array<net::const_buffer, 3> out{
        net::buffer(head_), head || !reply_.shared ? net::const_buffer() : net::buffer(*reply_.shared),
        head ? net::const_buffer() : net::buffer(reply_.body)};
    arm(Clock::now() + WriteDeadline);
    net::async_write(socket_, out, [self = shared_from_this(), keepAlive](error_code ec, std::size_t) {
        self->onWritten(ec, keepAlive);
    });
}

void HttpConnection::onWritten(error_code ec, bool keepAlive)
{
    writeLogLine(accessLogLine(peer_, std::int64_t(std::time(nullptr)), logMethod_, logTarget_, logVersion_,
                               reply_.status, reply_.length()));
    hub_.metrics.request(reply_.route, reply_.status);
    reply_ = HttpReply();
    head_.clear();
    head_.shrink_to_fit();
    if (closed_)
        return;
    if (ec)
        return close();
    busy_ = false;
    error_code unread;
    if (!keepAlive && parser_->is_done() && buffer_.size() == 0 && socket_.available(unread) == 0 &&
        !unread) {
        socket_.shutdown(net::socket_base::shutdown_send, unread);
        return close();
    }
    if (!keepAlive)
        return linger();
    parser_.reset();
    awaitRequest();
}

// Closing with unread bytes would reset the connection, and the client could lose the answer
// it has not read yet: the server stops sending, then reads what is left for a moment.
void HttpConnection::linger()
{
    parser_.reset();
    error_code ignored;
    socket_.shutdown(net::socket_base::shutdown_send, ignored);
    arm(Clock::now() + LingerTime);
    discard();
}

void HttpConnection::discard()
{
    buffer_.clear();
    socket_.async_read_some(buffer_.prepare(4096), [self = shared_from_this()](error_code ec, std::size_t) {
        if (self->closed_)
            return;
        if (ec)
            return self->close();
        self->discard();
    });
}

} // namespace pomble::server

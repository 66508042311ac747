#include "ScoreHttpServer.h"

#include "AccessLog.h"
#include "BoundedPool.h"
#include "DailyBoard.h"
#include "EmbeddedFiles.h"
#include "FetchReply.h"
#include "GameProof.h"
#include "OnlinePresence.h"
#include "ReplayReply.h"
#include "SendScores.h"
#include "Text.h"
#include "TopListPage.h"
#include "http/HttpConnection.h"
#include "http/HttpMetrics.h"
#include "http/RequestTarget.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/http/message.hpp>

#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <exception>
#include <thread>

namespace pomble::server {

namespace {

using boost::system::error_code;
using tcp = net::ip::tcp;

// The game reads a reply without a byte-order mark as Windows-1250.
const std::string Bom = "\xEF\xBB\xBF";
const char *const UnavailableText = "Serwer wyników chwilowo nie działa.\n";
constexpr std::size_t MaxQueuedStoreCalls = 1024;
constexpr std::size_t MostConnections = 20000;

std::int64_t now() { return std::int64_t(std::time(nullptr)); }

const char *mimeType(const std::string &name)
{
    const auto ends = [&](const char *suffix) {
        const std::string s(suffix);
        return name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
    };
    if (ends(".css"))
        return "text/css; charset=utf-8";
    if (ends(".js"))
        return "text/javascript; charset=utf-8";
    if (ends(".png"))
        return "image/png";
    if (ends(".otf"))
        return "font/otf";
    if (ends(".ttf"))
        return "font/ttf";
    if (ends(".svg"))
        return "image/svg+xml";
    return "application/octet-stream";
}

HttpReply status(int code, const char *route)
{
    HttpReply r;
    r.status = code;
    r.route = route;
    return r;
}

HttpReply unavailable(const char *route)
{
    HttpReply r = status(503, route);
    r.body = UnavailableText;
    return r;
}

// Level index "0", "1" or "2"; -1 otherwise.
int levelParam(const RequestTarget &t)
{
    const std::string v = t.value("level");
    return v.size() == 1 && v[0] >= '0' && v[0] <= '2' ? v[0] - '0' : -1;
}

// An entry's number as an address gives it; -1 for anything but 1 to 18 digits.
std::int64_t entryNumber(const std::string &id)
{
    return isDigits(id) && id.size() <= 18 ? std::stoll(id) : -1;
}

// Page files come from the program itself: a request names an entry, never a path.
bool isStaticName(const std::string &name)
{
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '.' || c == '/' || c == '-';
    });
}

// An IPv4 client of a dual-stack socket is written as IPv4.
net::ip::address plainAddress(const net::ip::address &a)
{
    if (a.is_v6() && a.to_v6().is_v4_mapped())
        return net::ip::make_address_v4(net::ip::v4_mapped, a.to_v6());
    return a;
}

// A client over a connection limit gets this and the connection closes.
const std::string TurnedAway =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain; charset=utf-8\r\n"
    "Content-Length: " +
    std::to_string(std::string(UnavailableText).size()) + "\r\nConnection: close\r\n\r\n" + UnavailableText;

// Lets the server use as many descriptors as the system allows it; returns how many.
std::size_t descriptorLimit()
{
    rlimit r{};
    if (getrlimit(RLIMIT_NOFILE, &r) != 0)
        return 1024;
    if (r.rlim_cur < r.rlim_max) {
        r.rlim_cur = r.rlim_max;
        setrlimit(RLIMIT_NOFILE, &r);
        getrlimit(RLIMIT_NOFILE, &r);
    }
    return r.rlim_cur == RLIM_INFINITY ? MostConnections * 2 : std::size_t(r.rlim_cur);
}

// Every process on one store deals the same boards of the day.
std::string dailySecret(ScoreStore &store, const std::string &given)
{
    return given.empty() ? store.sharedSecret("daily", freshSecret()) : given;
}

} // namespace

int pageWorkers(int threads) { return std::max(4, threads / 2); }

// Besides the workers: the fetch cache's thread and the presence thread.
int storeConnections(int threads) { return std::max(1, threads) + pageWorkers(threads) + 2; }

class ScoreHttpServer::Engine final : public HttpRoutes {
public:
    Engine(ScoreStore &store, HttpSettings settings)
        : store_(store), settings_(std::move(settings)), daily_(dailySecret(store, settings_.dailySecret)),
          cache_(store), presence_(store, &now),
          sends_(std::size_t(std::max(1, settings_.threads)), MaxQueuedStoreCalls),
          pages_(std::size_t(pageWorkers(settings_.threads)), MaxQueuedStoreCalls),
          hub_(*this, metrics_, connectionCap(), settings_.trustedProxy), contexts_(ioContexts()),
          listeners_(listenersOn(contexts_))
    {
        for (const auto &c : contexts_)
            running_.push_back(net::make_work_guard(*c));
        for (const std::string &a : settings_.metricsFrom)
            metricsFrom_.push_back(plainAddress(net::ip::make_address(a)));
    }

    int bind();
    void run();
    void stop();

    void handle(const HttpRequest &req, const std::string &peer,
                std::function<void(HttpReply)> done) override;
    HttpReply refusal(int code, const std::string &method, const std::string &acceptLanguage) override;

private:
    // One context per io thread, each with its own epoll: a connection stays on one thread,
    // and the threads do not wake each other.
    static std::vector<std::unique_ptr<net::io_context>> ioContexts()
    {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        std::vector<std::unique_ptr<net::io_context>> contexts;
        for (unsigned i = 0; i < std::clamp(cores / 2, 1u, 8u); ++i)
            contexts.push_back(std::make_unique<net::io_context>(1));
        return contexts;
    }

    static std::size_t connectionCap()
    {
        const std::size_t fds = descriptorLimit();
        return std::min(MostConnections, fds > 256 ? fds - 128 : fds / 2);
    }

    // Each io thread accepts from a listening socket of its own, so a new connection starts on
    // the thread that will serve it.
    struct Listener {
        explicit Listener(net::io_context &c) : acceptor(c), retry(c) {}
        tcp::acceptor acceptor;
        net::steady_timer retry; // after running out of descriptors
    };
    static std::vector<std::unique_ptr<Listener>>
    listenersOn(const std::vector<std::unique_ptr<net::io_context>> &c)
    {
        std::vector<std::unique_ptr<Listener>> listeners;
        for (const auto &context : c)
            listeners.push_back(std::make_unique<Listener>(*context));
        return listeners;
    }
    void accept(Listener &l);
    void turnAway(tcp::socket &s);
    // Runs work on a worker of pool, which the io threads never wait for.
    void onStore(BoundedPool &pool, const char *route, std::function<void(HttpReply &)> work,
                 std::function<void(HttpReply)> done);
    void fetch(const RequestTarget &t, const std::string &peer, const std::string &forwardedFor,
               std::function<void(HttpReply)> done);
    void send(const HttpRequest &req, const std::string &peer, std::function<void(HttpReply)> done);
    void topList(const HttpRequest &req, const RequestTarget &t, std::function<void(HttpReply)> done);
    void photo(const RequestTarget &t, std::function<void(HttpReply)> done);
    void replay(const RequestTarget &t, std::function<void(HttpReply)> done);
    HttpReply dailySeed(const RequestTarget &t);
    HttpReply staticFile(const std::string &name);
    HttpReply metrics(const std::string &peer);
    std::string clientAddress(const std::string &peer, const std::string &forwardedFor) const;

    ScoreStore &store_;
    HttpSettings settings_;
    DailyBoard daily_;
    FetchCache cache_;
    OnlinePresence presence_;
    HttpMetrics metrics_;
    BoundedPool sends_;
    BoundedPool pages_;
    ConnectionHub hub_; // outlives the io context, whose handlers hold the connections
    std::vector<std::unique_ptr<net::io_context>> contexts_;
    std::vector<net::executor_work_guard<net::io_context::executor_type>> running_; // until stop()
    std::vector<std::unique_ptr<Listener>> listeners_;                              // one per context
    std::vector<net::ip::address> metricsFrom_;
};

std::string ScoreHttpServer::Engine::clientAddress(const std::string &peer,
                                                   const std::string &forwardedFor) const
{
    if (settings_.trustedProxy.empty() || peer != settings_.trustedProxy || forwardedFor.empty())
        return peer;
    // The proxy appends the address it saw; anything before that the client may have written.
    std::string last =
        forwardedFor.substr(forwardedFor.rfind(',') == std::string::npos ? 0 : forwardedFor.rfind(',') + 1);
    while (!last.empty() && last.front() == ' ')
        last.erase(0, 1);
    while (!last.empty() && last.back() == ' ')
        last.pop_back();
    return last.empty() || last.size() > 64 ? peer : last;
}

void ScoreHttpServer::Engine::onStore(BoundedPool &pool, const char *route,
                                      std::function<void(HttpReply &)> work,
                                      std::function<void(HttpReply)> done)
{
    const bool queued = pool.tryEnqueue([this, route, work = std::move(work), done] {
        const auto start = std::chrono::steady_clock::now();
        HttpReply reply;
        try {
            work(reply);
        } catch (const std::exception &e) {
            logStoreError(e.what());
            reply = unavailable(route);
        }
        reply.route = route;
        metrics_.storeCall(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        done(std::move(reply));
    });
    if (!queued)
        done(unavailable(route));
}

HttpReply ScoreHttpServer::Engine::refusal(int code, const std::string &method,
                                           const std::string &acceptLanguage)
{
    HttpReply r = status(code, "other");
    // The game shows the text of a send it could not make, so the over-limit answer says why.
    if (code == 413 && method == "POST") {
        r.status = 200;
        r.route = "send";
        r.body = Bom + tooLargeReply(languageFor(acceptLanguage));
        metrics_.send("too_large");
    } else {
        r.body = std::to_string(code) + "\n";
    }
    return r;
}

void ScoreHttpServer::Engine::handle(const HttpRequest &req, const std::string &peer,
                                     std::function<void(HttpReply)> done)
{
    const RequestTarget t(std::string_view(req.target().data(), req.target().size()));
    const std::string &path = t.path();
    const bool get = req.method() == http::verb::get || req.method() == http::verb::head;
    const bool post = req.method() == http::verb::post;
    auto finish = [done = std::move(done)](HttpReply r) {
        if (r.status >= 400 && r.body.empty())
            r.body = std::to_string(r.status) + "\n";
        done(std::move(r));
    };

    static const std::string StaticPrefix = "/Score/static/";
    if (get && path == "/healthz") {
        onStore(
            pages_, "healthz",
            [this](HttpReply &r) {
                store_.check();
                r.body = "ok\n";
            },
            finish);
    } else if (get && path == "/Score/getScorePomble.php") {
        fetch(t, peer, std::string(req["X-Forwarded-For"]), finish);
    } else if (post && path == "/Score/setScorePomble.php") {
        send(req, peer, finish);
    } else if (get && path == "/Score/toplistPomble.php") {
        topList(req, t, finish);
    } else if (get && path == "/Score/photo.php") {
        photo(t, finish);
    } else if (get && path == "/Score/dailyPomble.php") {
        finish(dailySeed(t));
    } else if (get && path == "/Score/replayPomble.php") {
        replay(t, finish);
    } else if (get && path.rfind(StaticPrefix, 0) == 0 && isStaticName(path.substr(StaticPrefix.size()))) {
        finish(staticFile(path.substr(StaticPrefix.size())));
    } else if (get && path == "/metrics") {
        finish(metrics(peer));
    } else {
        finish(status(404, "other"));
    }
}

void ScoreHttpServer::Engine::fetch(const RequestTarget &t, const std::string &peer,
                                    const std::string &forwardedFor, std::function<void(HttpReply)> done)
{
    const int level = levelParam(t);
    if (level < 0) {
        HttpReply r = status(400, "fetch");
        r.body = "level must be 0, 1 or 2\n";
        return done(std::move(r));
    }
    const std::string computer = t.value("m");
    presence_.note(computer, clientAddress(peer, forwardedFor));
    const auto answer = [](HttpReply &r, std::shared_ptr<const std::string> lines, std::int64_t online) {
        r.headers.emplace_back("Cache-Control", "no-store");
        // The reply is the level's lines followed by the count: the lines go out as they are
        // kept, without a copy per request.
        r.shared = std::move(lines);
        r.body = fetchReply(std::string(), online);
    };
    // Answered here from what is kept; only a level's very first list is built by a worker.
    if (auto lines = cache_.built(level)) {
        HttpReply r = status(200, "fetch");
        answer(r, std::move(lines), presence_.shown(computer));
        return done(std::move(r));
    }
    onStore(
        pages_, "fetch",
        [this, level, computer, answer](HttpReply &r) {
            answer(r, cache_.lines(level), presence_.shown(computer));
        },
        std::move(done));
}

void ScoreHttpServer::Engine::send(const HttpRequest &req, const std::string &peer,
                                   std::function<void(HttpReply)> done)
{
    onStore(
        sends_, "send",
        [this, body = req.body(), contentType = std::string(req[http::field::content_type]),
         language = languageFor(std::string(req[http::field::accept_language])),
         client = clientAddress(peer, std::string(req["X-Forwarded-For"]))](HttpReply &r) {
            const SendOutcome outcome =
                handleSend(store_, body, contentType, client, now(), settings_.sendsPerMinute, language,
                           ProofRules{settings_.provenOnly, &daily_});
            if (!outcome.storeError.empty())
                logStoreError(outcome.storeError);
            metrics_.send(outcome.stored ? "accepted" : outcome.refusal.c_str());
            r.headers.emplace_back("Cache-Control", "no-store");
            r.body = Bom + outcome.reply;
        },
        std::move(done));
}

// What a browser asks for: the top-list page, the players' photos, the page's own files.
void ScoreHttpServer::Engine::topList(const HttpRequest &req, const RequestTarget &t,
                                      std::function<void(HttpReply)> done)
{
    const TopListQuery q = topListQuery(t.value("country"), t.value("level"), t.value("filter"),
                                        t.has("filter"), t.value("proven"));
    onStore(
        pages_, "toplist",
        [this, q, acceptLanguage = std::string(req[http::field::accept_language])](HttpReply &r) {
            const PageLanguage language = pageLanguage(acceptLanguage);
            const std::int64_t today = dayOf(now());
            const DailyRows daily{dayText(today), store_.dailyTop(q.level, today, TopListRows)};
            r.body =
                topListPage(q, store_.top(q.level, TopListRows, q.shown, q.provenOnly), language, &daily);
            r.contentType = "text/html; charset=utf-8";
            r.headers = {{"Vary", "Accept-Language"},
                         {"Content-Security-Policy", TopListSecurityPolicy},
                         {"X-Content-Type-Options", "nosniff"},
                         {"Referrer-Policy", "no-referrer"},
                         {"Cache-Control", "no-cache"}};
        },
        std::move(done));
}

void ScoreHttpServer::Engine::photo(const RequestTarget &t, std::function<void(HttpReply)> done)
{
    const std::int64_t entry = entryNumber(t.value("id"));
    if (entry < 0)
        return done(status(404, "photo"));
    onStore(
        pages_, "photo",
        [this, entry](HttpReply &r) {
            const auto jpeg = store_.photo(entry);
            if (!jpeg) {
                r.status = 404;
                return;
            }
            r.contentType = "image/jpeg";
            r.headers = {{"Cache-Control", "public, max-age=300"}, {"X-Content-Type-Options", "nosniff"}};
            r.body = *jpeg;
        },
        std::move(done));
}

// id=1234 (or 1234P, as the fetch writes it) for the all-time list, id=d56 for a daily one.
void ScoreHttpServer::Engine::replay(const RequestTarget &t, std::function<void(HttpReply)> done)
{
    std::string id = t.value("id");
    const bool daily = !id.empty() && id.front() == 'd';
    if (daily)
        id.erase(0, 1);
    if (!id.empty() && id.back() == ProvenMark)
        id.pop_back();
    const std::int64_t entry = entryNumber(id);
    if (entry < 0)
        return done(status(404, "replay"));
    onStore(
        pages_, "replay",
        [this, entry, daily](HttpReply &r) {
            const auto stored = store_.proofOf(entry, daily);
            // A game on a board of the day that still takes scores stays hidden: its presses
            // would be anyone's best game on that board.
            const auto proof = stored ? ParseProofText(stored->proof) : std::nullopt;
            if (proof && daily_.dayOfSeed(proof->seed, stored->level, now()) >= 0) {
                r.status = 403;
                r.body = "the board of the day of this game still takes scores\n";
                return;
            }
            const auto json = stored ? replayJson(*stored) : std::nullopt;
            if (!json) {
                r.status = 404;
                return;
            }
            r.contentType = "application/json";
            r.headers = {{"Cache-Control", "public, max-age=300"}, {"X-Content-Type-Options", "nosniff"}};
            r.body = *json;
        },
        std::move(done));
}

HttpReply ScoreHttpServer::Engine::dailySeed(const RequestTarget &t)
{
    const int level = levelParam(t);
    if (level < 0) {
        HttpReply r = status(400, "daily");
        r.body = "level must be 0, 1 or 2\n";
        return r;
    }
    HttpReply r = status(200, "daily");
    r.headers.emplace_back("Cache-Control", "no-store");
    r.body = daily_.reply(level, now());
    return r;
}

HttpReply ScoreHttpServer::Engine::staticFile(const std::string &name)
{
    const EmbeddedFile *file = name.rfind("countries", 0) == 0 ? nullptr : findEmbedded(name);
    if (!file)
        return status(404, "static");
    HttpReply r = status(200, "static");
    r.contentType = mimeType(name);
    r.headers = {{"Cache-Control", "public, max-age=86400"}, {"X-Content-Type-Options", "nosniff"}};
    r.body = std::string(file->bytes());
    return r;
}

HttpReply ScoreHttpServer::Engine::metrics(const std::string &peer)
{
    error_code ec;
    const net::ip::address from = net::ip::make_address(peer, ec);
    if (ec || std::find(metricsFrom_.begin(), metricsFrom_.end(), from) == metricsFrom_.end())
        return status(404, "other");
    HttpReply r = status(200, "metrics");
    r.contentType = "text/plain; version=0.0.4; charset=utf-8";
    r.headers.emplace_back("Cache-Control", "no-store");
    r.body = metrics_.text(cache_.rebuilds(), presence_.dropped());
    return r;
}

int ScoreHttpServer::Engine::bind()
{
    error_code ec;
    tcp::resolver resolver(*contexts_.front());
    const auto found = resolver.resolve(settings_.host, std::to_string(settings_.port),
                                        tcp::resolver::passive | tcp::resolver::numeric_service, ec);
    if (ec || found.empty())
        return -1;
    tcp::endpoint where = found.begin()->endpoint();
    // A plain bind first, so a port that another process holds (a second server included) is
    // refused as it always was; it also picks the free port for port 0.
    {
        tcp::acceptor probe(*contexts_.front());
        probe.open(where.protocol(), ec);
        if (!ec)
            probe.set_option(tcp::acceptor::reuse_address(true), ec);
        if (!ec)
            probe.bind(where, ec);
        if (!ec)
            where.port(probe.local_endpoint(ec).port());
        if (ec)
            return -1;
    }
    // A listening socket per io thread on the one port: the kernel deals the new connections out
    // among them. Threads accepting from one shared socket would queue on its lock.
    using ReusePort = net::detail::socket_option::boolean<SOL_SOCKET, SO_REUSEPORT>;
    for (const auto &l : listeners_) {
        tcp::acceptor &a = l->acceptor;
        a.open(where.protocol(), ec);
        if (!ec)
            a.set_option(tcp::acceptor::reuse_address(true), ec);
        if (!ec)
            a.set_option(ReusePort(true), ec);
        if (!ec)
            a.bind(where, ec);
        // A burst of new connections, one per request as the game makes them, must not see
        // SYNs dropped and retried a second later.
        if (!ec)
            a.listen(SOMAXCONN, ec);
        if (ec)
            return -1;
    }
    return int(where.port());
}

void ScoreHttpServer::Engine::turnAway(tcp::socket &s)
{
    metrics_.connectionRefused();
    ::send(s.native_handle(), TurnedAway.data(), TurnedAway.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    error_code ignored;
    s.shutdown(tcp::socket::shutdown_both, ignored);
    s.close(ignored);
}

void ScoreHttpServer::Engine::accept(Listener &l)
{
    l.acceptor.async_accept([this, &l](error_code ec, tcp::socket s) {
        if (!l.acceptor.is_open())
            return;
        if (ec == net::error::no_descriptors || ec == net::error::no_buffer_space ||
            ec == net::error::no_memory) {
            // Out of descriptors: wait for some to be freed rather than spin.
            l.retry.expires_after(std::chrono::milliseconds(50));
            l.retry.async_wait([this, &l](error_code e) {
                if (!e)
                    accept(l);
            });
            return;
        }
        if (!ec) {
            const tcp::endpoint peer = s.remote_endpoint(ec);
            const std::string address = ec ? std::string() : plainAddress(peer.address()).to_string();
            if (!ec && hub_.admit(address))
                std::make_shared<HttpConnection>(std::move(s), address, hub_)->start();
            else if (!ec)
                turnAway(s);
        }
        accept(l);
    });
}

void ScoreHttpServer::Engine::run()
{
    for (const auto &l : listeners_)
        accept(*l);
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < contexts_.size(); ++i)
        threads.emplace_back([c = contexts_[i].get()] { c->run(); });
    contexts_.front()->run();
    for (std::thread &t : threads)
        t.join();
    sends_.shutdown();
    pages_.shutdown();
}

void ScoreHttpServer::Engine::stop()
{
    for (const auto &l : listeners_) {
        net::post(l->acceptor.get_executor(), [l = l.get()] {
            error_code ignored;
            l->acceptor.close(ignored);
            l->retry.cancel();
        });
    }
    net::post(*contexts_.front(), [this] {
        hub_.stop();
        running_.clear(); // each thread ends once its connections have closed
    });
}

ScoreHttpServer::ScoreHttpServer(ScoreStore &store, HttpSettings settings)
    : engine_(std::make_unique<Engine>(store, std::move(settings)))
{
}

ScoreHttpServer::~ScoreHttpServer() = default;

int ScoreHttpServer::bind() { return engine_->bind(); }

void ScoreHttpServer::run() { engine_->run(); }

void ScoreHttpServer::stop() { engine_->stop(); }

} // namespace pomble::server

#include "ScoreHttpServer.h"

#include "AccessLog.h"
#include "BoundedPool.h"
#include "EmbeddedFiles.h"
#include "SendScores.h"
#include "Text.h"
#include "TopListPage.h"

#include <httplib.h>

#include <ctime>
#include <exception>

namespace pomble::server {

namespace {

// The game reads a reply without a byte-order mark as Windows-1250.
const std::string Bom = "\xEF\xBB\xBF";
const char *const PlainText = "text/plain; charset=utf-8";
constexpr std::size_t MaxQueuedConnections = 256;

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

void unavailable(httplib::Response &res, const std::exception &e)
{
    writeLogLine(std::string("PombleScoreServer: store error: ") + e.what() + "\n");
    res.status = 503;
    res.set_content("Serwer wyników chwilowo nie działa.\n", PlainText);
}

// Level index "0", "1" or "2"; -1 otherwise.
int levelParam(const httplib::Request &req)
{
    const std::string v = req.get_param_value("level");
    return v.size() == 1 && v[0] >= '0' && v[0] <= '2' ? v[0] - '0' : -1;
}

} // namespace

ScoreHttpServer::ScoreHttpServer(ScoreStore &store, HttpSettings settings)
    : store_(store), settings_(std::move(settings)), cache_(store), http_(std::make_unique<httplib::Server>())
{
    const std::size_t threads = std::size_t(settings_.threads < 1 ? 1 : settings_.threads);
    http_->new_task_queue = [threads] { return new BoundedPool(threads, MaxQueuedConnections); };
    http_->set_payload_max_length(MaxSendBodyBytes);
    http_->set_read_timeout(10, 0);
    http_->set_write_timeout(10, 0);
    http_->set_keep_alive_max_count(20);
    http_->set_socket_options([this](socket_t sock) {
        const int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listenSocket_ = sock;
    });
    routes();
}

ScoreHttpServer::~ScoreHttpServer() = default;

std::string ScoreHttpServer::clientAddress(const std::string &peer, const std::string &forwardedFor) const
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

void ScoreHttpServer::routes()
{
    httplib::Server &s = *http_;

    s.set_logger([](const httplib::Request &req, const httplib::Response &res) {
        writeLogLine(accessLogLine(req.remote_addr, now(), req.method, req.target, req.version, res.status,
                                   res.body.size()));
    });

    // cpp-httplib reads past a body over the limit (so the client can read the reply rather
    // than meet a reset connection) and answers 413: give the game a text it shows instead.
    s.set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request &req, httplib::Response &res) {
            if (res.status == 413 && req.method == "POST") {
                res.status = 200;
                res.set_content(Bom + tooLargeReply(languageFor(req.get_header_value("Accept-Language"))),
                                PlainText);
            } else if (res.body.empty()) {
                res.set_content(std::to_string(res.status) + "\n", PlainText);
            }
            return httplib::Server::HandlerResponse::Handled;
        }));
    routeScores();
    routePages();
}

// The game's requests: health, the score list, the send.
void ScoreHttpServer::routeScores()
{
    httplib::Server &s = *http_;

    s.Get("/healthz", [this](const httplib::Request &, httplib::Response &res) {
        try {
            store_.check();
            res.set_content("ok\n", PlainText);
        } catch (const std::exception &e) {
            unavailable(res, e);
        }
    });

    s.Get("/Score/getScorePomble.php", [this](const httplib::Request &req, httplib::Response &res) {
        const int level = levelParam(req);
        if (level < 0) {
            res.status = 400;
            res.set_content("level must be 0, 1 or 2\n", PlainText);
            return;
        }
        try {
            const std::string client =
                clientAddress(req.remote_addr, req.get_header_value("X-Forwarded-For"));
            const std::int64_t online = store_.noteFetch(req.get_param_value("m"), client, now());
            res.set_header("Cache-Control", "no-store");
            res.set_content(fetchReply(*cache_.lines(level), online), PlainText);
        } catch (const std::exception &e) {
            unavailable(res, e);
        }
    });

    s.Post("/Score/setScorePomble.php", [this](const httplib::Request &req, httplib::Response &res) {
        try {
            const std::string client =
                clientAddress(req.remote_addr, req.get_header_value("X-Forwarded-For"));
            const SendOutcome outcome =
                handleSend(store_, req.body, req.get_header_value("Content-Type"), client, now(),
                           settings_.sendsPerMinute, languageFor(req.get_header_value("Accept-Language")));
            if (!outcome.storeError.empty())
                writeLogLine("PombleScoreServer: store error: " + outcome.storeError + "\n");
            res.set_header("Cache-Control", "no-store");
            res.set_content(Bom + outcome.reply, PlainText);
        } catch (const std::exception &e) {
            unavailable(res, e);
        }
    });
}

// What a browser asks for: the top-list page, the players' photos, the page's own files.
void ScoreHttpServer::routePages()
{
    httplib::Server &s = *http_;

    s.Get("/Score/toplistPomble.php", [this](const httplib::Request &req, httplib::Response &res) {
        const TopListQuery q = topListQuery(req.get_param_value("country"), req.get_param_value("level"),
                                            req.get_param_value("filter"), req.has_param("filter"));
        try {
            const PageLanguage language = pageLanguage(req.get_header_value("Accept-Language"));
            const std::string page = topListPage(q, store_.top(q.level, TopListRows, q.shown), language);
            res.set_header("Vary", "Accept-Language");
            res.set_header("Content-Security-Policy", TopListSecurityPolicy);
            res.set_header("X-Content-Type-Options", "nosniff");
            res.set_header("Referrer-Policy", "no-referrer");
            res.set_header("Cache-Control", "no-cache");
            res.set_content(page, "text/html; charset=utf-8");
        } catch (const std::exception &e) {
            unavailable(res, e);
        }
    });

    s.Get("/Score/photo.php", [this](const httplib::Request &req, httplib::Response &res) {
        const std::string id = req.get_param_value("id");
        if (!isDigits(id) || id.size() > 18) {
            res.status = 404;
            return;
        }
        try {
            const auto jpeg = store_.photo(std::stoll(id));
            if (!jpeg) {
                res.status = 404;
                return;
            }
            res.set_header("Cache-Control", "public, max-age=300");
            res.set_header("X-Content-Type-Options", "nosniff");
            res.set_content(*jpeg, "image/jpeg");
        } catch (const std::exception &e) {
            unavailable(res, e);
        }
    });

    // Page files come from the program itself: a request names an entry, never a path.
    s.Get(R"(/Score/static/([a-zA-Z0-9_./-]{1,64}))",
          [](const httplib::Request &req, httplib::Response &res) {
              const std::string name = req.matches[1];
              const EmbeddedFile *file = name.rfind("countries", 0) == 0 ? nullptr : findEmbedded(name);
              if (!file) {
                  res.status = 404;
                  return;
              }
              res.set_header("Cache-Control", "public, max-age=86400");
              res.set_header("X-Content-Type-Options", "nosniff");
              res.set_content(std::string(file->bytes()), mimeType(name));
          });
}

int ScoreHttpServer::bind()
{
    const int port = settings_.port == 0
                         ? http_->bind_to_any_port(settings_.host)
                         : (http_->bind_to_port(settings_.host, settings_.port) ? settings_.port : -1);
    // cpp-httplib listens with a backlog of five: a burst of new connections, one per request
    // as the game makes them, would see SYNs dropped and retried a second later.
    if (port >= 0 && listenSocket_ >= 0)
        ::listen(listenSocket_, SOMAXCONN);
    return port;
}

void ScoreHttpServer::run() { http_->listen_after_bind(); }

void ScoreHttpServer::stop() { http_->stop(); }

} // namespace pomble::server

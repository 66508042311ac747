#include "HttpClient.h"

#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include "CurlLibrary.h"

#include <map>

namespace pomble {

namespace {

const char *const UserAgent = "Mozilla/4.0 (compatible; ICS)";
const char *const AcceptHeader = "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*";
const char *const FormContentType = "Content-Type: application/x-www-form-urlencoded";

struct Received {
    QByteArray body;
    bool tooLarge = false;
    bool headersEnded = false; // of the latest response
};

// curl takes a connection closed inside the headers as a complete, empty reply.
size_t noteHeader(char *data, size_t size, size_t count, void *user)
{
    auto *received = static_cast<Received *>(user);
    const size_t n = size * count;
    const QByteArrayView line(data, qsizetype(n));
    if (line.startsWith("HTTP/"))
        received->headersEnded = false;
    else if (line == "\r\n" || line == "\n")
        received->headersEnded = true;
    return n;
}

size_t appendBody(char *data, size_t size, size_t count, void *user)
{
    auto *received = static_cast<Received *>(user);
    const size_t n = size * count;
    if (received->body.size() + qsizetype(n) > HttpClient::MaxReplyBytes) {
        received->tooLarge = true;
        return 0; // anything but n aborts the transfer
    }
    received->body.append(data, qsizetype(n));
    return n;
}

struct EasyFree {
    void operator()(CURL *c) const { curlLibrary()->easy_cleanup(c); }
};
struct SlistFree {
    void operator()(curl_slist *l) const { curlLibrary()->slist_free_all(l); }
};

// One transfer; curl keeps pointers into it (URL, body, buffers) until it is removed.
struct Transfer {
    std::unique_ptr<CURL, EasyFree> easy;
    std::unique_ptr<curl_slist, SlistFree> headers;
    QByteArray url;
    QByteArray formBody;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    Received received;
    HttpClient::Finished finished;
};

HttpResult failure(const QString &error)
{
    HttpResult result;
    result.error = error;
    return result;
}

HttpResult resultOf(Transfer &t, CURLcode code)
{
    HttpResult result;
    long status = 0;
    curlLibrary()->easy_getinfo(t.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    result.status = status;
    if (t.received.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = QStringLiteral("Reply larger than 1 MiB");
        t.received.body.clear();
    } else if (code != CURLE_OK) {
        result.error = t.errorBuffer[0] ? QString::fromLocal8Bit(t.errorBuffer)
                                        : QString::fromUtf8(curlLibrary()->easy_strerror(code));
    } else if (!t.received.headersEnded) {
        result.error = QStringLiteral("Connection closed inside the reply headers");
    } else if (status >= 400 && status != 401 && status != 407) {
        result.error = QStringLiteral("HTTP status %1").arg(status);
    } else {
        result.ok = true;
    }
    result.body = std::move(t.received.body);
    return result;
}

} // namespace

struct HttpClient::Engine {
    struct Watch {
        QSocketNotifier *read = nullptr;
        QSocketNotifier *write = nullptr;
    };

    QObject context; // parent of the notifiers; queued deliveries die with it
    QTimer timer;
    CURLM *multi = nullptr;
    std::map<RequestId, std::unique_ptr<Transfer>> running;
    std::map<RequestId, std::pair<Finished, HttpResult>> ended; // waiting for their callback
    std::map<curl_socket_t, Watch> sockets;
    RequestId nextId = 1;

    Engine()
    {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &context, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
    }

    ~Engine()
    {
        for (auto &[id, t] : running)
            curlLibrary()->multi_remove_handle(multi, t->easy.get());
        running.clear();
        if (multi)
            curlLibrary()->multi_cleanup(multi);
        for (auto &[fd, watch] : sockets) {
            delete watch.read;
            delete watch.write;
        }
    }

    bool ready()
    {
        if (multi)
            return true;
        if (!curlLibrary())
            return false;
        multi = curlLibrary()->multi_init();
        if (!multi)
            return false;
        curlLibrary()->multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, &Engine::onSocket);
        curlLibrary()->multi_setopt(multi, CURLMOPT_SOCKETDATA, this);
        curlLibrary()->multi_setopt(multi, CURLMOPT_TIMERFUNCTION, &Engine::onTimer);
        curlLibrary()->multi_setopt(multi, CURLMOPT_TIMERDATA, this);
        return true;
    }

    // curl asks to watch a socket (or to stop); the notifiers call back into act().
    static int onSocket(CURL *, curl_socket_t fd, int what, void *user, void *)
    {
        auto *engine = static_cast<Engine *>(user);
        Watch &watch = engine->sockets[fd];
        if (what == CURL_POLL_REMOVE) {
            // This may run inside a notifier's own signal: disable now, delete later.
            for (QSocketNotifier *n : {watch.read, watch.write}) {
                if (n) {
                    n->setEnabled(false);
                    n->deleteLater();
                }
            }
            engine->sockets.erase(fd);
            return 0;
        }
        const auto ensure = [engine, fd](QSocketNotifier *&n, QSocketNotifier::Type type, int mask) {
            if (!n) {
                n = new QSocketNotifier(qintptr(fd), type, &engine->context);
                QObject::connect(n, &QSocketNotifier::activated, &engine->context,
                                 [engine, fd, mask] { engine->act(fd, mask); });
            }
        };
        const bool in = what == CURL_POLL_IN || what == CURL_POLL_INOUT;
        const bool out = what == CURL_POLL_OUT || what == CURL_POLL_INOUT;
        if (in)
            ensure(watch.read, QSocketNotifier::Read, CURL_CSELECT_IN);
        if (out)
            ensure(watch.write, QSocketNotifier::Write, CURL_CSELECT_OUT);
        if (watch.read)
            watch.read->setEnabled(in);
        if (watch.write)
            watch.write->setEnabled(out);
        return 0;
    }

    // curl must not be called from inside its own callback: the timer defers it.
    static int onTimer(CURLM *, long timeoutMs, void *user)
    {
        auto *engine = static_cast<Engine *>(user);
        if (timeoutMs < 0)
            engine->timer.stop();
        else
            engine->timer.start(int(qMin<long>(timeoutMs, 24L * 3600 * 1000)));
        return 0;
    }

    void act(curl_socket_t fd, int mask)
    {
        int stillRunning = 0;
        curlLibrary()->multi_socket_action(multi, fd, mask, &stillRunning);
        int left = 0;
        while (CURLMsg *msg = curlLibrary()->multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE)
                continue;
            for (auto it = running.begin(); it != running.end(); ++it) {
                if (it->second->easy.get() != msg->easy_handle)
                    continue;
                const CURLcode code = msg->data.result;
                const RequestId id = it->first;
                std::unique_ptr<Transfer> t = std::move(it->second);
                running.erase(it);
                curlLibrary()->multi_remove_handle(multi, t->easy.get());
                endLater(id, std::move(t->finished), resultOf(*t, code));
                break;
            }
        }
    }

    void endLater(RequestId id, Finished finished, HttpResult result)
    {
        ended[id] = {std::move(finished), std::move(result)};
        QMetaObject::invokeMethod(
            &context, [this, id] { deliver(id); }, Qt::QueuedConnection);
    }

    void deliver(RequestId id)
    {
        const auto it = ended.find(id);
        if (it == ended.end())
            return; // cancelled meanwhile
        auto [finished, result] = std::move(it->second);
        ended.erase(it);
        // The callback may start or cancel requests; nothing of this engine is touched after it.
        if (finished)
            finished(result);
    }
};

HttpClient::HttpClient() : engine_(std::make_unique<Engine>()) {}

HttpClient::~HttpClient() = default;

HttpClient::RequestId HttpClient::get(const QString &url, Finished finished)
{
    return start(url, nullptr, std::move(finished));
}

HttpClient::RequestId HttpClient::post(const QString &url, const QByteArray &formBody, Finished finished)
{
    return start(url, &formBody, std::move(finished));
}

HttpClient::RequestId HttpClient::start(const QString &url, const QByteArray *formBody, Finished finished)
{
    Engine &e = *engine_;
    const RequestId id = e.nextId++;
    if (!e.ready()) {
        e.endLater(
            id, std::move(finished),
            failure(QCoreApplication::translate("HttpClient", "Biblioteka libcurl nie jest dostępna")));
        return id;
    }
    auto t = std::make_unique<Transfer>();
    t->easy.reset(curlLibrary()->easy_init());
    if (!t->easy) {
        e.endLater(id, std::move(finished), failure(QStringLiteral("Cannot start an HTTP request")));
        return id;
    }
    t->url = url.toUtf8();
    t->finished = std::move(finished);
    curl_slist *rawHeaders = curlLibrary()->slist_append(nullptr, AcceptHeader);
    if (formBody)
        rawHeaders = curlLibrary()->slist_append(rawHeaders, FormContentType);
    if (!acceptLanguage_.isEmpty())
        rawHeaders =
            curlLibrary()->slist_append(rawHeaders, ("Accept-Language: " + acceptLanguage_).constData());
    t->headers.reset(rawHeaders);

    CURL *h = t->easy.get();
    const CurlLibrary &c = *curlLibrary();
    c.easy_setopt(h, CURLOPT_URL, t->url.constData());
    c.easy_setopt(h, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_0));
    c.easy_setopt(h, CURLOPT_USERAGENT, UserAgent);
    c.easy_setopt(h, CURLOPT_HTTPHEADER, t->headers.get());
    c.easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    c.easy_setopt(h, CURLOPT_MAXREDIRS, MaxRedirects);
#if LIBCURL_VERSION_NUM >= 0x075500
    c.easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    c.easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    c.easy_setopt(h, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    c.easy_setopt(h, CURLOPT_REDIR_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    // An empty proxy plus "*" keeps http_proxy and friends from the environment out.
    c.easy_setopt(h, CURLOPT_PROXY, "");
    c.easy_setopt(h, CURLOPT_NOPROXY, "*");
    c.easy_setopt(h, CURLOPT_NETRC, long(CURL_NETRC_IGNORED));
    c.easy_setopt(h, CURLOPT_TIMEOUT_MS, long(timeoutMs_));
    c.easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(timeoutMs_));
    c.easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(MaxReplyBytes));
    c.easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    c.easy_setopt(h, CURLOPT_ERRORBUFFER, t->errorBuffer);
    c.easy_setopt(h, CURLOPT_WRITEFUNCTION, appendBody);
    c.easy_setopt(h, CURLOPT_WRITEDATA, &t->received);
    c.easy_setopt(h, CURLOPT_HEADERFUNCTION, noteHeader);
    c.easy_setopt(h, CURLOPT_HEADERDATA, &t->received);
    if (formBody) {
        t->formBody = *formBody;
        c.easy_setopt(h, CURLOPT_POST, 1L);
        c.easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(t->formBody.size()));
        c.easy_setopt(h, CURLOPT_POSTFIELDS, t->formBody.constData());
    } else {
        c.easy_setopt(h, CURLOPT_HTTPGET, 1L);
    }

    const CURLMcode mc = c.multi_add_handle(e.multi, h);
    if (mc != CURLM_OK) {
        e.endLater(id, std::move(t->finished), failure(QString::fromUtf8(c.multi_strerror(mc))));
        return id;
    }
    e.running.emplace(id, std::move(t));
    return id;
}

void HttpClient::cancel(RequestId id)
{
    Engine &e = *engine_;
    const auto it = e.running.find(id);
    if (it != e.running.end()) {
        curlLibrary()->multi_remove_handle(e.multi, it->second->easy.get());
        e.running.erase(it);
    }
    e.ended.erase(id);
}

void HttpClient::cancelAll()
{
    Engine &e = *engine_;
    for (auto &[id, t] : e.running)
        curlLibrary()->multi_remove_handle(e.multi, t->easy.get());
    e.running.clear();
    e.ended.clear();
}

bool HttpClient::isRunning(RequestId id) const
{
    return engine_->running.count(id) || engine_->ended.count(id);
}

} // namespace pomble

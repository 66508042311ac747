#pragma once
// HTTP/1.0 GET and POST for the score server. A request returns at once; the transfer runs
// on the caller's event loop (socket notifiers and a timer, no nested loop and no thread) and
// its result arrives later through a callback.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace pomble {

struct HttpResult {
    bool ok = false;
    long status = 0; // last HTTP status seen, 0 when none arrived
    QByteArray body;
    QString error; // why it failed; empty on success
};

class HttpClient {
public:
    using RequestId = quint64;
    using Finished = std::function<void(const HttpResult &)>;

    static constexpr int DefaultTimeoutMs = 10000;
    static constexpr qsizetype MaxReplyBytes = 1024 * 1024;
    static constexpr long MaxRedirects = 5;

    HttpClient();
    // Running requests end without calling back.
    ~HttpClient();
    HttpClient(const HttpClient &) = delete;
    HttpClient &operator=(const HttpClient &) = delete;

    // `finished` runs once, from the event loop, never inside these calls; also a request
    // that cannot start reports its failure that way.
    RequestId get(const QString &url, Finished finished);
    RequestId post(const QString &url, const QByteArray &formBody, Finished finished);

    // Ends a request without calling back; an id that is not running is ignored.
    void cancel(RequestId id);
    void cancelAll();
    bool isRunning(RequestId id) const;

    // "Accept-Language: <language>" on requests started afterwards; empty sends none.
    void setAcceptLanguage(const QByteArray &language) { acceptLanguage_ = language; }

    // Whole request, connecting included; applies to requests started afterwards.
    void setTimeoutMs(int ms) { timeoutMs_ = ms; }
    int timeoutMs() const { return timeoutMs_; }

    struct Engine;

private:
    RequestId start(const QString &url, const QByteArray *formBody, Finished finished);

    std::unique_ptr<Engine> engine_;
    int timeoutMs_ = DefaultTimeoutMs;
    QByteArray acceptLanguage_;
};

} // namespace pomble

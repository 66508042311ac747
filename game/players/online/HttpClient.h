#pragma once
// Blocking HTTP/1.0 GET and POST for the score server. The caller waits, but the
// window's events keep being processed while the transfer runs on this thread.

#include <QByteArray>
#include <QString>

namespace pomble {

struct HttpResult {
    bool ok = false;
    long status = 0;   // last HTTP status seen, 0 when none arrived
    QByteArray body;
    QString error;     // why it failed; empty on success
};

class HttpClient {
public:
    static constexpr int DefaultTimeoutMs = 10000;
    static constexpr qsizetype MaxReplyBytes = 1024 * 1024;
    static constexpr long MaxRedirects = 5;

    HttpResult get(const QString &url);
    HttpResult post(const QString &url, const QByteArray &formBody);

    // Whole request, connecting included.
    void setTimeoutMs(int ms) { timeoutMs_ = ms; }
    int timeoutMs() const { return timeoutMs_; }

    // Ends every request running now as a failure; called when the program closes.
    // Requests started afterwards run normally unless the application is closing down.
    static void abandonAll();

private:
    HttpResult perform(const QString &url, const QByteArray *formBody);

    int timeoutMs_ = DefaultTimeoutMs;
};

} // namespace pomble

#include "HttpClient.h"

#include <QCoreApplication>

#include "CurlLibrary.h"

#include <atomic>
#include <memory>

namespace pomble {

namespace {

// abandonAll() bumps this; a running request that sees it change gives up.
std::atomic<unsigned> abandonGeneration{0};

// Short enough that the window stays responsive, long enough not to spin.
constexpr int PollMs = 5;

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
struct MultiFree {
    void operator()(CURLM *m) const { curlLibrary()->multi_cleanup(m); }
};
struct SlistFree {
    void operator()(curl_slist *l) const { curlLibrary()->slist_free_all(l); }
};

bool stopRequested(unsigned generationAtStart)
{
    return abandonGeneration.load() != generationAtStart || QCoreApplication::closingDown();
}

} // namespace

void HttpClient::abandonAll()
{
    ++abandonGeneration;
}

HttpResult HttpClient::get(const QString &url)
{
    return perform(url, nullptr);
}

HttpResult HttpClient::post(const QString &url, const QByteArray &formBody)
{
    return perform(url, &formBody);
}

HttpResult HttpClient::perform(const QString &url, const QByteArray *formBody)
{
    HttpResult result;
    const unsigned generation = abandonGeneration.load();
    if (QCoreApplication::closingDown()) {
        result.error = QStringLiteral("Request abandoned: the program is closing");
        return result;
    }

    if (!curlLibrary()) {
        result.error = QStringLiteral("Biblioteka libcurl nie jest dostępna");
        return result;
    }
    std::unique_ptr<CURL, EasyFree> easy(curlLibrary()->easy_init());
    std::unique_ptr<CURLM, MultiFree> multi(curlLibrary()->multi_init());
    if (!easy || !multi) {
        result.error = QStringLiteral("Cannot start an HTTP request");
        return result;
    }

    const QByteArray urlBytes = url.toUtf8();
    char errorBuffer[CURL_ERROR_SIZE] = {};
    Received received;

    curl_slist *rawHeaders = curlLibrary()->slist_append(nullptr, AcceptHeader);
    if (formBody)
        rawHeaders = curlLibrary()->slist_append(rawHeaders, FormContentType);
    std::unique_ptr<curl_slist, SlistFree> headers(rawHeaders);

    CURL *h = easy.get();
    curlLibrary()->easy_setopt(h, CURLOPT_URL, urlBytes.constData());
    curlLibrary()->easy_setopt(h, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_0));
    curlLibrary()->easy_setopt(h, CURLOPT_USERAGENT, UserAgent);
    curlLibrary()->easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curlLibrary()->easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curlLibrary()->easy_setopt(h, CURLOPT_MAXREDIRS, MaxRedirects);
#if LIBCURL_VERSION_NUM >= 0x075500
    curlLibrary()->easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curlLibrary()->easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curlLibrary()->easy_setopt(h, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    curlLibrary()->easy_setopt(h, CURLOPT_REDIR_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    // An empty proxy plus "*" keeps http_proxy and friends from the environment out.
    curlLibrary()->easy_setopt(h, CURLOPT_PROXY, "");
    curlLibrary()->easy_setopt(h, CURLOPT_NOPROXY, "*");
    curlLibrary()->easy_setopt(h, CURLOPT_NETRC, long(CURL_NETRC_IGNORED));
    curlLibrary()->easy_setopt(h, CURLOPT_TIMEOUT_MS, long(timeoutMs_));
    curlLibrary()->easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(timeoutMs_));
    curlLibrary()->easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(MaxReplyBytes));
    curlLibrary()->easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curlLibrary()->easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    curlLibrary()->easy_setopt(h, CURLOPT_WRITEFUNCTION, appendBody);
    curlLibrary()->easy_setopt(h, CURLOPT_WRITEDATA, &received);
    curlLibrary()->easy_setopt(h, CURLOPT_HEADERFUNCTION, noteHeader);
    curlLibrary()->easy_setopt(h, CURLOPT_HEADERDATA, &received);
    if (formBody) {
        curlLibrary()->easy_setopt(h, CURLOPT_POST, 1L);
        curlLibrary()->easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(formBody->size()));
        curlLibrary()->easy_setopt(h, CURLOPT_POSTFIELDS, formBody->constData());
    } else {
        curlLibrary()->easy_setopt(h, CURLOPT_HTTPGET, 1L);
    }

    curlLibrary()->multi_add_handle(multi.get(), h);

    bool finished = false;
    bool abandoned = false;
    CURLcode code = CURLE_OK;
    QString multiError;
    for (;;) {
        int running = 0;
        const CURLMcode mc = curlLibrary()->multi_perform(multi.get(), &running);
        if (mc != CURLM_OK) {
            multiError = QString::fromUtf8(curlLibrary()->multi_strerror(mc));
            break;
        }
        int left = 0;
        while (CURLMsg *msg = curlLibrary()->multi_info_read(multi.get(), &left)) {
            if (msg->msg == CURLMSG_DONE) {
                code = msg->data.result;
                finished = true;
            }
        }
        if (finished)
            break;
        curlLibrary()->multi_poll(multi.get(), nullptr, 0, PollMs, nullptr);
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        if (stopRequested(generation)) {
            abandoned = true;
            break;
        }
    }

    long status = 0;
    curlLibrary()->easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    curlLibrary()->multi_remove_handle(multi.get(), h);

    result.status = status;
    if (abandoned) {
        result.error = QStringLiteral("Request abandoned");
    } else if (!finished) {
        result.error = multiError.isEmpty() ? QStringLiteral("HTTP transfer stopped") : multiError;
    } else if (received.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = QStringLiteral("Reply larger than 1 MiB");
        received.body.clear();
    } else if (code != CURLE_OK) {
        result.error = errorBuffer[0] ? QString::fromLocal8Bit(errorBuffer)
                                      : QString::fromUtf8(curlLibrary()->easy_strerror(code));
    } else if (!received.headersEnded) {
        result.error = QStringLiteral("Connection closed inside the reply headers");
    } else if (status >= 400 && status != 401 && status != 407) {
        result.error = QStringLiteral("HTTP status %1").arg(status);
    } else {
        result.ok = true;
    }
    result.body = std::move(received.body);
    return result;
}

} // namespace pomble

#pragma once
// Runs the test's event loop (where the scripted server lives) until a request's callback
// has run, for tests that want a request's result and nothing else.

#include "HttpClient.h"

#include <QEventLoop>
#include <QTimer>

#include <optional>

// `start` gets the callback to hand to the request; a result that never comes gives T{}.
template <typename T, typename Start>
T awaitCallback(Start start, int limitMs = 30000)
{
    std::optional<T> result;
    QEventLoop loop;
    start([&](const T &r) {
        result = r;
        loop.quit();
    });
    if (!result) {
        QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return result.value_or(T{});
}

inline pomble::HttpResult getNow(pomble::HttpClient &client, const QString &url)
{
    return awaitCallback<pomble::HttpResult>([&](auto done) { client.get(url, done); });
}

inline pomble::HttpResult postNow(pomble::HttpClient &client, const QString &url, const QByteArray &body)
{
    return awaitCallback<pomble::HttpResult>([&](auto done) { client.post(url, body, done); });
}

// The HTTP layer against a scripted server on 127.0.0.1.

#include "AwaitReply.h"
#include "HttpClient.h"
#include "ScriptedHttpServer.h"

#include <QTest>
#include <QUrl>

Q_DECLARE_METATYPE(QList<pomble::ScriptedReply>)

namespace pomble {

namespace {

QList<QByteArray> headerLines(const QByteArray &request)
{
    return request.left(request.indexOf("\r\n\r\n")).split('\n');
}

bool hasHeader(const QByteArray &request, const QByteArray &line)
{
    for (const QByteArray &l : headerLines(request))
        if (l.trimmed() == line)
            return true;
    return false;
}

QByteArray bodyOf(const QByteArray &request) { return request.mid(request.indexOf("\r\n\r\n") + 4); }

} // namespace

class TestHttpClient : public QObject {
    Q_OBJECT

private slots:
    void getSendsHttp10WithAgentAndAccept();
    void acceptLanguageIsTheOneLineAdded_data();
    void acceptLanguageIsTheOneLineAdded();
    void postSendsFormBody();
    void environmentProxyIsIgnored();
    void status_data();
    void status();
    void redirects_data();
    void redirects();
    void redirectToOtherServerIsFollowed();
    void replySize_data();
    void replySize();
    void brokenConnection_data();
    void brokenConnection();
    void silentServerTimesOut();
    void requestReturnsBeforeTheReply();
    void failureToConnectIsReportedLater();
    void requestsRunSideBySide();
    void serverAnsweringTwiceEndsOnce();
    void cancelledRequestNeverCallsBack();
    void clientGoneWithRequestRunning();
};

void TestHttpClient::getSendsHttp10WithAgentAndAccept()
{
    ScriptedHttpServer server({ScriptedReply::ok("hello")});
    HttpClient client;
    const HttpResult r = getNow(client, server.url("/Score/x.php?a=1&b=2"));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.status, 200L);
    QCOMPARE(r.body, QByteArray("hello"));
    QCOMPARE(server.requests().size(), 1);
    const QByteArray request = server.requests().first();
    QVERIFY(request.startsWith("GET /Score/x.php?a=1&b=2 HTTP/1.0\r\n"));
    QVERIFY(hasHeader(request, "User-Agent: Mozilla/4.0 (compatible; ICS)"));
    QVERIFY(hasHeader(request, "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*"));
    QVERIFY(!request.toLower().contains("authorization:"));
    QVERIFY(!request.toLower().contains("content-type:"));
    QVERIFY(!request.toLower().contains("accept-language:"));
}

void TestHttpClient::acceptLanguageIsTheOneLineAdded_data()
{
    QTest::addColumn<bool>("post");
    QTest::addColumn<QByteArray>("language");
    QTest::newRow("fetch in English") << false << QByteArray("en");
    QTest::newRow("send in English") << true << QByteArray("en");
    QTest::newRow("send in Polish") << true << QByteArray("pl");
}

void TestHttpClient::acceptLanguageIsTheOneLineAdded()
{
    QFETCH(bool, post);
    QFETCH(QByteArray, language);
    ScriptedHttpServer server({ScriptedReply::ok("a"), ScriptedReply::ok("b")});
    HttpClient plain, speaking;
    speaking.setAcceptLanguage(language);
    for (HttpClient *client : {&plain, &speaking}) {
        const HttpResult r =
            post ? postNow(*client, server.url("/p"), "a=1") : getNow(*client, server.url("/g?x=1"));
        QVERIFY2(r.ok, qPrintable(r.error));
    }
    QCOMPARE(server.requests().size(), 2);
    QList<QByteArray> without = headerLines(server.requests()[0]), with = headerLines(server.requests()[1]);
    for (QList<QByteArray> *lines : {&without, &with})
        for (QByteArray &l : *lines)
            l = l.trimmed();
    const QByteArray added = "Accept-Language: " + language;
    QCOMPARE(with.removeAll(added), 1);
    // Everything else, the request line and the body too, stays as it was.
    QCOMPARE(with, without);
    QCOMPARE(bodyOf(server.requests()[1]), bodyOf(server.requests()[0]));
}

void TestHttpClient::postSendsFormBody()
{
    ScriptedHttpServer server({ScriptedReply::ok("done")});
    HttpClient client;
    const HttpResult r = postNow(client, server.url("/p"), "a=1&b=%26");
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.body, QByteArray("done"));
    const QByteArray request = server.requests().first();
    QVERIFY(request.startsWith("POST /p HTTP/1.0\r\n"));
    QVERIFY(hasHeader(request, "Content-Type: application/x-www-form-urlencoded"));
    QVERIFY(hasHeader(request, "Content-Length: 9"));
    QVERIFY(hasHeader(request, "User-Agent: Mozilla/4.0 (compatible; ICS)"));
    QCOMPARE(bodyOf(request), QByteArray("a=1&b=%26"));
}

void TestHttpClient::environmentProxyIsIgnored()
{
    // Port 9 on loopback has nobody listening: going through it would fail.
    const QByteArray proxy = "http://127.0.0.1:9";
    const char *names[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "ALL_PROXY", "all_proxy"};
    for (const char *name : names)
        qputenv(name, proxy);
    ScriptedHttpServer server;
    HttpClient client;
    const HttpResult r = getNow(client, server.url("/direct"));
    for (const char *name : names)
        qunsetenv(name);
    QVERIFY2(r.ok, qPrintable(r.error));
    QVERIFY(server.requests().first().startsWith("GET /direct HTTP/1.0"));
}

void TestHttpClient::status_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("ok");
    QTest::newRow("200") << 200 << true;
    QTest::newRow("201") << 201 << true;
    QTest::newRow("399") << 399 << true;
    QTest::newRow("400") << 400 << false;
    QTest::newRow("401 is used") << 401 << true;
    QTest::newRow("404") << 404 << false;
    QTest::newRow("407 is used") << 407 << true;
    QTest::newRow("500") << 500 << false;
}

void TestHttpClient::status()
{
    QFETCH(int, status);
    QFETCH(bool, ok);
    ScriptedHttpServer server({ScriptedReply::ok("body text", status)});
    HttpClient client;
    const HttpResult r = getNow(client, server.url("/s"));
    QCOMPARE(r.ok, ok);
    QCOMPARE(r.status, long(status));
    QCOMPARE(r.error.isEmpty(), ok);
    if (ok)
        QCOMPARE(r.body, QByteArray("body text"));
}

void TestHttpClient::redirects_data()
{
    QTest::addColumn<QList<ScriptedReply>>("script");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("requests");

    QList<ScriptedReply> five(5, ScriptedReply::redirect("/again"));
    five.append(ScriptedReply::ok("arrived"));
    QTest::newRow("five redirects") << five << true << 6;
    QList<ScriptedReply> six(6, ScriptedReply::redirect("/again"));
    six.append(ScriptedReply::ok("arrived"));
    QTest::newRow("six redirects") << six << false << 6;
    QTest::newRow("to ftp") << QList<ScriptedReply>{ScriptedReply::redirect("ftp://127.0.0.1/x"),
                                                    ScriptedReply::ok("no")}
                            << false << 1;
    QTest::newRow("to file") << QList<ScriptedReply>{ScriptedReply::redirect("file:///etc/hostname"),
                                                     ScriptedReply::ok("no")}
                             << false << 1;
}

void TestHttpClient::redirects()
{
    QFETCH(QList<ScriptedReply>, script);
    QFETCH(bool, ok);
    QFETCH(int, requests);
    ScriptedHttpServer server(script);
    HttpClient client;
    const HttpResult r = getNow(client, server.url("/start"));
    QCOMPARE(r.ok, ok);
    QCOMPARE(server.requests().size(), requests);
    if (ok) {
        QCOMPARE(r.body, QByteArray("arrived"));
        QVERIFY(server.requests().last().startsWith("GET /again HTTP/1.0"));
    } else {
        QVERIFY(!r.error.isEmpty());
        QVERIFY(!r.body.contains("no"));
    }
}

void TestHttpClient::redirectToOtherServerIsFollowed()
{
    ScriptedHttpServer target({ScriptedReply::ok("moved here")});
    ScriptedHttpServer first({ScriptedReply::redirect(target.url("/new").toUtf8())});
    HttpClient client;
    const HttpResult r = getNow(client, first.url("/old"));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.body, QByteArray("moved here"));
    QCOMPARE(target.requests().size(), 1);
    QVERIFY(target.requests().first().startsWith("GET /new HTTP/1.0"));
}

void TestHttpClient::replySize_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("ok");
    const QByteArray limit(HttpClient::MaxReplyBytes, 'x');
    const QByteArray over = limit + 'x';
    QTest::newRow("1 MiB, announced") << ScriptedReply::ok(limit).bytes << true;
    QTest::newRow("over 1 MiB, announced") << ScriptedReply::ok(over).bytes << false;
    QTest::newRow("1 MiB, to the close") << QByteArray("HTTP/1.0 200 OK\r\n\r\n" + limit) << true;
    QTest::newRow("over 1 MiB, to the close") << QByteArray("HTTP/1.0 200 OK\r\n\r\n" + over) << false;
}

void TestHttpClient::replySize()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, ok);
    ScriptedHttpServer server({ScriptedReply{reply}});
    HttpClient client;
    const HttpResult r = getNow(client, server.url("/big"));
    QCOMPARE(r.ok, ok);
    if (ok)
        QCOMPARE(r.body.size(), HttpClient::MaxReplyBytes);
    else
        QVERIFY(r.body.isEmpty());
}

void TestHttpClient::brokenConnection_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("inside the headers") << QByteArray("HTTP/1.0 200 OK\r\nContent-Le");
    QTest::newRow("inside the body") << QByteArray(
        "HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\n0,10,abc\r\n");
}

void TestHttpClient::brokenConnection()
{
    QFETCH(QByteArray, reply);
    ScriptedHttpServer server({ScriptedReply{reply}});
    HttpClient client;
    const HttpResult r = getNow(client, server.url("/cut"));
    QVERIFY(!r.ok);
    QVERIFY(!r.error.isEmpty());
}

void TestHttpClient::silentServerTimesOut()
{
    ScriptedHttpServer server({ScriptedReply::silent()});
    HttpClient client;
    QCOMPARE(client.timeoutMs(), 10000);
    client.setTimeoutMs(1000);
    const HttpResult r = getNow(client, server.url("/wait"));
    QVERIFY(!r.ok);
    QCOMPARE(server.requests().size(), 1);
    QVERIFY2(r.error.contains("timed out", Qt::CaseInsensitive), qPrintable(r.error));
}

void TestHttpClient::requestReturnsBeforeTheReply()
{
    ScriptedReply late = ScriptedReply::ok("late");
    late.delayMs = 300;
    ScriptedHttpServer server({late});
    HttpClient client;
    int calls = 0;
    HttpResult result;
    const HttpClient::RequestId id = client.get(server.url("/slow"), [&](const HttpResult &r) {
        ++calls;
        result = r;
    });
    QCOMPARE(calls, 0);
    QVERIFY(client.isRunning(id));
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 10000);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.body, QByteArray("late"));
    QVERIFY(!client.isRunning(id));
    QTest::qWait(100);
    QCOMPARE(calls, 1);
}

void TestHttpClient::failureToConnectIsReportedLater()
{
    quint16 port = 0;
    {
        ScriptedHttpServer gone;
        port = quint16(QUrl(gone.base()).port());
    }
    HttpClient client;
    int calls = 0;
    HttpResult result;
    client.get(QStringLiteral("http://127.0.0.1:%1/x").arg(port), [&](const HttpResult &r) {
        ++calls;
        result = r;
    });
    QCOMPARE(calls, 0);
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 10000);
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
}

void TestHttpClient::requestsRunSideBySide()
{
    ScriptedReply slow = ScriptedReply::ok("slow");
    slow.delayMs = 400;
    ScriptedHttpServer slowServer({slow});
    ScriptedHttpServer fastServer({ScriptedReply::ok("fast")});
    HttpClient client;
    QStringList order;
    client.get(slowServer.url("/a"), [&](const HttpResult &r) { order << r.body; });
    client.post(fastServer.url("/b"), "x=1", [&](const HttpResult &r) { order << r.body; });
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, 10000);
    QCOMPARE(order, (QStringList{"fast", "slow"}));
}

void TestHttpClient::serverAnsweringTwiceEndsOnce()
{
    const QByteArray once = ScriptedReply::ok("first").bytes;
    ScriptedHttpServer server({ScriptedReply{once + ScriptedReply::ok("second").bytes}});
    HttpClient client;
    QList<QByteArray> bodies;
    client.get(server.url("/twice"), [&](const HttpResult &r) { bodies << r.body; });
    QTRY_COMPARE_WITH_TIMEOUT(bodies.size(), 1, 10000);
    QTest::qWait(200);
    QCOMPARE(bodies, (QList<QByteArray>{"first"}));
}

void TestHttpClient::cancelledRequestNeverCallsBack()
{
    ScriptedReply late = ScriptedReply::ok("late");
    late.delayMs = 200;
    ScriptedHttpServer server({ScriptedReply::silent(), late, ScriptedReply::ok("again")});
    HttpClient client;
    int cancelledCalls = 0;
    const auto hang = client.get(server.url("/hang"), [&](const HttpResult &) { ++cancelledCalls; });
    QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 1, 10000);
    client.cancel(hang);
    QVERIFY(!client.isRunning(hang));

    const auto second = client.get(server.url("/late"), [&](const HttpResult &) { ++cancelledCalls; });
    QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 2, 10000);
    client.cancelAll();
    QVERIFY(!client.isRunning(second));
    QTest::qWait(400); // past the moment the server answers
    QCOMPARE(cancelledCalls, 0);

    // Only the requests running at the time are ended.
    const HttpResult next = getNow(client, server.url("/next"));
    QVERIFY2(next.ok, qPrintable(next.error));
    QCOMPARE(next.body, QByteArray("again"));
}

void TestHttpClient::clientGoneWithRequestRunning()
{
    ScriptedReply late = ScriptedReply::ok("late");
    late.delayMs = 100;
    ScriptedHttpServer server({late});
    int calls = 0;
    {
        HttpClient client;
        client.get(server.url("/x"), [&](const HttpResult &) { ++calls; });
        QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 1, 10000);
    }
    QTest::qWait(300);
    QCOMPARE(calls, 0);
}

} // namespace pomble

QTEST_GUILESS_MAIN(pomble::TestHttpClient)
#include "tst_httpclient.moc"

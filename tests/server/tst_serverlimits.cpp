// What no client can do to the server: hold it up by sending slowly, make it grow without
// bound, slip an ambiguous request past it, or end it with SIGHUP. Also what a well-behaved
// client relies on: keep-alive and pipelining answered in order, sends of three records with
// photos, /metrics for the operator's own addresses only.

#include "ServerTestKit.h"

#include "HttpClient.h"
#include "HttpTestClient.h"
#include "ScoreSend.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>

namespace pomble {

namespace {

int statusOf(const std::string &reply)
{
    if (reply.rfind("HTTP/1.1 ", 0) != 0 || reply.size() < 12)
        return 0;
    return std::stoi(reply.substr(9, 3));
}

// Statuses of the answers in a stream of them, in the order they came.
std::vector<int> statusesOf(const std::string &stream)
{
    std::vector<int> statuses;
    std::size_t at = 0;
    while ((at = stream.find("HTTP/1.1 ", at)) != std::string::npos) {
        statuses.push_back(statusOf(stream.substr(at)));
        const std::size_t length = stream.find("Content-Length: ", at);
        const std::size_t end = stream.find("\r\n\r\n", at);
        if (length == std::string::npos || end == std::string::npos)
            break;
        at = end + 4 + std::stoul(stream.substr(length + 16));
    }
    return statuses;
}

qint64 residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

int port(const kit::ServerProcess &server) { return QUrl(server.url()).port(); }

QImage noise(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, random.generate() | 0xFF000000u);
    }
    return picture;
}

} // namespace

class TestServerLimits : public QObject {
    Q_OBJECT

private slots:
    void init();

    void aBadRequestIsRefusedWithItsStatus_data();
    void aBadRequestIsRefusedWithItsStatus();
    void anEndlessRequestCostsTheServerNoMemory_data();
    void anEndlessRequestCostsTheServerNoMemory();
    void slowClientsNeitherHoldUpOthersNorStayPastTheirDeadline();
    void oneAddressCannotTakeEveryConnection();
    void aThreeRecordSendWithPhotosIsTaken();
    void pipelinedRequestsAreAnsweredInOrder();
    void keepAliveServesAThousandRequests();
    void metricsOnlyForTheGivenAddresses();
    void sighupLeavesTheServerRunning();
    void sigtermEndsAtOnceWhileConnectionsAreIdle();

private:
    std::unique_ptr<QTemporaryDir> data_;
};

void TestServerLimits::init() { data_ = std::make_unique<QTemporaryDir>(); }

void TestServerLimits::aBadRequestIsRefusedWithItsStatus_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");
    const QByteArray post = "POST /Score/setScorePomble.php HTTP/1.1\r\nHost: x\r\n";
    QByteArray lines;
    for (int i = 0; i < 99; ++i)
        lines += "X-Line-" + QByteArray::number(i) + ": 1\r\n";
    const QByteArray get = "GET /healthz HTTP/1.1\r\nHost: x\r\n";
    QTest::newRow("conflicting lengths")
        << post + "Content-Length: 5\r\nContent-Length: 6\r\n\r\nmac=1" << 400;
    QTest::newRow("a length list that disagrees") << post + "Content-Length: 5, 6\r\n\r\nmac=1" << 400;
    QTest::newRow("length and chunked") << post + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n"
                                        << 400;
    QTest::newRow("unknown transfer coding") << post + "Transfer-Encoding: gzip\r\n\r\nmac=1" << 400;
    QTest::newRow("a coding after chunked") << post + "Transfer-Encoding: chunked, gzip\r\n\r\n" << 400;
    QTest::newRow("a coding before chunked") << post + "Transfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n"
                                             << 400;
    QTest::newRow("100 header lines") << get + lines + "\r\n" << 200;
    QTest::newRow("101 header lines") << get + lines + "X-One-More: 1\r\n\r\n" << 431;
    QTest::newRow("a head just within 16 kB") << get + "X-Big: " + QByteArray(16000, 'a') + "\r\n\r\n" << 200;
    QTest::newRow("a head over 16 kB") << get + "X-Big: " + QByteArray(16400, 'a') + "\r\n\r\n" << 431;
    QTest::newRow("chunked, well formed")
        << post + "Transfer-Encoding: chunked\r\n\r\n5\r\nmac=1\r\n0\r\n\r\n"
        << 200;
}

void TestServerLimits::aBadRequestIsRefusedWithItsStatus()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    kit::ServerProcess server({"--db", data_->filePath("s.sqlite")});
    QVERIFY(server.ok());
    kit::RawConnection c(port(server));
    QVERIFY(c.connected());
    QVERIFY(c.send(request.toStdString()));
    const std::string reply = c.receive(5000, status == 200 ? 1 : std::string::npos);
    QCOMPARE(statusOf(reply), status);
    if (status != 200)
        QVERIFY2(c.closedByServer(), reply.c_str()); // nothing after a bad request is read
}

void TestServerLimits::anEndlessRequestCostsTheServerNoMemory_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("a request line without end") << QByteArray("GET /") << QByteArray("HTTP/1.1 431 ");
    QTest::newRow("a body of ten gigabytes")
        << QByteArray("POST /Score/setScorePomble.php HTTP/1.1\r\nContent-Length: 10000000000\r\n\r\n")
        << QByteArray("error:Przesłane dane są za duże (najwyżej 256 KiB).");
    QTest::newRow("an endless chunk")
        << QByteArray(
               "POST /Score/setScorePomble.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nffffffff\r\n")
        << QByteArray("error:Przesłane dane są za duże (najwyżej 256 KiB).");
}

void TestServerLimits::anEndlessRequestCostsTheServerNoMemory()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, reply);
    kit::ServerProcess server({"--db", data_->filePath("s.sqlite")});
    QVERIFY(server.ok());
    kit::RawConnection c(port(server));
    QVERIFY(c.send(start.toStdString()));
    // Up to 200 MB; the server stops taking them long before.
    const std::string filler(1 << 20, 'a');
    std::string answer;
    for (int i = 0; i < 200 && c.send(filler); ++i) {
        answer += c.receive(0);
        if (c.closedByServer())
            break;
    }
    answer += c.receive(3000);
    const qint64 kib = residentKiB(server.process().processId());
    QVERIFY(kib > 0);
    QVERIFY2(kib < 100 * 1024, qPrintable(QStringLiteral("%1 KiB resident").arg(kib)));
    QVERIFY2(QByteArray::fromStdString(answer).contains(reply), answer.c_str());
}

void TestServerLimits::slowClientsNeitherHoldUpOthersNorStayPastTheirDeadline()
{
    kit::ServerProcess server({"--db", data_->filePath("s.sqlite")});
    QVERIFY(server.ok());
    // 200 clients from four addresses, each sending its head a byte a second.
    std::vector<std::unique_ptr<kit::RawConnection>> slow;
    const char *from[] = {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};
    for (int i = 0; i < 200; ++i) {
        slow.push_back(std::make_unique<kit::RawConnection>(port(server), from[i % 4]));
        QVERIFY(slow.back()->connected());
        QVERIFY(slow.back()->send("G"));
    }
    QElapsedTimer clock;
    clock.start();
    std::atomic<bool> done{false};
    std::vector<qint64> micros;
    std::thread fetcher([&] {
        kit::HttpTestClient client("127.0.0.1", port(server));
        while (!done && micros.size() < 5000) {
            QElapsedTimer one;
            one.start();
            const auto res = client.Get("/Score/getScorePomble.php?level=0&m=AB12");
            micros.push_back(res && res->status == 200 ? one.nsecsElapsed() / 1000 : 10'000'000);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    const std::string head = "ET /healthz HTTP/1.1\r\nHost: x\r\nX-Slow: " + std::string(100, 'a');
    bool sendingTooLong = false;
    for (std::size_t byte = 0; clock.elapsed() < 13000 && byte < head.size(); ++byte) {
        const qint64 second = clock.elapsed() / 1000;
        int open = 0;
        for (const auto &c : slow) {
            if (c->send(head.substr(byte, 1)) && !c->closedByServer()) {
                c->receive(0);
                open += c->closedByServer() ? 0 : 1;
            }
        }
        // The head had ten seconds from its first byte, however steadily it came.
        if (second >= 12 && open > 0)
            sendingTooLong = true;
        QTest::qWait(int(1000 * (second + 1) - clock.elapsed()));
    }
    done = true;
    fetcher.join();
    QVERIFY(!sendingTooLong);
    for (const auto &c : slow) {
        c->receive(200);
        QVERIFY(c->closedByServer());
    }
    QVERIFY(micros.size() > 100);
    std::sort(micros.begin(), micros.end());
    const qint64 p99 = micros[micros.size() * 99 / 100];
    qInfo("fetch p99 beside 200 slow clients: %lld µs over %zu fetches", p99, micros.size());
    QVERIFY2(p99 < 50'000,
             qPrintable(QStringLiteral("p99 %1 µs over %2 fetches").arg(p99).arg(micros.size())));
}

void TestServerLimits::oneAddressCannotTakeEveryConnection()
{
    kit::ServerProcess server({"--db", data_->filePath("s.sqlite")});
    QVERIFY(server.ok());
    // Each io thread accepts from a socket of its own, so which of the 65 is taken last is not
    // the order they were made in: exactly one of them is turned away.
    std::vector<std::unique_ptr<kit::RawConnection>> held;
    for (int i = 0; i < 65; ++i)
        held.push_back(std::make_unique<kit::RawConnection>(port(server), "127.0.0.6"));
    int turnedAway = 0;
    const QDeadlineTimer patience(10000);
    while (turnedAway == 0 && !patience.hasExpired()) {
        for (const auto &c : held) {
            if (!c->closedByServer() && statusOf(c->receive(5)) == 503)
                ++turnedAway;
        }
    }
    QCOMPARE(turnedAway, 1);
    for (const auto &c : held) {
        if (!c->closedByServer())
            QCOMPARE(statusOf(c->receive(5)), 0);
    }
    kit::RawConnection other(port(server), "127.0.0.7");
    QVERIFY(other.send("GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n"));
    QCOMPARE(statusOf(other.receive(5000, 1)), 200);
}

void TestServerLimits::aThreeRecordSendWithPhotosIsTaken()
{
    kit::ServerProcess server({"--db", data_->filePath("s.sqlite")});
    QVERIFY(server.ok());
    TWebScoreRecords records;
    std::optional<QString> *fields[] = {&records.WWWScore7, &records.WWWScore5, &records.WWWScore3};
    for (int level = 0; level < 3; ++level) {
        WebScoreInput in;
        in.lastScore = 1000 + level;
        in.levelIndex = level;
        in.countryName = QStringLiteral("Poland");
        in.countryCode = QStringLiteral("pl");
        in.userName = QStringLiteral("Zdjęcie");
        in.userYear = QStringLiteral("1990");
        in.photo = noise(80, 80);
        *fields[level] = WebScoreRecord::Build(in);
    }
    QVERIFY(BuildSendBody(records, "ABCD1234").size() > 8192);
    HttpClient client;
    const auto outcome = SendScores(client, server.url(), records, "ABCD1234");
    QVERIFY2(outcome.kind == SendScoreOutcome::Sent, qPrintable(outcome.serverText));
    kit::HttpTestClient probe("127.0.0.1", port(server));
    for (int level = 0; level < 3; ++level) {
        const auto list = probe.Get("/Score/getScorePomble.php?level=" + std::to_string(level) + "&m=FF");
        QVERIFY(list);
        QVERIFY(list->body.find(",Zdjęcie,") != std::string::npos);
    }
}

void TestServerLimits::pipelinedRequestsAreAnsweredInOrder()
{
    kit::ServerProcess server({"--db", data_->filePath("s.sqlite")});
    QVERIFY(server.ok());
    kit::RawConnection c(port(server));
    // The store's answers take longer than the one from memory between them.
    QVERIFY(c.send("GET /Score/getScorePomble.php?level=0&m=AB HTTP/1.1\r\nHost: x\r\n\r\n"
                   "GET /nothing HTTP/1.1\r\nHost: x\r\n\r\n"
                   "GET /Score/getScorePomble.php?level=7 HTTP/1.1\r\nHost: x\r\n\r\n"
                   "GET /healthz HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    const std::string stream = c.receive(5000);
    QVERIFY(c.closedByServer());
    QCOMPARE(statusesOf(stream), (std::vector<int>{200, 404, 400, 200}));
    QVERIFY(stream.find("999,0,------") < stream.find("404\n"));
    QVERIFY(stream.find("level must be") < stream.find("\r\n\r\nok\n"));
}

void TestServerLimits::keepAliveServesAThousandRequests()
{
    kit::ServerProcess server({"--db", data_->filePath("s.sqlite")});
    QVERIFY(server.ok());
    kit::RawConnection c(port(server));
    const std::string request = "GET /Score/static/ball.svg HTTP/1.1\r\nHost: x\r\n\r\n";
    QVERIFY(c.send(request));
    const std::size_t size = c.receive(5000, 1).size(); // one answer, to learn its length
    QVERIFY(size > 0);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 1000; ++i) {
        QVERIFY(c.send(request));
        const std::string answer = c.receive(5000, size);
        QCOMPARE(answer.size(), size);
        QVERIFY(answer.compare(answer.size() - 7, 7, "</svg>\n") == 0);
        if (i % 100 == 0)
            QCoreApplication::processEvents(); // takes in the log lines, which would fill the pipe
    }
    qInfo("1000 requests on one connection: %lld ms", clock.elapsed());
    // A write of the head and another of the body, with Nagle's delay, took 44 ms each.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
}

void TestServerLimits::metricsOnlyForTheGivenAddresses()
{
    kit::ServerProcess server({"--db", data_->filePath("s.sqlite"), "--metrics-from", "127.0.0.1"});
    QVERIFY(server.ok());
    kit::HttpTestClient client("127.0.0.1", port(server));
    QVERIFY(client.Get("/Score/getScorePomble.php?level=1&m=AB"));
    QVERIFY(client.Post("/Score/setScorePomble.php", "mac=1", "application/x-www-form-urlencoded"));
    // The start-up check's connection may be closed on another io thread a moment after
    // this request is answered; the gauge counts it until then.
    auto metrics = client.Get("/metrics");
    for (int i = 0;
         i < 100 && metrics && metrics->body.find("pomble_open_connections 1\n") == std::string::npos; ++i) {
        QTest::qSleep(20);
        metrics = client.Get("/metrics");
    }
    QVERIFY(metrics);
    QCOMPARE(metrics->status, 200);
    for (const char *line :
         {"pomble_http_requests_total{route=\"fetch\",status=\"200\"} 1\n",
          "pomble_sends_total{result=\"refused\",reason=\"body\"} 1\n",
          "pomble_fetch_list_rebuilds_total 1\n", "pomble_presence_notes_dropped_total 0\n",
          "pomble_open_connections 1\n", "pomble_store_seconds_count 2\n"})
        QVERIFY2(metrics->body.find(line) != std::string::npos, metrics->body.c_str());

    kit::RawConnection elsewhere(port(server), "127.0.0.2");
    QVERIFY(elsewhere.send("GET /metrics HTTP/1.1\r\nHost: x\r\n\r\n"));
    const std::string refused = elsewhere.receive(5000, 1);
    QCOMPARE(statusOf(refused), 404);
    QVERIFY(refused.find("pomble_") == std::string::npos);
}

void TestServerLimits::sighupLeavesTheServerRunning()
{
    kit::ServerProcess server({"--db", data_->filePath("s.sqlite")});
    QVERIFY(server.ok());
    ::kill(pid_t(server.process().processId()), SIGHUP);
    QVERIFY(!server.process().waitForFinished(500));
    const auto health = kit::HttpTestClient("127.0.0.1", port(server)).Get("/healthz");
    QVERIFY(health);
    QCOMPARE(health->status, 200);
    QCOMPARE(server.stop(), 0);
}

void TestServerLimits::sigtermEndsAtOnceWhileConnectionsAreIdle()
{
    kit::ServerProcess server({"--db", data_->filePath("s.sqlite")});
    QVERIFY(server.ok());
    kit::RawConnection used(port(server)), fresh(port(server));
    QVERIFY(used.send("GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n"));
    QCOMPARE(statusOf(used.receive(5000, 1)), 200);
    // Idle connections would otherwise stay open for their idle timeout of ten seconds.
    QElapsedTimer clock;
    clock.start();
    server.process().terminate();
    QVERIFY(server.process().waitForFinished(5000));
    QCOMPARE(server.process().exitCode(), 0);
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    used.receive(1000);
    QVERIFY(used.closedByServer());
}

} // namespace pomble

QTEST_GUILESS_MAIN(pomble::TestServerLimits)
#include "tst_serverlimits.moc"

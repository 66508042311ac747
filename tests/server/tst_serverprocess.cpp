// The real server program against the game's own online client: what one player sends,
// another sees in the "Online" view with its place and the number of people online. Also
// what the program promises as a process: a reply of success is on disk, SIGTERM loses no
// request in flight, entries come off while it runs, one log line per request.

#include "ServerTestKit.h"

#include "HttpClient.h"
#include "HttpTestClient.h"
#include "ScoreFetch.h"
#include "ScoreSend.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <thread>

namespace pomble {

namespace {

const QString Message3 = QStringLiteral("Liczba osób Online: ");

struct Player {
    QString name;
    QString computer;
};

pomble::SendScoreOutcome sendAs(const QString &server, const Player &p, qint32 score)
{
    pomble::HttpClient client;
    pomble::TWebScoreRecords records;
    records.WWWScore7 = kit::record(score, 0, p.name);
    return pomble::SendScores(client, server, records, p.computer);
}

struct OnlineView {
    bool refilled = false;
    QString label;
    pomble::TShownScores rows;
};

OnlineView fetchAs(const QString &server, const Player &p, int running)
{
    pomble::HttpClient client;
    OnlineView view;
    bool busy = false;
    const auto result =
        pomble::ScoreFromNet(client, server, 0, p.computer, running, Message3, busy, view.rows);
    view.refilled = result.refilled;
    view.label = result.LOnline.value_or(QString());
    return view;
}

int rowOf(const OnlineView &view, const QString &name)
{
    for (int i = 0; i < 10; ++i) {
        if (view.rows[size_t(i)].name == name)
            return i;
    }
    return -1;
}

// The server may answer with the list as it was a tenth of a second ago: fetched again until
// the first row is the one named, for at most five seconds.
OnlineView fetchUntilFirst(const QString &server, const Player &p, int running, const QString &first)
{
    QElapsedTimer clock;
    clock.start();
    OnlineView view = fetchAs(server, p, running);
    while (view.rows[0].name != first && clock.elapsed() < 5000) {
        QTest::qWait(20);
        view = fetchAs(server, p, running);
    }
    return view;
}

} // namespace

class TestServerProcess : public QObject {
    Q_OBJECT

private slots:
    void aSentScoreShowsInAnotherPlayersOnlineView();
    void aScoreAnsweredWithSuccessSurvivesKill9();
    void anEntryComesOffWhileTheServerRuns();
    void sigtermAnswersTheRequestsInFlight();
    void sigtermWaitsForARequestHalfSent();
    void anOversizedSendGetsTheServersText();
    void oneCommonLogLinePerRequest();
    void forwardedAddressesOnlyFromTheTrustedProxy_data();
    void forwardedAddressesOnlyFromTheTrustedProxy();
    void refusalsFollowTheRequestsLanguage();
    void oneAddressBringsAtMostSixteenComputersOnline();
};

void TestServerProcess::aSentScoreShowsInAnotherPlayersOnlineView()
{
    QTemporaryDir data;
    kit::ServerProcess server({}, data.path()); // the default SQLite file under XDG_DATA_HOME
    QVERIFY(server.ok());
    const Player ala{"Ala", "AAAA0001"}, bob{"Bob", "BBBB0002"};

    const auto sent = sendAs(server.url(), ala, 5000);
    QCOMPARE(sent.kind, pomble::SendScoreOutcome::Sent);
    QVERIFY(QFile::exists(data.filePath("PombleScoreServer/scores.sqlite")));

    // Bob's running score of 100 is below Ala's: the view starts at the top with her.
    OnlineView view = fetchAs(server.url(), bob, 100);
    QVERIFY(view.refilled);
    QCOMPARE(view.rows[0].name, QStringLiteral("Ala"));
    QCOMPARE(view.rows[0].place, QStringLiteral("1"));
    QCOMPARE(view.rows[0].score, QStringLiteral("5000"));
    QCOMPARE(view.rows[0].country, QStringLiteral("pl"));
    QCOMPARE(view.label, Message3 + " 1");

    // Ala looks too: two people online, for either of them, once her fetch is counted.
    const auto alaSees = [&] { return fetchAs(server.url(), ala, 0).label; };
    QTRY_COMPARE(alaSees(), Message3 + " 2");
    QCOMPARE(sendAs(server.url(), bob, 7000).kind, pomble::SendScoreOutcome::Sent);
    view = fetchUntilFirst(server.url(), bob, 6000, "Bob");
    QCOMPARE(view.label, Message3 + " 2");
    QCOMPARE(rowOf(view, "Bob"), 0);
    QCOMPARE(rowOf(view, "Ala"), 1);
    QCOMPARE(view.rows[1].place, QStringLiteral("2"));

    // A refusal reaches the player as the server's own text.
    const auto refused = sendAs(server.url(), Player{QString(41, u'x'), "AAAA0001"}, 10);
    QCOMPARE(refused.kind, pomble::SendScoreOutcome::ServerError);
    QVERIFY2(refused.serverText.startsWith("Wynik (7 kulek) odrzucony: imię"),
             qPrintable(refused.serverText));

    kit::HttpTestClient probe("127.0.0.1", QUrl(server.url()).port());
    const auto health = probe.Get("/healthz");
    QVERIFY(health);
    QCOMPARE(health->status, 200);
    QCOMPARE(server.stop(), 0);
}

void TestServerProcess::aScoreAnsweredWithSuccessSurvivesKill9()
{
    QTemporaryDir data;
    const QString db = data.filePath("scores.sqlite");
    {
        kit::ServerProcess server({"--db", db});
        QVERIFY(server.ok());
        QCOMPARE(sendAs(server.url(), {"Ala", "AAAA"}, 4321).kind, pomble::SendScoreOutcome::Sent);
        server.kill();
    }
    kit::ServerProcess again({"--db", db});
    QVERIFY(again.ok());
    const OnlineView view = fetchAs(again.url(), {"Bob", "BBBB"}, 1);
    QCOMPARE(view.rows[0].name, QStringLiteral("Ala"));
    QCOMPARE(view.rows[0].score, QStringLiteral("4321"));
}

void TestServerProcess::anEntryComesOffWhileTheServerRuns()
{
    QTemporaryDir data;
    const QString db = data.filePath("scores.sqlite");
    kit::ServerProcess server({"--db", db});
    QVERIFY(server.ok());
    QCOMPARE(sendAs(server.url(), {"Spammer", "AAAA"}, 99999).kind, pomble::SendScoreOutcome::Sent);
    QCOMPARE(sendAs(server.url(), {"Ala", "BBBB"}, 500).kind, pomble::SendScoreOutcome::Sent);
    OnlineView view = fetchAs(server.url(), {"Bob", "CCCC"}, 1);
    QCOMPARE(view.rows[0].name, QStringLiteral("Spammer"));
    const QString entry = view.rows[0].online6; // the entry number moderators use

    QProcess moderator;
    moderator.start(QStringLiteral(POMBLE_SERVER_PROGRAM), {"--db", db, "--remove", entry});
    QVERIFY(moderator.waitForFinished(10000));
    QCOMPARE(moderator.exitCode(), 0);

    view = fetchUntilFirst(server.url(), {"Bob", "CCCC"}, 1, "Ala");
    QCOMPARE(view.rows[0].name, QStringLiteral("Ala"));
    QCOMPARE(view.rows[0].place, QStringLiteral("1"));
    moderator.start(QStringLiteral(POMBLE_SERVER_PROGRAM), {"--db", db, "--remove", entry});
    QVERIFY(moderator.waitForFinished(10000));
    QCOMPARE(moderator.exitCode(), 1); // nothing left to remove
}

void TestServerProcess::sigtermAnswersTheRequestsInFlight()
{
    QTemporaryDir data;
    const QString db = data.filePath("scores.sqlite");
    std::vector<QByteArray> bodies;
    for (int i = 0; i < 24; ++i)
        bodies.push_back(kit::gameBody(kit::record(1000 + i, 0, QStringLiteral("P%1").arg(i)),
                                       QStringLiteral("%1").arg(i + 1, 8, 16, QChar(u'0')).toUpper()));
    std::atomic<int> successes{0};
    std::vector<std::string> stored(bodies.size());
    int port = 0;
    {
        kit::ServerProcess server({"--db", db, "--threads", "4", "--sends-per-minute", "0"});
        QVERIFY(server.ok());
        port = QUrl(server.url()).port();
        std::atomic<int> started{0};
        std::vector<std::thread> senders;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            senders.emplace_back([&, i] {
                kit::HttpTestClient c("127.0.0.1", port);
                c.set_read_timeout(20);
                ++started;
                const auto res = c.Post("/Score/setScorePomble.php", bodies[i].toStdString(),
                                        "application/x-www-form-urlencoded");
                if (res && res->status == 200 && res->body.find("Wyniki zapisane.") != std::string::npos) {
                    stored[i] = "yes";
                    ++successes;
                }
            });
        }
        // Stop once the server is busy with them: the first answer shows it has taken some in.
        QElapsedTimer waited;
        waited.start();
        while ((started < int(bodies.size()) || successes == 0) && waited.elapsed() < 20000)
            std::this_thread::yield();
        QCOMPARE(server.stop(), 0);
        for (std::thread &t : senders)
            t.join();
    }
    QVERIFY(successes > 0);
    kit::ServerProcess again({"--db", db});
    QVERIFY(again.ok());
    kit::HttpTestClient c("127.0.0.1", QUrl(again.url()).port());
    const auto res = c.Get("/Score/getScorePomble.php?level=0&m=FFFF");
    QVERIFY(res);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const bool listed = res->body.find(",P" + std::to_string(i) + ",") != std::string::npos;
        QVERIFY2(listed || stored[i].empty(),
                 ("answered with success but lost: P" + std::to_string(i)).c_str());
    }
}

void TestServerProcess::sigtermWaitsForARequestHalfSent()
{
    QTemporaryDir data;
    const QString db = data.filePath("scores.sqlite");
    const QByteArray body = kit::gameBody(kit::record(3210, 0, "Slow"), "ABCD");
    {
        kit::ServerProcess server({"--db", db});
        QVERIFY(server.ok());
        QTcpSocket socket;
        socket.connectToHost("127.0.0.1", quint16(QUrl(server.url()).port()));
        QVERIFY(socket.waitForConnected(5000));
        socket.write(
            "POST /Score/setScorePomble.php HTTP/1.0\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            "Content-Length: " +
            QByteArray::number(body.size()) + "\r\n\r\n" + body.left(body.size() / 2));
        QVERIFY(socket.waitForBytesWritten(5000));
        QTest::qWait(300);
        server.process().terminate();
        QTest::qWait(300);
        QCOMPARE(server.process().state(), QProcess::Running); // still waiting for the rest
        socket.write(body.mid(body.size() / 2));
        QVERIFY(socket.waitForBytesWritten(5000));
        QByteArray reply;
        while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5000))
            reply += socket.readAll();
        reply += socket.readAll();
        QVERIFY2(reply.startsWith("HTTP/1.") && reply.contains(" 200 ") && reply.contains("Wyniki zapisane."),
                 reply.constData());
        QVERIFY(server.process().waitForFinished(10000));
        QCOMPARE(server.process().exitCode(), 0);
    }
    kit::ServerProcess again({"--db", db});
    QVERIFY(again.ok());
    QCOMPARE(fetchAs(again.url(), {"Bob", "BBBB"}, 1).rows[0].name, QStringLiteral("Slow"));
}

void TestServerProcess::anOversizedSendGetsTheServersText()
{
    QTemporaryDir data;
    kit::ServerProcess server({"--db", data.filePath("scores.sqlite")});
    QVERIFY(server.ok());
    pomble::HttpClient client;
    pomble::TWebScoreRecords records;
    records.WWWScore7 = kit::record(5, 0, "Ala") + QString(300 * 1024, u'0');
    const auto outcome = pomble::SendScores(client, server.url(), records, "AAAA");
    QCOMPARE(outcome.kind, pomble::SendScoreOutcome::ServerError);
    QCOMPARE(outcome.serverText, QStringLiteral("Przesłane dane są za duże (najwyżej 256 KiB)."));
    const OnlineView view = fetchAs(server.url(), {"Bob", "BBBB"}, 1);
    QVERIFY(view.refilled);
    QCOMPARE(view.rows[0].name, QStringLiteral("------")); // nothing stored
}

void TestServerProcess::oneCommonLogLinePerRequest()
{
    QTemporaryDir data;
    kit::ServerProcess server({"--db", data.filePath("scores.sqlite")});
    QVERIFY(server.ok());
    kit::HttpTestClient c("127.0.0.1", QUrl(server.url()).port());
    QVERIFY(c.Get("/Score/getScorePomble.php?level=1&m=AB12"));
    QVERIFY(c.Get("/nothing\"here"));
    QVERIFY(c.Post("/Score/setScorePomble.php", "mac=1", "application/x-www-form-urlencoded"));
    QCOMPARE(server.stop(), 0);
    const QStringList lines =
        QString::fromUtf8(server.process().readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    static const QRegularExpression clf(
        R"(^127\.0\.0\.1 - - \[\d\d/[A-Z][a-z]{2}/\d{4}:\d\d:\d\d:\d\d \+0000\] "[^"]*" \d{3} (\d+|-)$)");
    for (const QString &line : lines)
        QVERIFY2(clf.match(line).hasMatch(), qPrintable(line));
    // A line is written after its answer, so the next request's line may come first.
    const auto logged = [&lines](const QString &part) {
        return std::any_of(lines.cbegin(), lines.cend(),
                           [&part](const QString &l) { return l.contains(part); });
    };
    QVERIFY(logged("\"GET /Score/getScorePomble.php?level=1&m=AB12 HTTP/1.1\" 200 "));
    QVERIFY(logged("/nothing\\x22here")); // a quote cannot end the field early
    QVERIFY(logged("\"POST /Score/setScorePomble.php HTTP/1.1\" 200 "));
}

void TestServerProcess::forwardedAddressesOnlyFromTheTrustedProxy_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("secondAccepted");
    // One send a minute per address; the second send names another client address.
    QTest::newRow("behind a trusted balancer") << QStringList{"--trusted-proxy", "127.0.0.1"} << true;
    QTest::newRow("a client cannot claim another address") << QStringList{} << false;
}

void TestServerProcess::forwardedAddressesOnlyFromTheTrustedProxy()
{
    QFETCH(QStringList, options);
    QFETCH(bool, secondAccepted);
    QTemporaryDir data;
    kit::ServerProcess server(QStringList{"--db", data.filePath("s.sqlite"), "--sends-per-minute", "1"} +
                              options);
    QVERIFY(server.ok());
    kit::HttpTestClient c("127.0.0.1", QUrl(server.url()).port());
    const auto sendFrom = [&](const char *address, const char *computer, qint32 score) {
        const auto res =
            c.Post("/Score/setScorePomble.php", {{"X-Forwarded-For", std::string("192.0.2.99, ") + address}},
                   kit::gameBody(kit::record(score, 0, "Ala"), computer).toStdString(),
                   "application/x-www-form-urlencoded");
        return res ? res->body : std::string();
    };
    QVERIFY(sendFrom("198.51.100.1", "AAAA", 10).find("Wyniki zapisane.") != std::string::npos);
    const std::string second = sendFrom("198.51.100.2", "BBBB", 20);
    QCOMPARE(second.find("Wyniki zapisane.") != std::string::npos, secondAccepted);
    // Behind the balancer the first client's own address is still limited.
    QVERIFY(sendFrom("198.51.100.1", "CCCC", 30).find("error:Za dużo") != std::string::npos);
}

void TestServerProcess::refusalsFollowTheRequestsLanguage()
{
    QTemporaryDir data;
    kit::ServerProcess server({"--db", data.filePath("s.sqlite")});
    QVERIFY(server.ok());
    kit::HttpTestClient c("127.0.0.1", QUrl(server.url()).port());
    const std::string invisible = kit::gameBody(kit::record(10, 0, " "), "AAAA").toStdString();
    const std::string oversized = invisible + "&pad=" + std::string(300 * 1024, 'x');
    const auto send = [&](const std::string &body, const char *language) {
        kit::HttpHeaders headers;
        if (language)
            headers.emplace_back("Accept-Language", language);
        const auto res =
            c.Post("/Score/setScorePomble.php", headers, body, "application/x-www-form-urlencoded");
        return res ? QString::fromStdString(res->body).remove(QChar(0xFEFF)) : QString();
    };
    QCOMPARE(
        send(invisible, "en"),
        QStringLiteral("error:Score (7 balls) refused: the name must have at least one visible character."));
    QCOMPARE(
        send(invisible, nullptr),
        QStringLiteral("error:Wynik (7 kulek) odrzucony: imię musi mieć przynajmniej jeden widoczny znak."));
    QCOMPARE(send(oversized, "en-GB,en;q=0.9,pl;q=0.5"),
             QStringLiteral("error:The data sent is too large (at most 256 KiB)."));
    QCOMPARE(send(oversized, "pl,en;q=0.5"),
             QStringLiteral("error:Przesłane dane są za duże (najwyżej 256 KiB)."));
}

void TestServerProcess::oneAddressBringsAtMostSixteenComputersOnline()
{
    QTemporaryDir data;
    kit::ServerProcess server({"--db", data.filePath("s.sqlite")});
    QVERIFY(server.ok());
    OnlineView view;
    for (int i = 0; i < 20; ++i)
        view = fetchAs(server.url(), {"Bob", QString::number(0xC000 + i, 16).toUpper()}, 1);
    QVERIFY(view.refilled); // answered all the same
    const auto looks = [&] { return fetchAs(server.url(), {"Bob", "C000"}, 1).label; };
    QTRY_COMPARE(looks(), Message3 + " 16");
    // Still 16 once every note has landed and the count has been looked up again.
    QTest::qWait(1500);
    QCOMPARE(looks(), Message3 + " 16");
}

} // namespace pomble

QTEST_GUILESS_MAIN(pomble::TestServerProcess)
#include "tst_serverprocess.moc"

// Server processes over one PostgreSQL: the test starts a cluster of its own (initdb and
// pg_ctl in a temporary folder, on a local socket only), a database per case. A score sent
// to one is listed by the other, the online count and its limits are shared, and a long
// run of sends leaves the tables no larger than a few minutes of them. Proven scores and the
// daily lists are kept there as in SQLite, and the processes deal the same board of the day.

#include "PlayedGame.h"
#include "ServerTestKit.h"

#include "HttpClient.h"
#include "ScoreFetch.h"
#include "ScoreSend.h"

#include "DailyBoard.h"
#include "PostgresStore.h"
#include "SendScores.h"

#include <libpq-fe.h>

#include <ctime>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pomble {

namespace {

const QString Message3 = QStringLiteral("Liczba osób Online: ");

QString postgresBin()
{
    const QStringList versions =
        QDir("/usr/lib/postgresql").entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (auto it = versions.rbegin(); it != versions.rend(); ++it) {
        const QString bin = "/usr/lib/postgresql/" + *it + "/bin";
        if (QFile::exists(bin + "/initdb") && QFile::exists(bin + "/pg_ctl"))
            return bin;
    }
    return QString();
}

// PostgreSQL refuses to run as root: then the cluster belongs to "nobody", and initdb and
// pg_ctl run as that user.
class Cluster {
public:
    bool start(QString &why)
    {
        bin_ = postgresBin();
        if (bin_.isEmpty()) {
            why = "PostgreSQL's initdb is not installed";
            return false;
        }
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                               QFile::ExeOther);
        data_ = dir_.filePath("data");
        socket_ = dir_.filePath("socket");
        QDir().mkpath(socket_);
        if (geteuid() == 0) {
            const passwd *nobody = getpwnam("nobody");
            if (!nobody) {
                why = "running as root without a user \"nobody\"";
                return false;
            }
            uid_ = nobody->pw_uid;
            gid_ = nobody->pw_gid;
            QDir().mkpath(data_);
            if (chown(QFile::encodeName(data_).constData(), nobody->pw_uid, nobody->pw_gid) != 0 ||
                chown(QFile::encodeName(socket_).constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
                why = "cannot hand the cluster's folders to nobody";
                return false;
            }
            asNobody_ = true;
        }
        if (!run(bin_ + "/initdb",
                 {"-D", data_, "-A", "trust", "-U", "pomble", "-E", "UTF8", "--no-sync", "--no-locale"}, why))
            return false;
        started_ = run(bin_ + "/pg_ctl",
                       {"-D", data_, "-l", socket_ + "/log", "-w", "-t", "30", "-o",
                        "-k " + socket_ + " -c listen_addresses='' -F", "start"},
                       why);
        return started_;
    }
    ~Cluster()
    {
        if (started_) {
            QString ignored;
            run(bin_ + "/pg_ctl", {"-D", data_, "-m", "immediate", "-w", "stop"}, ignored);
        }
    }
    QString uri(const QString &database = QStringLiteral("postgres")) const
    {
        return "postgresql:///" + database + "?host=" + socket_ + "&user=pomble";
    }

private:
    bool run(const QString &program, const QStringList &args, QString &why)
    {
        QProcess p;
        p.setWorkingDirectory(dir_.path());
        p.setProcessChannelMode(QProcess::MergedChannels);
        if (asNobody_) {
            // In the child, between fork and exec: give up root for good.
            const uid_t uid = uid_;
            const gid_t gid = gid_;
            p.setChildProcessModifier([uid, gid] {
                if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
                    _exit(127);
            });
        }
        p.start(program, args);
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            why = program + " failed: " + QString::fromLocal8Bit(p.readAll());
            return false;
        }
        return true;
    }

    QTemporaryDir dir_;
    QString bin_, data_, socket_;
    bool asNobody_ = false;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
    bool started_ = false;
};

// One query's first value, as text; empty on failure.
std::string queryValue(const QString &uri, const std::string &sql)
{
    PGconn *c = PQconnectdb(uri.toStdString().c_str());
    std::string value;
    PGresult *r = PQexec(c, sql.c_str());
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0)
        value = PQgetvalue(r, 0, 0);
    else
        qWarning("%s: %s", sql.c_str(), PQerrorMessage(c));
    PQclear(r);
    PQfinish(c);
    return value;
}

} // namespace

class TestServerPostgres : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void twoServersShareOneStore();
    void onlineCountLimitsHoldAcrossProcesses();
    void sendTablesStayBoundedOverALongRun();
    void provenScoresAndDailyLists();

private:
    // A database of its own for a case.
    QString database(const char *name)
    {
        PGconn *c = PQconnectdb(cluster_.uri().toStdString().c_str());
        PQclear(PQexec(c, (std::string("CREATE DATABASE ") + name).c_str()));
        PQfinish(c);
        return cluster_.uri(QString::fromLatin1(name));
    }

    Cluster cluster_;
};

void TestServerPostgres::initTestCase()
{
    QString why;
    QVERIFY2(cluster_.start(why), qPrintable(why));
}

void TestServerPostgres::twoServersShareOneStore()
{
    const QString db = database("shared");
    kit::ServerProcess one({"--db", db});
    kit::ServerProcess two({"--db", db});
    QVERIFY(one.ok());
    QVERIFY(two.ok());
    QVERIFY(one.url() != two.url());

    pomble::HttpClient client;
    pomble::TWebScoreRecords records;
    records.WWWScore7 = kit::record(6543, 0, QStringLiteral("Łucja <&>"));
    QCOMPARE(pomble::SendScores(client, one.url(), records, "AAAA").kind, pomble::SendScoreOutcome::Sent);
    // Lower than the best: the second server keeps the first one's best too.
    records.WWWScore7 = kit::record(10, 0, QStringLiteral("Łucja <&>"));
    QCOMPARE(pomble::SendScores(client, two.url(), records, "AAAA").kind, pomble::SendScoreOutcome::Sent);

    bool busy = false;
    pomble::TShownScores rows;
    auto result = pomble::ScoreFromNet(client, two.url(), 0, "BBBB", 1, Message3, busy, rows);
    QVERIFY(result.refilled);
    QCOMPARE(rows[0].name, QStringLiteral("Łucja <&>"));
    QCOMPARE(rows[0].score, QStringLiteral("6543"));
    QCOMPARE(rows[0].place, QStringLiteral("1"));
    QCOMPARE(rows[1].score, QStringLiteral("0")); // a placeholder, not the lower score
    QCOMPARE(*result.LOnline, Message3 + " 1");

    // Each process counts what both noted, a moment after the fetches.
    const auto online = [&](const QString &url, const char *computer) {
        return pomble::ScoreFromNet(client, url, 0, computer, 1, Message3, busy, rows).LOnline.value_or("");
    };
    QTRY_COMPARE(online(one.url(), "AAAA"), Message3 + " 2");
    QTRY_COMPARE(online(two.url(), "BBBB"), Message3 + " 2");

    // The flood limit is shared as well: ten sends across both, the eleventh refused.
    records.WWWScore7 = kit::record(20, 0, QStringLiteral("Ola"));
    for (int i = 3; i <= 10; ++i)
        QCOMPARE(pomble::SendScores(client, i % 2 ? one.url() : two.url(), records, "CCCC").kind,
                 pomble::SendScoreOutcome::Sent);
    const auto flood = pomble::SendScores(client, one.url(), records, "DDDD");
    QCOMPARE(flood.kind, pomble::SendScoreOutcome::ServerError);
    QVERIFY(flood.serverText.startsWith("Za dużo"));

    QCOMPARE(one.stop(), 0);
    QCOMPARE(two.stop(), 0);
}

void TestServerPostgres::onlineCountLimitsHoldAcrossProcesses()
{
    const QString db = database("presence");
    server::PostgresStore one(db.toStdString(), 2), two(db.toStdString(), 2);
    kit::checkPresenceLimits(one, two);
}

// Ten minutes of sends from two processes, each send from a computer and an address of its
// own, as a flood of new players would come: the flood tables hold at most the last three
// minutes, and no row is written by every send.
void TestServerPostgres::sendTablesStayBoundedOverALongRun()
{
    const QString db = database("growth");
    server::PostgresStore one(db.toStdString(), 2), two(db.toStdString(), 2);
    constexpr std::int64_t t = 1'800'000'000;
    constexpr int PerMinute = 200;
    const std::string sizes = "SELECT sum(pg_total_relation_size(c.oid)) FROM pg_class c "
                              "WHERE c.relname IN ('sends_0', 'sends_1', 'sends_2', 'sends_3')";
    const std::string rows = "SELECT (SELECT count(*) FROM sends_0) + (SELECT count(*) FROM sends_1) + "
                             "(SELECT count(*) FROM sends_2) + (SELECT count(*) FROM sends_3)";
    const std::string version = "SELECT last_value FROM list_changes_0";
    long long sizeAfterFourMinutes = 0;
    const std::string versionBefore = queryValue(db, version);
    for (int minute = 0; minute < 10; ++minute) {
        for (int i = 0; i < PerMinute; ++i) {
            const int n = minute * PerMinute + i;
            const QString computer = QString::number(0x100000 + n, 16).toUpper();
            const std::string body = kit::gameBody(kit::record(n, 0, "P" + computer), computer).toStdString();
            const server::SendOutcome sent =
                server::handleSend(n % 2 ? one : two, body, "",
                                   "10.9." + std::to_string(n / 256) + "." + std::to_string(n % 256),
                                   t + minute * 60 + i * 60 / PerMinute, 10);
            QVERIFY2(sent.stored, sent.reply.c_str());
        }
        QVERIFY(std::stoll(queryValue(db, rows)) <= 3 * 2 * PerMinute);
        if (minute == 3)
            sizeAfterFourMinutes = std::stoll(queryValue(db, sizes));
    }
    QVERIFY(std::stoll(queryValue(db, sizes)) <= sizeAfterFourMinutes * 5 / 4);
    QCOMPARE(queryValue(db, "SELECT count(*) FROM scores"), std::to_string(10 * PerMinute));
    // The list's version moved with every send, by a sequence rather than an updated row (its
    // first value is 1, before it is raised).
    QCOMPARE(std::stoll(queryValue(db, version)), std::stoll(versionBefore) + 10 * PerMinute - 1);
}

void TestServerPostgres::provenScoresAndDailyLists()
{
    const QString db = database("proven");
    // A database made before scores were proven: its score stays, unproven.
    PGconn *c = PQconnectdb(db.toStdString().c_str());
    PQclear(PQexec(
        c, "CREATE TABLE scores(id BIGSERIAL PRIMARY KEY, level SMALLINT NOT NULL, computer TEXT NOT "
           "NULL, name TEXT NOT NULL, score BIGINT NOT NULL, country TEXT NOT NULL, year TEXT NOT NULL, "
           "at BIGINT NOT NULL, UNIQUE(level, computer, name)); INSERT INTO scores(level, computer, name, "
           "score, country, year, at) VALUES(0, 'AB', 'Old', 99999, 'pl', '1990', 1700000000)"));
    PQfinish(c);

    // Two processes on the store deal the same board of the day, from the secret kept there.
    pomble::HttpClient client;
    QByteArray seeds[2];
    {
        kit::ServerProcess one({"--db", db});
        kit::ServerProcess two({"--db", db});
        QVERIFY(one.ok() && two.ok());
        seeds[0] = getNow(client, one.url() + "/Score/dailyPomble.php?level=0").body;
        seeds[1] = getNow(client, two.url() + "/Score/dailyPomble.php?level=0").body;
        QCOMPARE(seeds[0], seeds[1]);
        QVERIFY(getNow(client, one.url() + "/Score/dailyPomble.php?level=1").body != seeds[0]);
    }
    QCOMPARE(seeds[0].count(','), 2);
    const std::string secret = queryValue(db, "SELECT value FROM secrets WHERE name = 'daily'");
    const server::DailyBoard daily(secret);
    const std::int64_t now = std::time(nullptr);
    QCOMPARE(QByteArray::fromStdString(daily.reply(0, now)), seeds[0]);

    server::PostgresStore store(db.toStdString(), 2);
    auto rows = store.top(0, 10, std::string());
    QCOMPARE(rows.size(), std::size_t(1));
    QVERIFY(!rows[0].proven);

    const std::int64_t today = server::dayOf(now);
    const kit::PlayedGame first = kit::playGame(daily.seed(0, today), 0);
    const kit::PlayedGame second = kit::playGame(daily.seed(0, today), 0, true);
    const server::ProofRules rules{false, &daily};
    const auto send = [&](const QByteArray &body) {
        return server::handleSend(store, body.toStdString(), "", "10.0.0.1", now, 0, server::Language::Polish,
                                  rules)
            .reply;
    };
    QCOMPARE(send(kit::gameBody(kit::record(first.score, 0, "Ala"), "AAAA")),
             std::string("Wyniki zapisane."));
    QCOMPARE(send(kit::provenBody(first, 0, "Ala", "AAAA")), std::string("Wyniki zapisane."));
    QCOMPARE(send(kit::provenBody(second, 0, "Ola", "BBBB")), std::string("Wyniki zapisane."));
    QCOMPARE(send(kit::gameBody(kit::record(second.score + 1, 0, "Ola"), "BBBB")),
             std::string("Wyniki zapisane."));
    // A raised score is refused here too.
    QVERIFY(
        send(kit::provenBody({first.proof, first.score + 1, 0, {}}, 0, "Ela", "CCCC")).rfind("error:", 0) ==
        0);

    rows = store.top(0, 10, std::string());
    QCOMPARE(rows.size(), std::size_t(3));
    int proven = 0;
    for (const auto &r : rows) {
        proven += r.proven;
        QCOMPARE(bool(store.proofOf(r.id, false)), r.proven);
    }
    QCOMPARE(proven, 1); // Ala's; Ola's better unproven score took her best
    QCOMPARE(store.top(0, 10, std::string(), true).size(), std::size_t(1));
    const auto list = store.dailyTop(0, today, 10);
    QCOMPARE(list.size(), std::size_t(2));
    QVERIFY(store.proofOf(list[0].id, true));
    QCOMPARE(store.dailyTop(0, today - 1, 10).size(), std::size_t(0));
    for (const auto &r : rows) {
        if (r.name == "Ola")
            QVERIFY(store.remove(r.id));
    }
    QCOMPARE(store.dailyTop(0, today, 10).size(), std::size_t(1));
}

} // namespace pomble

QTEST_GUILESS_MAIN(pomble::TestServerPostgres)
#include "tst_serverpostgres.moc"

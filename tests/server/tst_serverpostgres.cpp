// Two server processes over one PostgreSQL: the test starts a cluster of its own (initdb and
// pg_ctl in a temporary folder, on a local socket only). A score sent to one is listed by
// the other, and the online count is one for both.

#include "ServerTestKit.h"

#include "HttpClient.h"
#include "ScoreFetch.h"
#include "ScoreSend.h"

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
    QString uri() const { return "postgresql:///postgres?host=" + socket_ + "&user=pomble"; }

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

} // namespace

class TestServerPostgres : public QObject {
    Q_OBJECT

private slots:
    void twoServersShareOneStore();
};

void TestServerPostgres::twoServersShareOneStore()
{
    Cluster cluster;
    QString why;
    QVERIFY2(cluster.start(why), qPrintable(why));

    kit::ServerProcess one({"--db", cluster.uri()});
    kit::ServerProcess two({"--db", cluster.uri()});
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

    result = pomble::ScoreFromNet(client, one.url(), 0, "AAAA", 1, Message3, busy, rows);
    QCOMPARE(*result.LOnline, Message3 + " 2");
    result = pomble::ScoreFromNet(client, two.url(), 0, "BBBB", 1, Message3, busy, rows);
    QCOMPARE(*result.LOnline, Message3 + " 2");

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

} // namespace pomble

QTEST_GUILESS_MAIN(pomble::TestServerPostgres)
#include "tst_serverpostgres.moc"

#pragma once
// What the server tests share: a valid record as the game builds it, JPEG fixtures, and a
// real PombleScoreServer process on a free port of 127.0.0.1.

#include "AwaitReply.h"
#include "ScoreSend.h"
#include "ScoreStore.h"
#include "WebScoreRecord.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace pomble {

namespace kit {

inline QByteArray jpeg(int width, int height, QColor colour = QColor(40, 160, 220))
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    QPainter(&picture).fillRect(0, 0, width / 2, height / 2, Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG");
    return bytes;
}

inline QImage photo()
{
    QImage picture(120, 90, QImage::Format_RGB32);
    picture.fill(QColor(250, 200, 60));
    return picture;
}

// The record the game stores for a player, with the game's own code.
inline QString record(qint32 score, int levelIndex, const QString &name,
                      const QString &code = QStringLiteral("pl"),
                      const QString &countryName = QStringLiteral("Poland"))
{
    WebScoreInput in;
    in.lastScore = score;
    in.levelIndex = levelIndex;
    in.countryName = countryName;
    in.countryCode = code;
    in.userName = name;
    in.userYear = QStringLiteral("1990");
    in.photo = photo();
    return WebScoreRecord::Build(in);
}

inline QByteArray gameBody(const QString &record7, const QString &computer)
{
    pomble::TWebScoreRecords records;
    records.WWWScore7 = record7;
    return pomble::BuildSendBody(records, computer);
}

// A server process with its own data folder; stopped with SIGTERM when it goes.
class ServerProcess {
public:
    explicit ServerProcess(const QStringList &args, const QString &dataHome = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!dataHome.isEmpty())
            env.insert("XDG_DATA_HOME", dataHome);
        process_.setProcessEnvironment(env);
        process_.setProgram(QStringLiteral(POMBLE_SERVER_PROGRAM));
        process_.setArguments(QStringList{"--listen", "127.0.0.1:0"} + args);
        process_.start();
        if (!process_.waitForStarted(5000))
            return;
        static const QRegularExpression listening(R"(listening on (http://127\.0\.0\.1:\d+))");
        QByteArray out;
        for (int i = 0; i < 100 && !process_.canReadLine() && process_.state() == QProcess::Running; ++i)
            process_.waitForReadyRead(100);
        out = process_.readLine();
        const auto m = listening.match(QString::fromUtf8(out));
        if (m.hasMatch())
            url_ = m.captured(1);
    }
    ~ServerProcess() { stop(); }

    bool ok() const { return !url_.isEmpty(); }
    QString url() const { return url_; }
    QProcess &process() { return process_; }

    // SIGTERM, then the exit code; -1 when it does not end in time.
    int stop()
    {
        if (process_.state() == QProcess::NotRunning)
            return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
        process_.terminate();
        if (!process_.waitForFinished(10000)) {
            process_.kill();
            process_.waitForFinished(2000);
            return -1;
        }
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    void kill()
    {
        process_.kill();
        process_.waitForFinished(5000);
    }

private:
    QProcess process_;
    QString url_;
};

// The online count's limits, over two stores on one database as two processes see it: 16
// computers per address per window, however many identifiers it makes up, and one write
// per computer per ten seconds.
inline void checkPresenceLimits(server::ScoreStore &one, server::ScoreStore &two)
{
    using namespace server;
    constexpr std::int64_t t = 1'800'000'000; // the start of an address window
    const auto id = [](int i) { return QString::number(0xA000 + i, 16).toUpper().toStdString(); };
    std::int64_t online = 0;
    for (int i = 0; i < 40; ++i)
        online = (i % 2 ? one : two).noteFetch(id(i), "10.0.0.1", t + 1);
    QCOMPARE(online, MaxComputersPerAddress);
    // The ones taken stay counted; made-up ones from the same address are not, from either.
    QCOMPARE(one.noteFetch(id(0), "10.0.0.1", t + 20), MaxComputersPerAddress);
    QCOMPARE(two.noteFetch(id(39), "10.0.0.1", t + 20), MaxComputersPerAddress);
    QCOMPARE(one.noteFetch("FFFF", "10.0.0.1", t + 20), MaxComputersPerAddress);
    // Another address brings its own.
    QCOMPARE(two.noteFetch("FFFF", "10.0.0.2", t + 20), MaxComputersPerAddress + 1);
    // Ten minutes on, the address may bring new computers again; the old ones have gone.
    QCOMPARE(one.noteFetch(id(30), "10.0.0.1", t + AddressWindowSeconds), std::int64_t(1));

    // A computer fetching again within ten seconds is not written again: its row keeps the
    // first time, and it leaves the count five minutes after that.
    QCOMPARE(two.noteFetch("CAFE", "10.0.0.3", t + 2000), std::int64_t(1));
    QCOMPARE(two.noteFetch("CAFE", "10.0.0.3", t + 2005), std::int64_t(1));
    QCOMPARE(two.noteFetch("BEEF", "10.0.0.4", t + 2000 + OnlineWindowSeconds + 1), std::int64_t(1));
}

// A store whose database has gone away; a test's own store takes from it what it needs.
class BrokenStore : public server::ScoreStore {
public:
    bool presenceDue(const std::string &, const std::string &, std::int64_t) override { fail(); }
    void notePresence(const std::string &, const std::string &, std::int64_t) override { fail(); }
    std::int64_t onlineCount(std::int64_t) override { fail(); }
    server::SendCounts noteSend(const std::string &, const std::string &, std::int64_t, std::int64_t) override
    {
        fail();
    }
    void submit(const std::vector<server::ScoreEntry> &) override { fail(); }
    std::int64_t listVersion(int) override { fail(); }
    std::vector<server::ListedScore> top(int, int, const std::string &, bool) override { fail(); }
    std::vector<server::ListedScore> dailyTop(int, std::int64_t, int) override { fail(); }
    std::optional<server::StoredProof> proofOf(std::int64_t, bool) override { fail(); }
    std::string sharedSecret(const std::string &, const std::string &) override { fail(); }
    std::optional<std::string> photo(std::int64_t) override { fail(); }
    bool remove(std::int64_t) override { fail(); }
    void check() override { fail(); }

protected:
    [[noreturn]] static void fail() { throw std::runtime_error("connection refused"); }
};

} // namespace kit

} // namespace pomble

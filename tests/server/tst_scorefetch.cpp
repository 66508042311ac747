// The fetch reply as the game reads it, and the store's count of computers online.

#include "ServerTestKit.h"

#include "FetchReply.h"
#include "OnlinePresence.h"
#include "ReplyText.h"
#include "ScoreFetch.h"
#include "SendScores.h"
#include "SqliteStore.h"

#include <QTemporaryDir>
#include <QTest>

#include <condition_variable>
#include <mutex>
#include <set>

using namespace pomble::server;

namespace pomble {

namespace {

constexpr std::int64_t T0 = 1'800'000'000; // the start of an address window

// A clock the test moves by hand.
struct ManualClock {
    std::chrono::steady_clock::time_point now{};
    FetchCache::Clock clock()
    {
        return [this] { return now; };
    }
};

std::string sendBody(qint32 score, const QString &name, const QString &computer)
{
    return kit::gameBody(kit::record(score, 0, name), computer).toStdString();
}

// The name on the first line of a fetch reply.
QString firstName(const std::string &lines)
{
    return QString::fromStdString(lines).split(u'\n').first().section(u',', 2, 2);
}

ListedScore row(std::int64_t id, std::int64_t score, const std::string &name, const std::string &cc = "pl")
{
    return {id, score, name, cc, 1'766'534'400 /* 24-12-2025 */, 0};
}

// Presence writes that wait until the test lets them through; the count is of those written.
class HeldPresence final : public kit::BrokenStore {
public:
    bool presenceDue(const std::string &, const std::string &, std::int64_t) override { return true; }
    void notePresence(const std::string &computer, const std::string &, std::int64_t) override
    {
        std::unique_lock<std::mutex> lock(mutex_);
        open_.wait(lock, [this] { return released_; });
        written_.insert(computer);
    }
    std::int64_t onlineCount(std::int64_t) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return std::int64_t(written_.size());
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        open_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable open_;
    bool released_ = false;
    std::set<std::string> written_;
};

} // namespace

class TestScoreFetch : public QObject {
    Q_OBJECT

private slots:
    void replyHasEveryLineTheGameNeeds();
    void theGameFindsItsRows_data();
    void theGameFindsItsRows();
    void onlineCountsComputersOfTheLastFiveMinutes();
    void onlineCountTakesAtMostSixteenComputersPerAddress();
    void aFetchNeverWaitsForItsPresenceNote();
    void theCachedListIsBuiltAgainAtMostEveryTenthOfASecond();
    void theCacheSeesAnotherProcesssRemoval();
    void theCachesOwnThreadPicksUpASend();
};

void TestScoreFetch::replyHasEveryLineTheGameNeeds()
{
    const std::vector<ListedScore> rows = {row(7, 900, "Zoë, \"the\" <best>"), row(3, 900, "Иван"),
                                           row(9, 50, "Ala", "de")};
    const QByteArray reply = QByteArray::fromStdString(fetchReply(scoreLines(rows), 4));
    QVERIFY(reply.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = pomble::ReplyLines(reply);
    QCOMPARE(lines.size(), FetchScoreLines + 1);
    // Equal scores share a place; a comma in a name keeps the fields after it in place.
    QCOMPARE(lines[0], QStringLiteral("1,900,Zoë‚ \"the\" <best>,24-12-2025,pl,7"));
    QCOMPARE(lines[1], QStringLiteral("1,900,Иван,24-12-2025,pl,3"));
    QCOMPARE(lines[2], QStringLiteral("3,50,Ala,24-12-2025,de,9"));
    QCOMPARE(lines[3], QStringLiteral("4,0,------,,,"));
    QCOMPARE(lines[998], QStringLiteral("999,0,------,,,"));
    QCOMPARE(lines.last(), QStringLiteral("4"));
}

// clang-format off
void TestScoreFetch::theGameFindsItsRows_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("running");
    QTest::addColumn<QString>("firstPlace");
    QTest::addColumn<QString>("lastPlace");

    // Stored scores are 10000, 9990, ... (place i+1 has 10000 - 10 i).
    QTest::newRow("empty list, new game") << 0 << 0 << "990" << "999";
    QTest::newRow("empty list, any score") << 0 << 500 << "1" << "10";
    QTest::newRow("three stored, new game") << 3 << 0 << "990" << "999";
    QTest::newRow("three stored, beating none") << 3 << 5 << "1" << "10";
    QTest::newRow("deep in a long list") << 2000 << 8000 << "192" << "201";
    QTest::newRow("above everyone") << 2000 << 20000 << "1" << "10";
}
// clang-format on

void TestScoreFetch::theGameFindsItsRows()
{
    QFETCH(int, stored);
    QFETCH(int, running);
    QFETCH(QString, firstPlace);
    QFETCH(QString, lastPlace);
    std::vector<ListedScore> rows;
    for (int i = 0; i < stored; ++i)
        rows.push_back(row(i + 1, 10000 - 10 * i, "P" + std::to_string(i + 1)));
    const QStringList lines = pomble::ReplyLines(QByteArray::fromStdString(fetchReply(scoreLines(rows), 1)));
    pomble::TShownScores shown;
    const auto result = pomble::FillOnlineRows(lines, running, QStringLiteral("Liczba osób Online: "), shown);
    QVERIFY(result.refilled);
    QCOMPARE(shown[0].place, firstPlace);
    QCOMPARE(shown[9].place, lastPlace);
}

void TestScoreFetch::onlineCountsComputersOfTheLastFiveMinutes()
{
    QTemporaryDir dir;
    SqliteStore store(dir.filePath("s.sqlite").toStdString(), 2);
    constexpr std::int64_t t = 1'800'000'000;
    struct Step {
        const char *computer;
        std::int64_t at;
        std::int64_t expected;
    };
    const Step steps[] = {
        {"AAAA", t, 1},
        {"AAAA", t + 10, 1}, // the same computer again
        {"BBBB", t + 100, 2},
        {"", t + 120, 3},         // no adapter: an empty identifier is one more computer
        {"not hex!", t + 130, 4}, // counted now, but not kept
        {"CCCC", t + 140, 4},
        {"CCCC", t + 305, 4}, // AAAA, last seen at t + 10, still within five minutes
        {"CCCC", t + 311, 3}, // and now gone
        {"CCCC", t + 401, 2}, // BBBB gone
        {"AAAA", t + 700, 2}, // CCCC's fetch at t + 401 and this one remain
    };
    for (const Step &s : steps)
        QCOMPARE(store.noteFetch(s.computer, "10.0.0.1", s.at), s.expected);
}

void TestScoreFetch::onlineCountTakesAtMostSixteenComputersPerAddress()
{
    QTemporaryDir dir;
    const std::string file = dir.filePath("s.sqlite").toStdString();
    // Two stores on one file stand for two server processes: the share lives in the file.
    SqliteStore one(file, 2), two(file, 2);
    kit::checkPresenceLimits(one, two);
}

void TestScoreFetch::aFetchNeverWaitsForItsPresenceNote()
{
    HeldPresence store;
    OnlinePresence presence(store, [] { return T0; });
    // Before any note has landed a fetch still shows its own computer; an unusable id is one
    // more on top of the count.
    QCOMPARE(presence.shown("AAAA"), std::int64_t(1));
    QCOMPARE(presence.shown("not hex!"), std::int64_t(1));

    // The store holds every write: the notes are queued, then dropped, and none waits. More
    // than two queues' worth, as the writer may hold one it took.
    const int notes = int(2 * OnlinePresence::MaxQueued) + 10;
    for (int i = 0; i < notes; ++i)
        presence.note(QString::number(i, 16).toUpper().toStdString(), "10.0.0.1");
    QVERIFY(presence.dropped() >= 10);
    QCOMPARE(presence.shown("AAAA"), std::int64_t(1));

    // Let through, what was kept lands and the count follows it.
    store.release();
    const std::int64_t kept = notes - std::int64_t(presence.dropped());
    QTRY_COMPARE(presence.shown("AAAA"), kept);
    QCOMPARE(presence.shown("not hex!"), kept + 1);
}

void TestScoreFetch::theCachedListIsBuiltAgainAtMostEveryTenthOfASecond()
{
    QTemporaryDir dir;
    SqliteStore store(dir.filePath("s.sqlite").toStdString(), 2);
    ManualClock clock;
    FetchCache cache(store, false, clock.clock());
    const auto empty = cache.lines(0);
    QCOMPARE(cache.rebuilds(), std::uint64_t(1));

    // Many sends: the fetches keep getting the lines built before them.
    for (int i = 0; i < 50; ++i) {
        const std::string computer = QString::number(0xB000 + i, 16).toUpper().toStdString();
        const SendOutcome sent =
            handleSend(store, sendBody(100 + i, "P" + QString::number(i), computer.c_str()), "",
                       "10.1.0." + std::to_string(i), T0, 10);
        QVERIFY(sent.stored);
        QCOMPARE(cache.lines(0), empty);
    }
    clock.now += FetchCache::MaxAge - std::chrono::milliseconds(1);
    cache.refresh();
    QCOMPARE(cache.lines(0), empty);
    QCOMPARE(cache.rebuilds(), std::uint64_t(1));

    // A tenth of a second after the last look: built once, with every send in it.
    clock.now += std::chrono::milliseconds(1);
    cache.refresh();
    QCOMPARE(cache.rebuilds(), std::uint64_t(2));
    const auto built = cache.lines(0);
    QCOMPARE(firstName(*built), QStringLiteral("P49"));
    // Nothing changed since: looking again builds nothing; other levels were never asked for.
    clock.now += 10 * FetchCache::MaxAge;
    cache.refresh();
    QCOMPARE(cache.rebuilds(), std::uint64_t(2));
    QCOMPARE(cache.lines(0), built);

    // A send that changes no list (a lower score) builds nothing either; a removal does.
    QVERIFY(handleSend(store, sendBody(1, "P49", "B031"), "", "10.2.0.1", T0, 10).stored);
    clock.now += FetchCache::MaxAge;
    cache.refresh();
    QCOMPARE(cache.rebuilds(), std::uint64_t(2));
    QVERIFY(store.remove(store.top(0, 1, std::string())[0].id));
    clock.now += FetchCache::MaxAge;
    cache.refresh();
    QCOMPARE(cache.rebuilds(), std::uint64_t(3));
    QCOMPARE(firstName(*cache.lines(0)), QStringLiteral("P48"));
}

void TestScoreFetch::theCacheSeesAnotherProcesssRemoval()
{
    QTemporaryDir dir;
    const std::string file = dir.filePath("s.sqlite").toStdString();
    SqliteStore server(file, 2);
    ManualClock clock;
    FetchCache cache(server, false, clock.clock());
    QVERIFY(handleSend(server, sendBody(900, "Spammer", "AAAA"), "", "10.0.0.1", T0, 10).stored);
    QVERIFY(handleSend(server, sendBody(500, "Ala", "BBBB"), "", "10.0.0.2", T0, 10).stored);
    QCOMPARE(firstName(*cache.lines(0)), QStringLiteral("Spammer"));
    {
        SqliteStore moderator(file, 1); // the command line's --remove
        QVERIFY(moderator.remove(moderator.top(0, 1, std::string())[0].id));
    }
    clock.now += FetchCache::MaxAge;
    cache.refresh();
    QCOMPARE(firstName(*cache.lines(0)), QStringLiteral("Ala"));
}

void TestScoreFetch::theCachesOwnThreadPicksUpASend()
{
    QTemporaryDir dir;
    SqliteStore store(dir.filePath("s.sqlite").toStdString(), 2);
    FetchCache cache(store);
    QCOMPARE(firstName(*cache.lines(1)), QStringLiteral("------"));
    pomble::TWebScoreRecords records;
    records.WWWScore5 = kit::record(300, 1, "Ola");
    QVERIFY(handleSend(store, pomble::BuildSendBody(records, "AAAA").toStdString(), "", "10.0.0.1", T0, 10)
                .stored);
    QTRY_COMPARE_WITH_TIMEOUT(firstName(*cache.lines(1)), QStringLiteral("Ola"), 5000);
    QCOMPARE(cache.rebuilds(), std::uint64_t(2));
}

} // namespace pomble

QTEST_GUILESS_MAIN(pomble::TestScoreFetch)
#include "tst_scorefetch.moc"

// Proven scores: a game played through the game's own core and sent the way the game sends
// it is replayed by the server and listed as proven; a record whose score, presses, level or
// board do not match its proof is refused and nothing of the send is stored; an older
// client's record without a proof is listed unproven; games dealt from the day's board go to
// that day's list too; the replay the page draws ends on the game's own last board.

#include "PlayedGame.h"

#include "Base64Url.h"
#include "DailyBoard.h"
#include "DailyBoardFetch.h"
#include "FetchReply.h"
#include "HttpClient.h"
#include "ReplayReply.h"
#include "SendScores.h"
#include "SqliteStore.h"

#include <sqlite3.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>
#include <functional>

using namespace pomble::server;

namespace pomble {

namespace {

const QString Ala = QStringLiteral("1A2B3C4D");
const QString Ola = QStringLiteral("5E6F7A8B");
constexpr std::int64_t T0 = 1'800'000'000;
constexpr std::uint64_t Seed = 0x0123456789ABCDEFull;
const char *const Secret = "a secret of the test, not a real one";

// The proof with its bytes changed by edit.
QString editedProof(const QString &text, const std::function<void(GameProof &)> &edit)
{
    auto proof = ParseProofText(text.toStdString());
    edit(*proof);
    return QString::fromStdString(ProofText(*proof));
}

QByteArray bodyWith(const QString &record, const QString &proof, int level = 0)
{
    return BuildSendBody(kit::recordsOf(level, record, proof), Ala);
}

} // namespace

class TestProvenScores : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void aPlayedGameIsListedProven();
    void forgedRecordsAreRefused_data();
    void forgedRecordsAreRefused();
    void anOlderClientsRecordIsUnproven();
    void theBestScoreStaysWithItsOwnMark();
    void dailyGamesGoToTheirDaysList();
    void theReplayEndsOnTheGamesLastBoard();
    void anOlderFileGetsTheColumns();
    void theGameGetsTheDaysBoardFromTheServer();
    void aSecretThatWillNotDoStopsTheStart();
    void dailyRepliesTheGameTakes_data();
    void dailyRepliesTheGameTakes();

private:
    std::string send(const QByteArray &body, const ProofRules &rules = {}, std::int64_t now = T0,
                     Language language = Language::Polish)
    {
        return handleSend(*store_, body.toStdString(), "application/x-www-form-urlencoded", "10.0.0.1", now,
                          0, language, rules)
            .reply;
    }

    kit::PlayedGame game_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<SqliteStore> store_;
};

void TestProvenScores::initTestCase()
{
    game_ = kit::playGame(Seed, 0);
    QVERIFY(!game_.proof.isEmpty());
    QVERIFY(game_.presses > 10);
    QVERIFY(game_.score > 0);
}

void TestProvenScores::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    store_ = std::make_unique<SqliteStore>(dir_->filePath("scores.sqlite").toStdString(), 2);
}

void TestProvenScores::cleanup()
{
    store_.reset();
    dir_.reset();
}

void TestProvenScores::aPlayedGameIsListedProven()
{
    QCOMPARE(send(kit::provenBody(game_, 0, "Ala", Ala)), std::string("Wyniki zapisane."));
    QCOMPARE(send(kit::gameBody(kit::record(game_.score - 1, 0, "Ola"), Ola)),
             std::string("Wyniki zapisane."));
    const auto rows = store_->top(0, 10, std::string());
    QCOMPARE(rows.size(), std::size_t(2));
    QCOMPARE(rows[0].score, std::int64_t(game_.score));
    QVERIFY(rows[0].proven);
    QVERIFY(!rows[1].proven);
    // The fetch's field 6 marks it and still names the entry; the unproven one is as before.
    const std::string lines = scoreLines(rows);
    QVERIFY(lines.find("," + std::to_string(rows[0].id) + "P\n") != std::string::npos);
    QVERIFY(lines.find("," + std::to_string(rows[1].id) + "\n") != std::string::npos);
    // The proven-only view lists it alone, in a country too.
    const auto proven = store_->top(0, 10, std::string(), true);
    QCOMPARE(proven.size(), std::size_t(1));
    QCOMPARE(proven[0].id, rows[0].id);
    QCOMPARE(store_->top(0, 10, "pl", true).size(), std::size_t(1));
    QCOMPARE(store_->top(0, 10, "de", true).size(), std::size_t(0));
    // Proven-only takes it and refuses the older client.
    QCOMPARE(send(kit::provenBody(game_, 0, "Ela", "9999"), ProofRules{true, nullptr}),
             std::string("Wyniki zapisane."));
}

// clang-format off
void TestProvenScores::forgedRecordsAreRefused_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");

    const QString proof = game_.proof;
    const QString record = kit::record(game_.score, 0, "Ala");
    QTest::newRow("score raised by one")
        << bodyWith(kit::record(game_.score + 1, 0, "Ala"), proof)
        << QStringLiteral("Wynik odrzucony: zapis gry daje wynik %1, a przysłany to %2.").arg(game_.score).arg(game_.score + 1);
    QTest::newRow("the largest score")
        << bodyWith(kit::record(2147483647, 0, "Ala"), proof)
        << QStringLiteral("Wynik odrzucony: zapis gry daje wynik %1, a przysłany to 2147483647.").arg(game_.score);
    // The first press made again: that group is gone.
    QTest::newRow("a press repeated")
        << bodyWith(record, editedProof(proof, [](GameProof &p) { p.presses.insert(p.presses.begin() + 1, p.presses[0]); }))
        << QStringLiteral("Wynik odrzucony: w zapisie gry ruch 2 nie zbija żadnych kulek.");
    QTest::newRow("the last press left out")
        << bodyWith(record, editedProof(proof, [](GameProof &p) { p.presses.pop_back(); }))
        << QStringLiteral("Wynik odrzucony: zapis gry daje");
    QTest::newRow("another deal")
        << bodyWith(record, editedProof(proof, [](GameProof &p) { p.seed ^= 1; }))
        << QStringLiteral("Wynik odrzucony:");
    QTest::newRow("the proof of another level")
        << bodyWith(kit::record(game_.score, 1, "Ala"), proof, 1)
        << QStringLiteral("Wynik odrzucony: zapis gry pochodzi z innego poziomu gry.");
    QTest::newRow("a smaller board")
        << bodyWith(record, editedProof(proof, [](GameProof &p) { p.columns = 10; p.presses.clear(); }))
        << QStringLiteral("Wynik odrzucony: zapis gry pochodzi z planszy innej wielkości niż 18 x 12.");
    QTest::newRow("not base64url")
        << bodyWith(record, QStringLiteral("AQ$$"))
        << QStringLiteral("Wynik odrzucony: zapis gry przy wyniku jest uszkodzony.");
    QTest::newRow("cut short")
        << bodyWith(record, proof.left(proof.size() - 3))
        << QStringLiteral("Wynik odrzucony: zapis gry przy wyniku jest uszkodzony.");
    // One forged record refuses the good one beside it as well.
    TWebScoreRecords both;
    both.WWWScore7 = record;
    both.WWWProof7 = proof;
    both.WWWScore3 = kit::record(100, 2, "Ala");
    both.WWWProof3 = QStringLiteral("AQAAAAAAAAAqAhIMAA");
    QTest::newRow("a forged record beside a good one")
        << BuildSendBody(both, Ala) << QStringLiteral("Wynik odrzucony: zapis gry daje wynik 0, a przysłany to 100.");
}
// clang-format on

void TestProvenScores::forgedRecordsAreRefused()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    const QString reply = QString::fromStdString(send(body));
    QVERIFY2(reply.startsWith("error:" + message), qPrintable(reply));
    for (int level = 0; level < 3; ++level)
        QCOMPARE(store_->top(level, 10, std::string()).size(), std::size_t(0));
}

void TestProvenScores::anOlderClientsRecordIsUnproven()
{
    const QByteArray old = kit::gameBody(kit::record(5000, 0, "Ala"), Ala);
    QVERIFY(!old.contains("WWWProof"));
    QCOMPARE(send(old), std::string("Wyniki zapisane."));
    const auto rows = store_->top(0, 10, std::string());
    QCOMPARE(rows.size(), std::size_t(1));
    QVERIFY(!rows[0].proven);
    QCOMPARE(store_->top(0, 10, std::string(), true).size(), std::size_t(0));
    QVERIFY(!store_->proofOf(rows[0].id, false));

    // A server for proven scores only refuses it, in the client's language.
    QCOMPARE(
        send(kit::gameBody(kit::record(6000, 0, "Ala"), Ala), ProofRules{true, nullptr}),
        std::string("error:Ten serwer przyjmuje tylko wyniki z zapisem gry. Zaktualizuj grę i zagraj jeszcze "
                    "raz."));
    QCOMPARE(
        send(kit::gameBody(kit::record(6000, 0, "Ala"), Ala), ProofRules{true, nullptr}, T0,
             Language::English),
        std::string("error:This server takes only scores with the proof of their game. Update the game and "
                    "play again."));
    QCOMPARE(send(bodyWith(kit::record(game_.score + 1, 0, "Ala"), game_.proof), {}, T0, Language::English),
             "error:Score refused: the proof of the game gives a score of " + std::to_string(game_.score) +
                 ", the record says " + std::to_string(game_.score + 1) + ".");
    QCOMPARE(store_->top(0, 10, std::string())[0].score, std::int64_t(5000));
}

// One best per computer, name and level: a better score replaces the best whether proven or
// not and brings its own mark; an equal proven one replaces an unproven one, not the reverse.
void TestProvenScores::theBestScoreStaysWithItsOwnMark()
{
    const auto best = [this] { return store_->top(0, 10, std::string()).at(0); };
    QCOMPARE(send(kit::gameBody(kit::record(game_.score, 0, "Ala"), Ala)), std::string("Wyniki zapisane."));
    QVERIFY(!best().proven);
    QCOMPARE(send(kit::provenBody(game_, 0, "Ala", Ala)), std::string("Wyniki zapisane."));
    QVERIFY(best().proven);
    QCOMPARE(send(kit::gameBody(kit::record(game_.score, 0, "Ala"), Ala)), std::string("Wyniki zapisane."));
    QVERIFY(best().proven);
    QCOMPARE(send(kit::gameBody(kit::record(game_.score + 10, 0, "Ala"), Ala)),
             std::string("Wyniki zapisane."));
    QCOMPARE(best().score, std::int64_t(game_.score + 10));
    QVERIFY(!best().proven);
    QCOMPARE(store_->top(0, 10, std::string()).size(), std::size_t(1));
    QCOMPARE(store_->top(0, 10, std::string(), true).size(), std::size_t(0));
}

void TestProvenScores::dailyGamesGoToTheirDaysList()
{
    const DailyBoard daily(Secret);
    const std::int64_t today = dayOf(T0);
    // Another secret deals other boards; the seed is the one the game is sent.
    QVERIFY(DailyBoard("another secret of sixteen bytes").seed(0, today) != daily.seed(0, today));
    QVERIFY(daily.seed(0, today) != daily.seed(1, today));
    QCOMPARE(daily.reply(0, T0),
             dayText(today) + ",0," +
                 QString::number(daily.seed(0, today), 16).toUpper().rightJustified(16, '0').toStdString() +
                 "\n");
    const ProofRules rules{false, &daily};

    // Two players on today's board, one who finished yesterday's after midnight, one on a
    // board of two days ago and one on a board of no day.
    const kit::PlayedGame first = kit::playGame(daily.seed(0, today), 0);
    const kit::PlayedGame second = kit::playGame(daily.seed(0, today), 0, true);
    const kit::PlayedGame late = kit::playGame(daily.seed(0, today - 1), 0);
    const kit::PlayedGame old = kit::playGame(daily.seed(0, today - 2), 0);
    QCOMPARE(send(kit::provenBody(first, 0, "Ala", Ala), rules), std::string("Wyniki zapisane."));
    QCOMPARE(send(kit::provenBody(second, 0, "Ola", Ola, "de", "Germany"), rules),
             std::string("Wyniki zapisane."));
    QCOMPARE(send(kit::provenBody(late, 0, "Ela", "EEEE"), rules), std::string("Wyniki zapisane."));
    QCOMPARE(send(kit::provenBody(old, 0, "Iza", "AAAA"), rules), std::string("Wyniki zapisane."));
    QCOMPARE(send(kit::provenBody(game_, 0, "Ula", "BBBB"), rules), std::string("Wyniki zapisane."));

    const auto list = store_->dailyTop(0, today, 10);
    QCOMPARE(list.size(), std::size_t(2));
    QStringList names;
    for (const ListedScore &r : list) {
        names << QString::fromStdString(r.name);
        QVERIFY(r.proven);
        QCOMPARE(r.score, std::int64_t(r.name == "Ala" ? first.score : second.score));
        QVERIFY(store_->proofOf(r.id, true));
    }
    names.sort();
    QCOMPARE(names, QStringList({"Ala", "Ola"}));
    QCOMPARE(store_->dailyTop(0, today - 1, 10).size(), std::size_t(1));
    QCOMPARE(store_->dailyTop(0, today - 2, 10).size(), std::size_t(0));
    QCOMPARE(store_->dailyTop(1, today, 10).size(), std::size_t(0));
    // Everyone is on the all-time list.
    QCOMPARE(store_->top(0, 10, std::string(), true).size(), std::size_t(5));

    // Taking a player off the list takes them off the daily lists too.
    const auto all = store_->top(0, 10, std::string());
    for (const ListedScore &r : all) {
        if (r.name == "Ola")
            QVERIFY(store_->remove(r.id));
    }
    QCOMPARE(store_->dailyTop(0, today, 10).size(), std::size_t(1));
}

void TestProvenScores::theReplayEndsOnTheGamesLastBoard()
{
    QCOMPARE(send(kit::provenBody(game_, 0, "Ala <&>", Ala)), std::string("Wyniki zapisane."));
    const auto stored = store_->proofOf(store_->top(0, 1, std::string())[0].id, false);
    QVERIFY(stored);
    const auto json = replayJson(*stored);
    QVERIFY(json);
    const QJsonObject replay = QJsonDocument::fromJson(QByteArray::fromStdString(*json)).object();
    QCOMPARE(replay["name"].toString(), QStringLiteral("Ala <&>"));
    QCOMPARE(replay["score"].toInt(), game_.score);
    QCOMPARE(replay["columns"].toInt(), 18);
    QCOMPARE(replay["rows"].toInt(), 12);
    const QJsonArray boards = replay["boards"].toArray();
    QCOMPARE(boards.size(), game_.presses + 1);
    QCOMPARE(replay["presses"].toArray().size(), game_.presses);
    QCOMPARE(replay["scores"].toArray().last().toInt(), game_.score);
    QCOMPARE(boards.last().toString().toStdString(), game_.lastBoard);
    QCOMPARE(boards.first().toString().toStdString(), kit::dealtBoard(Seed, 7));
    // No tag of a name reaches a page that would put the JSON in one.
    QVERIFY(json->find('<') == std::string::npos);
}

// A file made before scores were proven: its scores stay, unproven, and new ones are proven.
void TestProvenScores::anOlderFileGetsTheColumns()
{
    store_.reset();
    const std::string path = dir_->filePath("old.sqlite").toStdString();
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    QCOMPARE(
        sqlite3_exec(db,
                     "CREATE TABLE scores(id INTEGER PRIMARY KEY, level INTEGER NOT NULL, computer TEXT NOT "
                     "NULL, name TEXT NOT NULL, score INTEGER NOT NULL, country TEXT NOT NULL, year TEXT NOT "
                     "NULL, at INTEGER NOT NULL, UNIQUE(level, computer, name));"
                     "INSERT INTO scores VALUES(7, 0, 'AB', 'Old', 99999, 'pl', '1990', 1700000000);",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    for (int opening = 0; opening < 2; ++opening) {
        store_ = std::make_unique<SqliteStore>(path, 2);
        const auto rows = store_->top(0, 10, std::string());
        QCOMPARE(rows.at(0).id, std::int64_t(7));
        QVERIFY(!rows[0].proven);
    }
    QCOMPARE(send(kit::provenBody(game_, 0, "Ala", Ala)), std::string("Wyniki zapisane."));
    QCOMPARE(store_->top(0, 10, std::string(), true).size(), std::size_t(1));
}

// The game's own client against the real server: the day's seed, a game dealt from it and
// sent lands on the day's list, its replay kept back while the board takes scores; a server
// for proven scores only refuses the older client; without a server the game gets no seed.
void TestProvenScores::theGameGetsTheDaysBoardFromTheServer()
{
    QFile secret(dir_->filePath("daily-secret"));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write(QByteArray(Secret) + "\n");
    secret.close();
    const QString db = dir_->filePath("server.sqlite");
    kit::ServerProcess server({"--db", db, "--daily-secret-file", secret.fileName(), "--proven-only"});
    QVERIFY(server.ok());

    HttpClient client;
    const auto fetch = [&](const QString &url, int level) {
        return awaitCallback<std::optional<std::uint64_t>>(
            [&](auto done) { FetchDailyBoard(client, url, level, done); });
    };
    const std::int64_t now = std::time(nullptr);
    const DailyBoard daily(Secret);
    const auto seed = fetch(server.url(), 2);
    QVERIFY(seed);
    QCOMPARE(getNow(client, server.url() + "/Score/dailyPomble.php?level=3").status, 400L);
    QCOMPARE(*seed, daily.seed(2, dayOf(now)));

    const kit::PlayedGame game = kit::playGame(*seed, 2);
    TWebScoreRecords records = kit::provenRecords(game, 2, "Ala");
    QCOMPARE(SendScores(client, server.url(), records, Ala).kind, SendScoreOutcome::Sent);
    records.WWWProof3.reset();
    const SendScoreOutcome old = SendScores(client, server.url(), records, Ola);
    QCOMPARE(old.kind, SendScoreOutcome::ServerError);
    QVERIFY(old.serverText.startsWith("Ten serwer przyjmuje tylko wyniki z zapisem gry."));

    SqliteStore beside(db.toStdString(), 1);
    const auto list = beside.dailyTop(2, dayOf(now), 10);
    QCOMPARE(list.size(), std::size_t(1));
    QCOMPARE(list[0].score, std::int64_t(game.score));
    QCOMPARE(beside.top(2, 10, std::string()).size(), std::size_t(1));

    // Moderation by the entry the fetch's field 6 shows, its P included.
    const QByteArray lines = getNow(client, server.url() + "/Score/getScorePomble.php?level=2&m=EF").body;
    const QString entry = QString::fromUtf8(lines).split('\n').first().section(',', 5);
    QVERIFY2(entry.endsWith('P'), qPrintable(entry));
    // The day's board still takes scores: its games' presses stay hidden, on either list.
    HttpResult replay = getNow(client, server.url() + "/Score/replayPomble.php?id=" + entry);
    QCOMPARE(replay.status, 403L);
    replay = getNow(client, server.url() + "/Score/replayPomble.php?id=d" + QString::number(list[0].id));
    QCOMPARE(replay.status, 403L);
    QVERIFY(!replay.body.contains(game.proof.toLatin1()));

    QProcess moderator;
    moderator.start(QStringLiteral(POMBLE_SERVER_PROGRAM), {"--db", db, "--list", "2"});
    QVERIFY(moderator.waitForFinished(10000));
    QVERIFY(QString::fromUtf8(moderator.readAllStandardOutput())
                .contains(QRegularExpression("\n" + entry + " +1 ")));
    moderator.start(QStringLiteral(POMBLE_SERVER_PROGRAM), {"--db", db, "--remove", entry});
    QVERIFY(moderator.waitForFinished(10000));
    QCOMPARE(moderator.exitCode(), 0);
    QCOMPARE(beside.dailyTop(2, dayOf(now), 10).size(), std::size_t(0));

    // The server gone: no seed, so the window tells the player.
    const QString url = server.url();
    QCOMPARE(server.stop(), 0);
    QVERIFY(!fetch(url, 2));
}

void TestProvenScores::aSecretThatWillNotDoStopsTheStart()
{
    QFile shortSecret(dir_->filePath("short"));
    QVERIFY(shortSecret.open(QIODevice::WriteOnly));
    shortSecret.write("fifteen bytes!!\n");
    shortSecret.close();
    for (const QString &file : {shortSecret.fileName(), dir_->filePath("missing")}) {
        QProcess server;
        server.start(
            QStringLiteral(POMBLE_SERVER_PROGRAM),
            {"--listen", "127.0.0.1:0", "--db", dir_->filePath("s.sqlite"), "--daily-secret-file", file});
        QVERIFY(server.waitForFinished(10000));
        QCOMPARE(server.exitCode(), 1);
        QVERIFY(server.readAllStandardError().contains("fewer than 16 bytes"));
    }
}

void TestProvenScores::dailyRepliesTheGameTakes_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("taken");
    QTest::newRow("the server's line") << QByteArray("2027-01-02,1,00000000DEADBEEF\n") << 1 << true;
    QTest::newRow("another level") << QByteArray("2027-01-02,0,00000000DEADBEEF\n") << 1 << false;
    QTest::newRow("a short seed") << QByteArray("2027-01-02,1,DEADBEEF") << 1 << false;
    QTest::newRow("not hex") << QByteArray("2027-01-02,1,00000000DEADBEEG") << 1 << false;
    QTest::newRow("an error page") << QByteArray("<html>404</html>") << 1 << false;
}

void TestProvenScores::dailyRepliesTheGameTakes()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, level);
    QFETCH(bool, taken);
    const auto seed = ParseDailyBoard(reply, level);
    QCOMPARE(bool(seed), taken);
    if (taken)
        QCOMPARE(*seed, std::uint64_t(0xDEADBEEF));
}

} // namespace pomble

QTEST_GUILESS_MAIN(pomble::TestProvenScores)
#include "tst_provenscores.moc"

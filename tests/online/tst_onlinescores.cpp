// Fetching the world-wide rows and sending the player's records, against a scripted
// server on 127.0.0.1 where the network is involved.

#include "AwaitReply.h"
#include "CodePageText.h"
#include "HttpClient.h"
#include "ReplyText.h"
#include "ScoreFetch.h"
#include "ScoreSend.h"
#include "ScoreServer.h"
#include "ScriptedHttpServer.h"

#include <QStringEncoder>
#include <QTest>

namespace pomble {

namespace {

const QString Message3 = QStringLiteral("Liczba osób Online: ");
const QString Unknown = Message3 + QStringLiteral(" ???");
const QString Absent = QStringLiteral("<absent>");
const QString Id = QStringLiteral("1A2B3C4D");

// Score lines best first: line i has the place "P<i>" and the score top - 10 i in
// seven characters, followed by the count line "7".
QStringList scoreLines(int count, int top = 1000)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("P%1,%2,Name%1,o4_%1,pl,o6_%1").arg(i).arg(top - 10 * i, 7);
    lines << QStringLiteral("7");
    return lines;
}

TShownScores oldRows()
{
    TShownScores rows;
    for (TScore &row : rows) {
        row = {"old", "old", "old", "old", "old", "old", "spare", "-"};
    }
    return rows;
}

QByteArray cp1250(const QString &text)
{
    QStringEncoder encoder("windows-1250");
    return encoder.encode(text);
}

QByteArray utf16(const QString &text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

std::optional<QString> given(const QString &value)
{
    if (value == Absent)
        return std::nullopt;
    return value;
}

QByteArray bodyOf(const QByteArray &request) { return request.mid(request.indexOf("\r\n\r\n") + 4); }

} // namespace

class TestOnlineScores : public QObject {
    Q_OBJECT

private slots:
    void getField_data();
    void getField();
    void replyLines_data();
    void replyLines();
    void fetchWindow_data();
    void fetchWindow();
    void fetchedFieldsGoToTheirColumns();

    void fetchRequestAndLines();
    void failedFetchBringsNoLines();
    void oneFetchPerLevelAtATime();

    void codePageFit_data();
    void codePageFit();
    void sendBody_data();
    void sendBody();
    void proofsFollowTheirRecords_data();
    void proofsFollowTheirRecords();
    void sendRequestDecodesToStoredBytes();
    void serverErrorText_data();
    void serverErrorText();
    void sendOutcome_data();
    void sendOutcome();

    void addresses_data();
    void addresses();
};

// clang-format off
void TestOnlineScores::getField_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("field");
    QTest::newRow("first") << "a,b,c" << 1 << "a";
    QTest::newRow("middle") << "a,b,c" << 2 << "b";
    QTest::newRow("last runs to the end") << "1,2,Jan Kowalski ,x y " << 4 << "x y ";
    QTest::newRow("beyond the fields") << "a,b,c" << 4 << "";
    QTest::newRow("empty last field") << "a,b," << 3 << "";
    QTest::newRow("empty middle field") << "a,,c" << 2 << "";
    QTest::newRow("after an empty field") << "a,,c" << 3 << "c";
    QTest::newRow("empty first field") << ",x" << 1 << "";
    QTest::newRow("single field") << "a" << 1 << "a";
    QTest::newRow("empty line") << "" << 1 << "";
    QTest::newRow("field 0") << "a,b" << 0 << "";
}
// clang-format on

void TestOnlineScores::getField()
{
    QFETCH(QString, line);
    QFETCH(int, n);
    QFETCH(QString, field);
    QCOMPARE(GetField(line, n), field);
}

// clang-format off
void TestOnlineScores::replyLines_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF, final break") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("LF, no final break") << QByteArray("a\nb") << QStringList{"a", "b"};
    QTest::newRow("CR alone") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("CR CR is an empty line") << QByteArray("a\r\rb") << QStringList{"a", "", "b"};
    QTest::newRow("LF CR LF") << QByteArray("a\n\r\nb") << QStringList{"a", "", "b"};
    QTest::newRow("empty line before the final break") << QByteArray("a\r\n\n") << QStringList{"a", ""};
    QTest::newRow("nothing") << QByteArray() << QStringList{};
    QTest::newRow("a lone break") << QByteArray("\n") << QStringList{""};
    QTest::newRow("Windows-1250") << QByteArray("1,9,\xA3\xF3" "d\x9F\r\n3") << QStringList{"1,9,Łódź", "3"};
    QTest::newRow("UTF-8 BOM") << QByteArray("\xEF\xBB\xBF" "1,9,Łódź\n3") << QStringList{"1,9,Łódź", "3"};
    QTest::newRow("UTF-16LE BOM") << utf16("1,9,Żółć\r\n3\r\n", QStringConverter::Utf16LE)
                                  << QStringList{"1,9,Żółć", "3"};
    QTest::newRow("UTF-16BE BOM") << utf16("1,9,Żółć\r3", QStringConverter::Utf16BE)
                                  << QStringList{"1,9,Żółć", "3"};
}
// clang-format on

void TestOnlineScores::replyLines()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, lines);
    QCOMPARE(ReplyLines(reply), lines);
}

// clang-format off
void TestOnlineScores::fetchWindow_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("R");
    QTest::addColumn<bool>("refilled");
    QTest::addColumn<int>("firstLine");  // line shown in row 1
    QTest::addColumn<int>("filledRows"); // rows that took new texts
    QTest::addColumn<QString>("label");

    const QString count = Message3 + QStringLiteral(" 7");
    // Scores 1000, 990, ...: line i holds 1000 - 10 i.
    QTest::newRow("twelve lines, score 0") << scoreLines(12) << 0 << false << 0 << 0 << Unknown;
    QTest::newRow("line 11 first below") << scoreLines(20) << 891 << true << 1 << 10 << count;
    QTest::newRow("equal is not below") << scoreLines(20) << 900 << true << 1 << 10 << count;
    QTest::newRow("line 10 first below") << scoreLines(20) << 901 << true << 0 << 10 << count;
    QTest::newRow("score above all") << scoreLines(12) << 5000 << true << 0 << 10 << count;
    QTest::newRow("line 15 first below") << scoreLines(30) << 851 << true << 5 << 10 << count;
    QTest::newRow("none below, lines 989..998") << scoreLines(1000) << -100000 << true << 989 << 10 << count;
    QTest::newRow("ten score lines") << scoreLines(10) << 5000 << true << 0 << 10 << count;
    // The count line is not a score row.
    QTest::newRow("eight score lines") << scoreLines(8) << 5000 << false << 0 << 8 << Unknown;
    QTest::newRow("only the count line") << QStringList{"7"} << 5000 << false << 0 << 0 << Unknown;
    QTest::newRow("empty reply") << QStringList{} << 0 << false << 0 << 0 << Unknown;

    QStringList bad = scoreLines(20);
    bad[3] = QStringLiteral("P3,abc,Name3,o4_3,pl,o6_3");
    QTest::newRow("score no integer") << bad << 0 << false << 0 << 0 << Unknown;
    QTest::newRow("no integer after the line below") << bad << 5000 << true << 0 << 10 << count;
}
// clang-format on

void TestOnlineScores::fetchWindow()
{
    QFETCH(QStringList, lines);
    QFETCH(int, R);
    QFETCH(bool, refilled);
    QFETCH(int, firstLine);
    QFETCH(int, filledRows);
    QFETCH(QString, label);

    TShownScores rows = oldRows();
    const ScoreFetchResult result = FillOnlineRows(lines, R, Message3, rows);
    QCOMPARE(result.refilled, refilled);
    QVERIFY(result.LOnline.has_value());
    QCOMPARE(*result.LOnline, label);
    for (int row = 0; row < 10; ++row) {
        const QString expected =
            row < filledRows ? QStringLiteral("P%1").arg(firstLine + row) : QStringLiteral("old");
        QCOMPARE(rows[size_t(row)].place, expected);
    }
}

void TestOnlineScores::fetchedFieldsGoToTheirColumns()
{
    QStringList lines = scoreLines(12);
    lines[0] = QStringLiteral("1,  950,Ala & Ola,f4,de,f6,extra");
    TShownScores rows = oldRows();
    QVERIFY(FillOnlineRows(lines, 5000, Message3, rows).refilled);
    const TScore &row = rows[0];
    QCOMPARE(row.place, QStringLiteral("1"));
    QCOMPARE(row.score, QStringLiteral("  950"));
    QCOMPARE(row.name, QStringLiteral("Ala & Ola"));
    QCOMPARE(row.online4, QStringLiteral("f4"));
    QCOMPARE(row.country, QStringLiteral("de"));
    QCOMPARE(row.online6, QStringLiteral("f6"));
    QCOMPARE(row.spare, QStringLiteral("spare"));
    QCOMPARE(row.level, QStringLiteral("-"));
}

void TestOnlineScores::fetchRequestAndLines()
{
    const QStringList lines = scoreLines(12);
    ScriptedHttpServer server({ScriptedReply::ok(lines.join("\r\n").toLatin1() + "\r\n")});
    HttpClient client;
    client.setAcceptLanguage("en");
    const FetchedLines got =
        awaitCallback<FetchedLines>([&](auto done) { ScoreFromNet(client, server.base(), 1, Id, done); });
    QVERIFY(got.has_value());
    QCOMPARE(*got, lines);
    QCOMPARE(server.requests().size(), 1);
    QVERIFY(server.requests().first().startsWith(
        "GET /Score/getScorePomble.php?level=1&m=1A2B3C4D HTTP/1.0\r\n"));
    QVERIFY(server.requests().first().contains("\r\nAccept-Language: en\r\n"));
}

void TestOnlineScores::failedFetchBringsNoLines()
{
    ScriptedHttpServer server({ScriptedReply::ok(scoreLines(12).join("\n").toLatin1(), 404)});
    HttpClient client;
    const FetchedLines got =
        awaitCallback<FetchedLines>([&](auto done) { ScoreFromNet(client, server.base(), 0, Id, done); });
    QVERIFY(!got.has_value());
}

void TestOnlineScores::oneFetchPerLevelAtATime()
{
    ScriptedReply late = ScriptedReply::ok(scoreLines(12).join("\n").toLatin1());
    late.delayMs = 300;
    ScriptedHttpServer server({late});
    HttpClient client;
    OnlineScoreFetch fetch(client);
    QStringList arrived;
    const auto note = [&](const QString &who) {
        return [&arrived, who](const FetchedLines &lines) { arrived << who + (lines ? "" : " failed"); };
    };
    fetch.start(server.base(), 0, Id, note("first"));
    QVERIFY(fetch.OnlineBusy());
    fetch.start(server.base(), 0, Id, note("same level"));
    QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 1, 10000);

    // Another level drops the running fetch: its reply never arrives.
    fetch.start(server.base(), 2, Id, note("level 2"));
    QTRY_COMPARE_WITH_TIMEOUT(arrived.size(), 1, 10000);
    QCOMPARE(arrived, QStringList{"level 2"});
    QVERIFY(!fetch.OnlineBusy());
    QCOMPARE(server.requests().size(), 2);
    QVERIFY(server.requests().last().startsWith("GET /Score/getScorePomble.php?level=2&"));

    fetch.start(server.base(), 2, Id, note("cancelled"));
    fetch.cancel();
    QVERIFY(!fetch.OnlineBusy());
    QTest::qWait(500);
    QCOMPARE(arrived, QStringList{"level 2"});
}

// clang-format off
void TestOnlineScores::codePageFit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QString>("sent");
    QTest::newRow("Polish") << QString::fromUtf8("Źdźbło Łukasz") << true << QString::fromUtf8("Źdźbło Łukasz");
    QTest::newRow("empty") << QString() << true << QString();
    QTest::newRow("yo") << QString::fromUtf8("ё") << false << "e";
    QTest::newRow("Ukrainian") << QString::fromUtf8("Їжак") << false << "Izak";
    QTest::newRow("Greek") << QString::fromUtf8("Αλέξης") << false << "Alexes";
    QTest::newRow("emoji pair is one ?") << QString::fromUtf8("\U0001F3B1") << false << "?";
    QTest::newRow("Latin outside") << QString::fromUtf8("Ørsted") << false << "Orsted";
}
// clang-format on

void TestOnlineScores::codePageFit()
{
    QFETCH(QString, typed);
    QFETCH(bool, fits);
    QFETCH(QString, sent);
    QCOMPARE(FitsCodePage(typed), fits);
    QCOMPARE(AsSentToServer(typed), sent);
}

// clang-format off
void TestOnlineScores::sendBody_data()
{
    QTest::addColumn<QString>("w7");
    QTest::addColumn<QString>("w5");
    QTest::addColumn<QString>("w3");
    QTest::addColumn<QByteArray>("body");
    const QString rec = QStringLiteral("10|2|3.0|Polska|pl|Jan|1990|-161|-81||FFD8");
    QTest::newRow("only 3 colours") << Absent << Absent << rec
                                    << QByteArray("WWWScore3=10|2|3.0|Polska|pl|Jan|1990|-161|-81||FFD8&mac=1A2B3C4D");
    QTest::newRow("all, in order 7 5 3") << "a" << "b" << "c" << QByteArray("WWWScore7=a&WWWScore5=b&WWWScore3=c&mac=1A2B3C4D");
    QTest::newRow("7 and 3") << "a" << Absent << "c" << QByteArray("WWWScore7=a&WWWScore3=c&mac=1A2B3C4D");
    QTest::newRow("stored but empty") << Absent << "" << Absent << QByteArray("WWWScore5=&mac=1A2B3C4D");
    QTest::newRow("form delimiters") << Absent << "A&B=C+D%E" << Absent
                                     << QByteArray("WWWScore5=A%26B%3DC%2BD%25E&mac=1A2B3C4D");
    QTest::newRow("Polish letters in the code page") << "Łódź Wielka" << Absent << Absent
                                                     << QByteArray("WWWScore7=%A3%F3d%9F Wielka&mac=1A2B3C4D");
    QTest::newRow("Cyrillic, transliterated") << QString::fromUtf8("Ёлка Жуков") << Absent << Absent
                                              << QByteArray("WWWScore7=Elka Zukov&mac=1A2B3C4D");
    QTest::newRow("emoji has no letter") << QString::fromUtf8("Ala \U0001F600!") << Absent << Absent
                                         << QByteArray("WWWScore7=Ala ?!&mac=1A2B3C4D");
    QTest::newRow("Latin letters outside the code page") << QString::fromUtf8("Zoë Dvořák Ørsted Māra") << Absent << Absent
                                                         << QByteArray("WWWScore7=Zo%EB Dvo%F8%E1k Orsted Mara&mac=1A2B3C4D");
    QTest::newRow("control bytes") << "a\tb\x7F" << Absent << Absent << QByteArray("WWWScore7=a%09b%7F&mac=1A2B3C4D");
}
// clang-format on

void TestOnlineScores::sendBody()
{
    QFETCH(QString, w7);
    QFETCH(QString, w5);
    QFETCH(QString, w3);
    QFETCH(QByteArray, body);
    TWebScoreRecords records;
    records.WWWScore7 = given(w7);
    records.WWWScore5 = given(w5);
    records.WWWScore3 = given(w3);
    QCOMPARE(BuildSendBody(records, Id), body);
}

// clang-format off
void TestOnlineScores::proofsFollowTheirRecords_data()
{
    QTest::addColumn<QString>("w7");
    QTest::addColumn<QString>("p7");
    QTest::addColumn<QString>("w5");
    QTest::addColumn<QString>("p5");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("right after its record") << "a" << "AQID-_" << Absent << Absent
                                            << QByteArray("WWWScore7=a&WWWProof7=AQID-_&mac=1A2B3C4D");
    QTest::newRow("only the record that has one") << "a" << Absent << "b" << "Zm9v"
                                                  << QByteArray("WWWScore7=a&WWWScore5=b&WWWProof5=Zm9v&mac=1A2B3C4D");
    QTest::newRow("both") << "a" << "P" << "b" << "Q" << QByteArray("WWWScore7=a&WWWProof7=P&WWWScore5=b&WWWProof5=Q&mac=1A2B3C4D");
    QTest::newRow("none without its record") << Absent << "P" << "b" << Absent << QByteArray("WWWScore5=b&mac=1A2B3C4D");
}
// clang-format on

void TestOnlineScores::proofsFollowTheirRecords()
{
    QFETCH(QString, w7);
    QFETCH(QString, p7);
    QFETCH(QString, w5);
    QFETCH(QString, p5);
    QFETCH(QByteArray, body);
    TWebScoreRecords records;
    records.WWWScore7 = given(w7);
    records.WWWScore5 = given(w5);
    records.WWWProof7 = given(p7);
    records.WWWProof5 = given(p5);
    QCOMPARE(BuildSendBody(records, Id), body);
}

void TestOnlineScores::sendRequestDecodesToStoredBytes()
{
    ScriptedHttpServer server({ScriptedReply::ok("OK")});
    HttpClient client;
    client.setAcceptLanguage("pl");
    const QString record = QStringLiteral("25|1|3.0|Czechy|cz|Ala & Ola = 100% +1|1999|-401|-201||FF");
    TWebScoreRecords records;
    records.WWWScore3 = record;
    const SendScoreOutcome outcome = SendScores(client, server.base(), records, Id);
    QCOMPARE(outcome.kind, SendScoreOutcome::Sent);

    QCOMPARE(server.requests().size(), 1);
    const QByteArray request = server.requests().first();
    QVERIFY(request.startsWith("POST /Score/setScorePomble.php HTTP/1.0\r\n"));
    QVERIFY(request.contains("\r\nContent-Type: application/x-www-form-urlencoded\r\n"));
    QVERIFY(request.contains("\r\nUser-Agent: Mozilla/4.0 (compatible; ICS)\r\n"));
    QVERIFY(request.contains("\r\nAccept-Language: pl\r\n"));

    // What a form decoder on the server makes of it.
    const QList<QByteArray> pairs = bodyOf(request).split('&');
    QCOMPARE(pairs.size(), 2);
    QVERIFY(pairs[0].startsWith("WWWScore3="));
    QVERIFY(pairs[0].contains("Ala %26 Ola %3D 100%25 %2B1"));
    QCOMPARE(QByteArray::fromPercentEncoding(pairs[0].mid(10)), cp1250(record));
    QCOMPARE(pairs[1], QByteArray("mac=1A2B3C4D"));
}

// clang-format off
void TestOnlineScores::serverErrorText_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("isError");
    QTest::addColumn<QString>("text");
    QTest::newRow("error with text") << QByteArray("error:Za niski wynik") << true << "Za niski wynik";
    QTest::newRow("error alone") << QByteArray("error:") << true << "";
    QTest::newRow("in the code page") << QByteArray("error:Z\xB3y nick") << true << "Zły nick";
    QTest::newRow("after a UTF-8 BOM") << QByteArray("\xEF\xBB\xBF" "error:Zły nick") << true << "Zły nick";
    QTest::newRow("after a UTF-16LE BOM") << utf16("error:za mało punktów", QStringConverter::Utf16LE) << true
                                          << "za mało punktów";
    QTest::newRow("after a UTF-16BE BOM") << utf16("error:za mało punktów", QStringConverter::Utf16BE) << true
                                          << "za mało punktów";
    QTest::newRow("lines kept") << QByteArray("error:a\r\nb") << true << "a\r\nb";
    QTest::newRow("capitalised is success") << QByteArray("Error:x") << false << "";
    QTest::newRow("leading blank is success") << QByteArray(" error:x") << false << "";
    QTest::newRow("plain reply") << QByteArray("OK") << false << "";
    QTest::newRow("empty reply") << QByteArray() << false << "";
    QTest::newRow("cut at 5000") << QByteArray("error:" + QByteArray(6000, 'x')) << true << QString(5000, u'x');
}
// clang-format on

void TestOnlineScores::serverErrorText()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, isError);
    QFETCH(QString, text);
    const std::optional<QString> error = ServerErrorText(reply);
    QCOMPARE(error.has_value(), isError);
    if (isError)
        QCOMPARE(*error, text);
}

// clang-format off
void TestOnlineScores::sendOutcome_data()
{
    QTest::addColumn<bool>("hasRecord");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("caption");
    QTest::addColumn<QString>("text");

    const QByteArray ok = ScriptedReply::ok("OK").bytes;
    QTest::newRow("no record") << false << ok << int(SendScoreOutcome::NoRecord) << 13 << 12 << "";
    QTest::newRow("accepted") << true << ok << int(SendScoreOutcome::Sent) << 11 << 12 << "";
    QTest::newRow("empty reply body") << true << ScriptedReply::ok("").bytes << int(SendScoreOutcome::Sent) << 11 << 12 << "";
    QTest::newRow("server error text") << true << ScriptedReply::ok(cp1250("error:Spróbuj jutro")).bytes
                                       << int(SendScoreOutcome::ServerError) << 0 << 0 << "Spróbuj jutro";
    QTest::newRow("401 body is used") << true << ScriptedReply::ok("error:x", 401).bytes
                                      << int(SendScoreOutcome::ServerError) << 0 << 0 << "x";
    QTest::newRow("500") << true << ScriptedReply::ok("error:x", 500).bytes
                         << int(SendScoreOutcome::RequestFailed) << 9 << 10 << "";
    QTest::newRow("connection dropped") << true << QByteArray() << int(SendScoreOutcome::RequestFailed) << 9 << 10 << "";
}
// clang-format on

void TestOnlineScores::sendOutcome()
{
    QFETCH(bool, hasRecord);
    QFETCH(QByteArray, reply);
    QFETCH(int, kind);
    QFETCH(int, message);
    QFETCH(int, caption);
    QFETCH(QString, text);

    ScriptedHttpServer server({ScriptedReply{reply}});
    HttpClient client;
    TWebScoreRecords records;
    if (hasRecord)
        records.WWWScore7 = QStringLiteral("5|0|3.0|Polska|pl|Jan|1990|-81|-41||");
    const SendScoreOutcome outcome = SendScores(client, server.base(), records, Id);
    QCOMPARE(int(outcome.kind), kind);
    QCOMPARE(outcome.message, message);
    QCOMPARE(outcome.caption, caption);
    QCOMPARE(outcome.serverText, text);
    QCOMPARE(outcome.askOpenTopList, kind == int(SendScoreOutcome::Sent));
    QCOMPARE(server.requests().size(), hasRecord ? 1 : 0);
}

// clang-format off
void TestOnlineScores::addresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("expected");
    QTest::newRow("fetch") << FetchScoresAddress(DefaultScoreServer, 2, "00AABBCC")
                           << "http://127.0.0.1:8642/Score/getScorePomble.php?level=2&m=00AABBCC";
    QTest::newRow("send, base with slash") << SendScoresAddress("http://scores.example:81/")
                                           << "http://scores.example:81/Score/setScorePomble.php";
    QTest::newRow("top list, country in lower case") << TopListAddress(DefaultScoreServer, "PL", 0)
                                                     << "http://127.0.0.1:8642/Score/toplistPomble.php?country=pl&level=0";
}
// clang-format on

void TestOnlineScores::addresses()
{
    QFETCH(QString, address);
    QFETCH(QString, expected);
    QCOMPARE(address, expected);
}

} // namespace pomble

QTEST_GUILESS_MAIN(pomble::TestOnlineScores)
#include "tst_onlinescores.moc"

// Score sends as the server takes them: every record checked (a refused send stores
// nothing), both body encodings, one best score per computer, name and level, the flood
// limit and the size limit.

#include "ServerTestKit.h"

#include "SendScores.h"
#include "SqliteStore.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace pomble::server;

namespace pomble {

namespace {

const QString Id = QStringLiteral("1A2B3C4D");
constexpr std::int64_t T0 = 1'800'000'000;

std::string bytes(const QByteArray &b) { return b.toStdString(); }

QByteArray cp1250(const QString &text)
{
    QStringEncoder encoder("windows-1250");
    return encoder.encode(text);
}

QString hex(const QByteArray &b) { return QString::fromLatin1(b.toHex().toUpper()); }

// Field i (from 0) of the valid record replaced by value.
QString withField(int i, const QString &value, qint32 score = 1234)
{
    QStringList f = kit::record(score, 0, QStringLiteral("Ala")).split(u'|');
    f[i] = value;
    return f.join(u'|');
}

} // namespace

class TestScoreSend : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void badRecordsAreRefusedAndNothingIsStored_data();
    void badRecordsAreRefusedAndNothingIsStored();
    void bothBodyEncodingsKeepTheNameAsTyped_data();
    void bothBodyEncodingsKeepTheNameAsTyped();
    void threeRecordsGoToTheirLevels();
    void proofsBesideTheRecordsLeaveThemWhole();
    void onlyABetterScoreReplacesTheBest();
    void floodsAreRefusedPerAddressAndPerComputer();
    void anOversizedBodyIsRefused();
    void thePhotoIsStoredReencoded();
    void invisibleAndReorderingNamesAreRefused_data();
    void invisibleAndReorderingNamesAreRefused();
    void refusalsSpeakTheClientsLanguage_data();
    void refusalsSpeakTheClientsLanguage();

private:
    std::string send(const QByteArray &body, const std::string &address = "10.0.0.1", std::int64_t now = T0,
                     const char *contentType = "application/x-www-form-urlencoded",
                     Language language = Language::Polish)
    {
        return handleSend(*store_, bytes(body), contentType, address, now, 10, language).reply;
    }
    std::size_t stored()
    {
        std::size_t n = 0;
        for (int level = 0; level < 3; ++level)
            n += store_->top(level, 1000, std::string()).size();
        return n;
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<SqliteStore> store_;
};

void TestScoreSend::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    store_ = std::make_unique<SqliteStore>(dir_->filePath("scores.sqlite").toStdString(), 2);
}

void TestScoreSend::cleanup()
{
    store_.reset();
    dir_.reset();
}

// clang-format off
void TestScoreSend::badRecordsAreRefusedAndNothingIsStored_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");

    const auto body7 = [](const QString &record) { return kit::gameBody(record, Id); };
    const QString valid = kit::record(1234, 0, QStringLiteral("Ala"));
    const QString photoTail = valid.section(u'|', 10);

    QTest::newRow("ten fields") << body7(valid.section(u'|', 0, 9)) << "zapis musi mieć 11 pól";
    QTest::newRow("a name with | from an old client")
        << QByteArray("WWWScore7=") + cp1250(withField(5, "A|B")) + "&mac=" + Id.toLatin1() << "zapis musi mieć 11 pól";
    QTest::newRow("score not a number") << body7(withField(0, "12a")) << "liczba punktów";
    QTest::newRow("negative score") << body7(withField(0, "-5")) << "liczba punktów";
    QTest::newRow("score above 2^31-1") << body7(withField(0, "2147483648")) << "liczba punktów";
    QTest::newRow("empty score") << body7(withField(0, "")) << "liczba punktów";
    QTest::newRow("level of another key")
        << kit::gameBody(QString(), Id).replace("WWWScore7=", "WWWScore5=" + pomble::FormEncode(valid))
        << "poziom gry";
    QTest::newRow("level out of range") << body7(withField(1, "3")) << "poziom gry";
    QTest::newRow("version") << body7(withField(2, "2.0")) << "wersja gry";
    QTest::newRow("country not in the list") << body7(withField(4, "xx")) << "nieznany kod kraju";
    QTest::newRow("alpha-3 code") << body7(withField(4, "pol")) << "nieznany kod kraju";
    QTest::newRow("empty name") << body7(withField(5, "")) << "imię musi mieć od 1 do 40";
    QTest::newRow("41 characters") << body7(withField(5, QString(41, u'ż'))) << "imię musi mieć od 1 do 40";
    QTest::newRow("line break in the name") << body7(withField(5, "Ala\nBob")) << "imię musi mieć od 1 do 40";
    QTest::newRow("two-digit year") << body7(withField(6, "90")) << "rok urodzenia";
    QTest::newRow("year with a letter") << body7(withField(6, "19a0")) << "rok urodzenia";
    QTest::newRow("check A") << body7(withField(7, "-19744")) << "sumy kontrolne";
    QTest::newRow("check B") << body7(withField(8, "-9872")) << "sumy kontrolne";
    QTest::newRow("odd-length photo") << body7(withField(10, photoTail.chopped(1))) << "zdjęcie musi być zapisem";
    QTest::newRow("photo not hex") << body7(withField(10, "ZZ" + photoTail.mid(2))) << "zdjęcie musi być zapisem";
    QTest::newRow("photo over 64 KiB") << body7(withField(10, QString(65538, u'A'))) << "zdjęcie musi być zapisem";
    QTest::newRow("photo not a JPEG") << body7(withField(10, hex("GIF89a........"))) << "zdjęcie nie jest obrazem JPEG";
    QTest::newRow("cut-off JPEG") << body7(withField(10, photoTail.left(photoTail.size() / 2 & ~1)))
                                  << "zdjęcie nie jest obrazem JPEG";
    QTest::newRow("photo 81 wide") << body7(withField(10, hex(kit::jpeg(81, 80)))) << "zdjęcie nie jest obrazem JPEG";
    QTest::newRow("photo 81 high") << body7(withField(10, hex(kit::jpeg(80, 81)))) << "zdjęcie nie jest obrazem JPEG";
    QTest::newRow("no photo") << body7(withField(10, "")) << "zdjęcie nie jest obrazem JPEG";
    QTest::newRow("no mac") << pomble::FormEncode(valid).prepend("WWWScore7=") << "brak identyfikatora komputera";
    QTest::newRow("bad mac") << body7(valid).replace("&mac=" + Id.toLatin1(), "&mac=<x>") << "zły identyfikator";
    QTest::newRow("no record") << QByteArray("mac=1A2B3C4D") << "Brak wyników do wysłania";
    QTest::newRow("unknown field") << QByteArray("name=Ala&mac=1A2B3C4D") << "oczekiwano pól";
    QTest::newRow("a level twice")
        << QByteArray("WWWScore7=") + pomble::FormEncode(valid) + "&" + body7(valid) << "występuje dwa razy";
    // One bad record spoils the whole send: the good one before it is not kept either.
    QTest::newRow("good 7 then bad 3")
        << QByteArray("WWWScore7=") + pomble::FormEncode(valid) + "&WWWScore3="
               + pomble::FormEncode(kit::record(10, 2, "Ala").replace("|3.0|", "|3.1|")) + "&mac=" + Id.toLatin1()
        << "Wynik (3 kulek) odrzucony: nieobsługiwana wersja gry";
}
// clang-format on

void TestScoreSend::badRecordsAreRefusedAndNothingIsStored()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    const QString reply = QString::fromStdString(send(body));
    QVERIFY2(reply.startsWith("error:"), qPrintable(reply));
    QVERIFY2(reply.contains(message), qPrintable(reply));
    QCOMPARE(stored(), std::size_t(0));
    // The same body with the record put right is taken, so the case tests the one fault.
    QCOMPARE(QString::fromStdString(send(kit::gameBody(kit::record(1234, 0, "Ala"), Id))),
             QStringLiteral("Wyniki zapisane."));
}

// clang-format off
void TestScoreSend::bothBodyEncodingsKeepTheNameAsTyped_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("name");

    const QString name = QStringLiteral("Zażółć+gęślą & 100% <b>\"Ó\"</b>");
    const QString record = kit::record(777, 0, name);
    QTest::newRow("this game: percent-encoded Windows-1250")
        << kit::gameBody(record, Id) << QByteArray("application/x-www-form-urlencoded") << name;
    QTest::newRow("older clients: raw Windows-1250")
        << QByteArray("WWWScore7=") + cp1250(record) + "&mac=" + Id.toLatin1()
        << QByteArray("application/x-www-form-urlencoded") << name;
    const QString ascii = QStringLiteral("Bob & Ann = 50%");
    QTest::newRow("older clients: raw ASCII with & and %")
        << QByteArray("WWWScore7=") + kit::record(777, 0, ascii).toLatin1() + "&mac=" + Id.toLatin1()
        << QByteArray("application/x-www-form-urlencoded") << ascii;
    const QString world = QStringLiteral("Дмитрий 王小明 مريم");
    QTest::newRow("percent-encoded UTF-8, any script")
        << QByteArray("WWWScore7=") + QUrl::toPercentEncoding(kit::record(777, 0, world)) + "&mac=" + Id.toLatin1()
        << QByteArray("application/x-www-form-urlencoded; charset=UTF-8") << world;
}
// clang-format on

void TestScoreSend::bothBodyEncodingsKeepTheNameAsTyped()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(send(body, "10.0.0.1", T0, contentType.constData())),
             QStringLiteral("Wyniki zapisane."));
    const auto rows = store_->top(0, 10, std::string());
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(rows[0].name), name);
    QCOMPARE(rows[0].score, std::int64_t(777));
    QCOMPARE(rows[0].country, std::string("pl"));
}

void TestScoreSend::threeRecordsGoToTheirLevels()
{
    pomble::TWebScoreRecords records;
    records.WWWScore7 = kit::record(700, 0, "Ala");
    records.WWWScore5 = kit::record(500, 1, "Ala");
    records.WWWScore3 = kit::record(300, 2, "Ala");
    QCOMPARE(QString::fromStdString(send(pomble::BuildSendBody(records, Id))),
             QStringLiteral("Wyniki zapisane."));
    for (const auto &[level, score] : {std::pair{0, 700}, {1, 500}, {2, 300}}) {
        const auto rows = store_->top(level, 10, std::string());
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0].score, std::int64_t(score));
    }
}

// A proof rides after its record; the record must end where the proof starts. Games of no
// press prove a score of 0.
void TestScoreSend::proofsBesideTheRecordsLeaveThemWhole()
{
    pomble::TWebScoreRecords records;
    records.WWWScore7 = kit::record(0, 0, "Ala");
    records.WWWProof7 = QStringLiteral("AQAAAAAAAAAqABIMAA");
    records.WWWScore3 = kit::record(0, 2, "Ala");
    records.WWWProof3 = QStringLiteral("AQAAAAAAAAAqAhIMAA");
    const QByteArray body = pomble::BuildSendBody(records, Id);
    QVERIFY(body.contains("&WWWProof7="));
    QCOMPARE(QString::fromStdString(send(body)), QStringLiteral("Wyniki zapisane."));
    for (const int level : {0, 2}) {
        const auto rows = store_->top(level, 10, std::string());
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0].name, std::string("Ala"));
        QVERIFY(rows[0].proven);
    }
}

void TestScoreSend::onlyABetterScoreReplacesTheBest()
{
    struct Send {
        qint32 score;
        const char *name;
        const char *computer;
    };
    // Ala on computer A: 500, then lower and equal (no change), then 900. Another name on
    // the same computer and the same name on another computer are entries of their own.
    const Send sends[] = {{500, "Ala", "AAAA"}, {400, "Ala", "AAAA"}, {500, "Ala", "AAAA"},
                          {900, "Ala", "AAAA"}, {300, "Ola", "AAAA"}, {200, "Ala", "BBBB"}};
    std::int64_t now = T0;
    for (const Send &s : sends)
        QCOMPARE(send(kit::gameBody(kit::record(s.score, 0, s.name), s.computer), "10.0.0.1", now += 60),
                 std::string("Wyniki zapisane."));
    const auto rows = store_->top(0, 10, std::string());
    QCOMPARE(rows.size(), std::size_t(3));
    QCOMPARE(rows[0].score, std::int64_t(900));
    QCOMPARE(rows[0].name, std::string("Ala"));
    QCOMPARE(rows[0].at, T0 + 4 * 60); // the date is that of the better score
    QCOMPARE(rows[1].score, std::int64_t(300));
    QCOMPARE(rows[2].score, std::int64_t(200));
}

void TestScoreSend::floodsAreRefusedPerAddressAndPerComputer()
{
    const auto body = [](const char *computer, qint32 score) {
        return kit::gameBody(kit::record(score, 0, "Ala"), computer);
    };
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(send(body("AAAA", i), "10.0.0.1", T0 + i), std::string("Wyniki zapisane."));
    // The eleventh within a minute: from the same address with another computer, and from
    // the same computer at another address.
    const std::string flood = send(body("BBBB", 100), "10.0.0.1", T0 + 20);
    QVERIFY(flood.rfind("error:Za dużo wysłanych wyników", 0) == 0);
    QVERIFY(send(body("AAAA", 100), "10.0.0.2", T0 + 20).rfind("error:Za dużo", 0) == 0);
    QVERIFY(send(body("CCCC", 100), "10.0.0.3", T0 + 20).rfind("Wyniki zapisane", 0) == 0);
    QCOMPARE(store_->top(0, 10, std::string()).size(), std::size_t(2));
    // A minute after the burst the address may send again.
    QCOMPARE(send(body("BBBB", 100), "10.0.0.1", T0 + 20 + 61), std::string("Wyniki zapisane."));
}

void TestScoreSend::anOversizedBodyIsRefused()
{
    QByteArray body = kit::gameBody(kit::record(5, 0, "Ala"), Id);
    body += "&pad=" + QByteArray(int(MaxSendBodyBytes), 'x');
    QCOMPARE(send(body), tooLargeReply(Language::Polish));
    QCOMPARE(stored(), std::size_t(0));
}

void TestScoreSend::thePhotoIsStoredReencoded()
{
    // Bytes after the JPEG's end marker would travel along if the sent bytes were kept.
    const QByteArray sent = kit::jpeg(80, 60) + "<script>alert(1)</script>";
    QCOMPARE(send(kit::gameBody(withField(10, hex(sent), 1234), Id)), std::string("Wyniki zapisane."));
    const auto rows = store_->top(0, 1, std::string());
    QCOMPARE(rows.size(), std::size_t(1));
    const auto kept = store_->photo(rows[0].id);
    QVERIFY(kept);
    const QByteArray keptBytes = QByteArray::fromStdString(*kept);
    QVERIFY(!keptBytes.contains("script"));
    const QImage image = QImage::fromData(keptBytes, "JPEG");
    QCOMPARE(image.size(), QSize(80, 60));
}

// clang-format off
void TestScoreSend::invisibleAndReorderingNamesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message"); // empty: taken

    const QString invisible = QStringLiteral("imię musi mieć przynajmniej jeden widoczny znak");
    const QString reordering = QStringLiteral("imię nie może zawierać znaków zmieniających kierunek pisma");
    QTest::newRow("one space") << QStringLiteral(" ") << invisible;
    QTest::newRow("zero-width space (Cf)") << QStringLiteral("\u200B") << invisible;
    QTest::newRow("no-break and ideographic spaces (Zs)") << QStringLiteral("\u00A0\u3000") << invisible;
    QTest::newRow("combining marks alone (Mn)") << QStringLiteral("\u0301\u0308") << invisible;
    QTest::newRow("joiners, marks and spaces mixed") << QStringLiteral("\u2060 \u200D\u0301\uFEFF") << invisible;
    QTest::newRow("right-to-left override") << QStringLiteral("Ala\u202Ema kota") << reordering;
    QTest::newRow("left-to-right embedding") << QStringLiteral("\u202AOla") << reordering;
    QTest::newRow("pop directional formatting") << QStringLiteral("Ola\u202C") << reordering;
    QTest::newRow("isolate pair") << QStringLiteral("\u2066Bob\u2069") << reordering;
    QTest::newRow("first strong isolate") << QStringLiteral("Bob\u2068") << reordering;
    QTest::newRow("override alone") << QStringLiteral("\u202E") << invisible;
    QTest::newRow("letter with a combining mark") << QStringLiteral("E\u0301va") << QString();
    QTest::newRow("spaces around a letter") << QStringLiteral("  x  ") << QString();
    QTest::newRow("right-to-left script") << QStringLiteral("مريم") << QString();
    QTest::newRow("right-to-left mark beside letters") << QStringLiteral("مريم\u200F 7") << QString();
    QTest::newRow("zero-width joiner in an emoji") << QStringLiteral("👩\u200D💻") << QString();
}
// clang-format on

void TestScoreSend::invisibleAndReorderingNamesAreRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    // Percent-encoded UTF-8: the game's own body would turn these into Windows-1250.
    const QByteArray body =
        "WWWScore7=" + QUrl::toPercentEncoding(kit::record(1234, 0, name)) + "&mac=" + Id.toLatin1();
    const QString reply = QString::fromStdString(
        send(body, "10.0.0.1", T0, "application/x-www-form-urlencoded; charset=UTF-8"));
    if (message.isEmpty()) {
        QCOMPARE(reply, QStringLiteral("Wyniki zapisane."));
        QCOMPARE(QString::fromStdString(store_->top(0, 1, std::string()).at(0).name), name);
    } else {
        QVERIFY2(reply.startsWith("error:Wynik (7 kulek) odrzucony: " + message), qPrintable(reply));
        QCOMPARE(stored(), std::size_t(0));
    }
}

// clang-format off
void TestScoreSend::refusalsSpeakTheClientsLanguage_data()
{
    QTest::addColumn<QByteArray>("acceptLanguage");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("reply");

    const QStringList english = {"en", "en-GB", "en-US,en;q=0.9,pl;q=0.5", "pl;q=0.3, en", "en,pl"};
    const QStringList polish = {"", "pl", "pl,en;q=0.8", "en;q=0.5,pl", "pl,en"};
    struct Kind {
        const char *what;
        const char *polish;
        const char *english;
    };
    const Kind kinds[] = {
        {"record", "error:Wynik (7 kulek) odrzucony: rok urodzenia musi mieć cztery cyfry.",
         "error:Score (7 balls) refused: the year of birth must have four digits."},
        {"name", "error:Wynik (7 kulek) odrzucony: imię musi mieć przynajmniej jeden widoczny znak.",
         "error:Score (7 balls) refused: the name must have at least one visible character."},
        {"body", "error:Nieprawidłowe dane: brak identyfikatora komputera (pole mac).",
         "error:Invalid data: no computer identifier (field mac)."},
        {"twice", "error:Nieprawidłowe dane: pole WWWScore7 występuje dwa razy.",
         "error:Invalid data: the field WWWScore7 appears twice."},
        {"flood", "error:Za dużo wysłanych wyników w ciągu minuty. Spróbuj ponownie za chwilę.",
         "error:Too many scores sent within a minute. Please try again shortly."},
        {"too large", "error:Przesłane dane są za duże (najwyżej 256 KiB).",
         "error:The data sent is too large (at most 256 KiB)."},
        {"store down", "error:Serwer wyników chwilowo nie działa.",
         "error:The score server is not working at the moment."},
    };
    for (const Kind &k : kinds) {
        for (const QString &h : english)
            QTest::addRow("%s, \"%s\"", k.what, qPrintable(h)) << h.toLatin1() << k.what << k.english;
        for (const QString &h : polish)
            QTest::addRow("%s, \"%s\"", k.what, qPrintable(h)) << h.toLatin1() << k.what << k.polish;
    }
}
// clang-format on

void TestScoreSend::refusalsSpeakTheClientsLanguage()
{
    QFETCH(QByteArray, acceptLanguage);
    QFETCH(QString, what);
    QFETCH(QString, reply);
    const Language language = languageFor(acceptLanguage.toStdString());
    const QString valid = kit::record(1234, 0, QStringLiteral("Ala"));
    QByteArray body;
    if (what == "record")
        body = kit::gameBody(withField(6, "90"), Id);
    else if (what == "name")
        body = kit::gameBody(withField(5, " "), Id);
    else if (what == "body")
        body = "WWWScore7=" + pomble::FormEncode(valid);
    else if (what == "twice")
        body = "WWWScore7=" + pomble::FormEncode(valid) + "&" + kit::gameBody(valid, Id);
    else if (what == "too large")
        body = kit::gameBody(valid, Id) + "&pad=" + QByteArray(int(MaxSendBodyBytes), 'x');
    else
        body = kit::gameBody(valid, Id);
    if (what == "flood") {
        for (int i = 0; i < 10; ++i)
            send(body, "10.0.0.9", T0, "application/x-www-form-urlencoded", language);
    }
    std::string got;
    if (what == "store down") {
        kit::BrokenStore broken;
        const SendOutcome outcome = handleSend(broken, bytes(body), "application/x-www-form-urlencoded",
                                               "10.0.0.9", T0, 10, language);
        QCOMPARE(outcome.storeError, std::string("connection refused"));
        got = outcome.reply;
    } else {
        got = send(body, "10.0.0.9", T0, "application/x-www-form-urlencoded", language);
    }
    QCOMPARE(QString::fromStdString(got), reply);
}

} // namespace pomble

QTEST_GUILESS_MAIN(pomble::TestScoreSend)
#include "tst_scoresend.moc"

// The top-list page in headless Chromium: a player's name shows as text however it is
// written, the country filter lists one country and starts at the player's own, rows of the
// own country are highlighted, proven scores carry a badge and have a view of their own, a
// proven game's replay ends on the game's own board, and the console stays empty (no script
// error, no refused inline script, no missing file). Screenshots are kept for a person to look at, in the
// folder the test runs in (its build folder), where no other checkout writes them.

#include "PlayedGame.h"
#include "ServerTestKit.h"

#include "DailyBoard.h"
#include "HttpClient.h"
#include "ScoreSend.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <ctime>

namespace pomble {

namespace {

struct Browser {
    QString out;     // standard output: the DOM for --dump-dom
    QString console; // console messages from the log
    bool ok = false;
};

Browser chromium(const QStringList &extra, const QString &url)
{
    QTemporaryDir profile;
    QStringList args = {"--headless",
                        "--disable-gpu",
                        "--no-first-run",
                        "--disable-background-networking",
                        "--disable-component-update",
                        "--disable-sync",
                        "--user-data-dir=" + profile.path(),
                        "--enable-logging=stderr",
                        "--v=0",
                        "--hide-scrollbars",
                        "--disable-dev-shm-usage", // a container's /dev/shm is often too small
                        "--accept-lang=pl-PL,pl"}; // a Polish browser unless a test says otherwise
    if (geteuid() == 0)
        args << "--no-sandbox";
    QProcess p;
    p.start("/usr/bin/chromium", args + extra + QStringList{url});
    Browser b;
    if (!p.waitForFinished(90000)) {
        p.kill();
        p.waitForFinished();
        return b;
    }
    b.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    b.out = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString &line : QString::fromUtf8(p.readAllStandardError()).split('\n')) {
        if (line.contains(":CONSOLE"))
            b.console += line + '\n';
    }
    return b;
}

int pixelsNear(const QImage &image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) +
                    qAbs(c.blue() - colour.blue()) <
                12)
                ++n;
        }
    }
    return n;
}

// The colours the page draws the replay's balls in (toplist.css, .rboard .k1 and on) and
// its board's background for the empty cells.
const QColor ReplayColours[8] = {{6, 20, 34},        {0x17, 0xbf, 0xd6}, {0xf7, 0xa2, 0x1b},
                                 {0xe0, 0x28, 0x1e}, {0x3c, 0xb5, 0x2d}, {0xd2, 0x2d, 0xbd},
                                 {0x2f, 0x5e, 0xe8}, {0xb0, 0x6a, 0x2c}};

// The board a screenshot of the replay shows, read at the middle of each cell: row by row,
// one digit a cell; empty when no board is there.
std::string replayedBoard(const QImage &shot, int columns, int rows)
{
    int left = shot.width(), top = shot.height(), right = -1, bottom = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == ReplayColours[0]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return std::string();
    // The board's padding of 4 pixels round the cells.
    const double cellWidth = (right - left + 1 - 8) / double(columns);
    const double cellHeight = (bottom - top + 1 - 8) / double(rows);
    std::string board;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const QColor at =
                shot.pixelColor(int(left + 4 + (c + 0.5) * cellWidth), int(top + 4 + (r + 0.5) * cellHeight));
            int best = 0, nearest = 1 << 30;
            for (int k = 0; k < 8; ++k) {
                const QColor &p = ReplayColours[k];
                const int d =
                    qAbs(at.red() - p.red()) + qAbs(at.green() - p.green()) + qAbs(at.blue() - p.blue());
                if (d < nearest) {
                    nearest = d;
                    best = k;
                }
            }
            board += char('0' + best);
        }
    return board;
}

} // namespace

class TestTopListPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void namesShowAsText();
    void theFilterStartsAtTheOwnCountry();
    void anEnglishBrowserGetsTheEnglishPage();
    void provenScoresHaveABadgeAndAViewOfTheirOwn();
    void theReplayShowsTheGamesBoards_data();
    void theReplayShowsTheGamesBoards();
    void theDaysListShowsItsGamesLater();
    void screenshots_data();
    void screenshots();

private:
    QString page(const QString &query) const { return server_->url() + "/Score/toplistPomble.php?" + query; }

    QTemporaryDir data_;
    std::unique_ptr<kit::ServerProcess> server_;
    kit::PlayedGame proven_; // on the 5-colour list, beside an unproven score
    QString provenEntry_;
};

void TestTopListPage::initTestCase()
{
    if (!QFile::exists("/usr/bin/chromium"))
        QFAIL("Chromium is missing; scripts/install-deps.sh installs it");
    server_ = std::make_unique<kit::ServerProcess>(QStringList{"--db", data_.filePath("s.sqlite")});
    QVERIFY(server_->ok());
    struct Entry {
        const char *name;
        const char *cc;
        const char *country;
        qint32 score;
    };
    const Entry entries[] = {{"<script>alert(1)</script>", "pl", "Poland", 98765},
                             {"Zażółć Gęślą", "pl", "Poland", 8000},
                             {"Hans & Grete", "de", "Germany", 7000},
                             {"Marie \"Curie\" 'M'", "fr", "France", 6000}};
    int computer = 1;
    for (const Entry &e : entries) {
        pomble::HttpClient client;
        pomble::TWebScoreRecords records;
        records.WWWScore7 = kit::record(e.score, 0, QString::fromUtf8(e.name), e.cc, e.country);
        QCOMPARE(pomble::SendScores(client, server_->url(), records, QString::number(computer++)).kind,
                 pomble::SendScoreOutcome::Sent);
    }

    proven_ = kit::playGame(0xFEEDFACECAFEBEEFull, 1);
    pomble::HttpClient client;
    pomble::TWebScoreRecords records = kit::provenRecords(proven_, 1, QStringLiteral("Dowód"));
    QCOMPARE(pomble::SendScores(client, server_->url(), records, "AB").kind, pomble::SendScoreOutcome::Sent);
    records = {};
    records.WWWScore5 = kit::record(proven_.score + 1, 1, QStringLiteral("Bez dowodu"));
    QCOMPARE(pomble::SendScores(client, server_->url(), records, "CD").kind, pomble::SendScoreOutcome::Sent);
    // The entry as the fetch's field 6 names it: the proven one's ends in P.
    const auto fetched = getNow(client, server_->url() + "/Score/getScorePomble.php?level=1&m=EF");
    const QStringList lines = QString::fromUtf8(fetched.body).split('\n');
    QVERIFY(lines.size() > 2);
    QVERIFY(!lines[0].section(',', 5).endsWith('P'));
    provenEntry_ = lines[1].section(',', 5);
    QVERIFY2(provenEntry_.endsWith('P'), qPrintable(lines[1]));
    provenEntry_.chop(1);
}

void TestTopListPage::namesShowAsText()
{
    const Browser b = chromium({"--dump-dom"}, page("country=pl&level=0&filter=all"));
    QVERIFY(b.ok);
    QVERIFY2(b.console.isEmpty(), qPrintable(b.console));
    QVERIFY(b.out.contains("<td class=\"name\">&lt;script&gt;alert(1)&lt;/script&gt;</td>"));
    QVERIFY(b.out.contains("<td class=\"name\">Hans &amp; Grete</td>"));
    QVERIFY(b.out.contains("<td class=\"name\">Marie \"Curie\" 'M'</td>"));
    QVERIFY(!b.out.contains("<script>alert"));
    // The world list, own country highlighted: the two Polish rows and no other.
    QCOMPARE(b.out.count("<tr class=\"own\">"), 2);
    QCOMPARE(b.out.count("<tr"), 1 + 4);
    // The page's own script ran under the policy: it hides the button the filter needs without it.
    QVERIFY(b.out.contains("class=\"filter auto\""));
}

void TestTopListPage::theFilterStartsAtTheOwnCountry()
{
    // As the game opens it: a German player sees Germany first, with Germany chosen.
    Browser b = chromium({"--dump-dom"}, page("country=de&level=0"));
    QVERIFY(b.ok);
    QVERIFY2(b.console.isEmpty(), qPrintable(b.console));
    QCOMPARE(b.out.count("<td class=\"name\">"), 1);
    QVERIFY(b.out.contains("Hans &amp; Grete"));
    QVERIFY(b.out.contains("<option value=\"de\" class=\"own\" selected=\"\">Niemcy (Twój kraj)</option>"));

    // Another country chosen in the filter; another level has nobody yet.
    b = chromium({"--dump-dom"}, page("country=de&level=0&filter=fr"));
    QCOMPARE(b.out.count("<td class=\"name\">"), 1);
    QVERIFY(b.out.contains("Curie"));
    QVERIFY(b.out.contains("<option value=\"fr\" selected=\"\">Francja</option>"));
    b = chromium({"--dump-dom"}, page("country=de&level=2&filter=all"));
    QCOMPARE(b.out.count("<td class=\"name\">"), 0);
    QVERIFY(b.out.contains("class=\"empty\""));
    QVERIFY2(b.console.isEmpty(), qPrintable(b.console));
}

void TestTopListPage::anEnglishBrowserGetsTheEnglishPage()
{
    const QString file = QDir::current().filePath(QStringLiteral("pomble-toplist-english.png"));
    QFile::remove(file);
    const Browser b = chromium({"--accept-lang=en-US,en", "--dump-dom"}, page("country=de&level=0"));
    QVERIFY(b.ok);
    QVERIFY2(b.console.isEmpty(), qPrintable(b.console));
    QVERIFY(b.out.contains("<html lang=\"en\">"));
    QVERIFY(
        b.out.contains("<option value=\"de\" class=\"own\" selected=\"\">Germany (your country)</option>"));
    QVERIFY(b.out.contains("<th class=\"score\">Score</th>"));
    QVERIFY(b.out.contains("Hans &amp; Grete"));
    const Browser shot =
        chromium({"--accept-lang=en-US,en", "--screenshot=" + file, "--window-size=1100,900"},
                 page("country=pl&level=0&filter=all"));
    QVERIFY(shot.ok);
    QVERIFY(QFile::exists(file));
    qInfo("screenshot: %s", qPrintable(file));
}

void TestTopListPage::provenScoresHaveABadgeAndAViewOfTheirOwn()
{
    Browser b = chromium({"--dump-dom"}, page("country=pl&level=1&filter=all"));
    QVERIFY(b.ok);
    QVERIFY2(b.console.isEmpty(), qPrintable(b.console));
    QCOMPARE(b.out.count("<td class=\"name\">"), 2);
    QCOMPARE(b.out.count("class=\"badge proof\""), 1);
    QVERIFY(b.out.contains("<td class=\"name\">Dowód<a class=\"badge proof\" href=\"replayPomble.php?id=" +
                           provenEntry_ + "\""));
    QVERIFY(b.out.contains("Tylko udowodnione"));
    // The daily list beside it: nobody has played today's board.
    QVERIFY(b.out.contains("Plansza dnia"));

    b = chromium({"--dump-dom"}, page("country=pl&level=1&filter=all&proven=1"));
    QVERIFY2(b.console.isEmpty(), qPrintable(b.console));
    QCOMPARE(b.out.count("<td class=\"name\">"), 1);
    QVERIFY(b.out.contains("Dowód"));
    QVERIFY(!b.out.contains("Bez dowodu"));
    // The view stays when the level or the country changes.
    QVERIFY(b.out.contains("toplistPomble.php?country=pl&amp;level=0&amp;filter=all&amp;proven=1"));

    b = chromium({"--accept-lang=en-US,en", "--dump-dom"}, page("country=pl&level=1&filter=all&proven=1"));
    QVERIFY(b.out.contains("Proven only"));
    QVERIFY(b.out.contains("Board of the day"));
}

void TestTopListPage::theReplayShowsTheGamesBoards_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QSize>("window");
    QTest::newRow("last, desktop") << QStringLiteral("last") << QSize(1100, 900);
    QTest::newRow("last, phone") << QStringLiteral("last") << QSize(390, 844);
    QTest::newRow("the deal") << QStringLiteral("0") << QSize(1100, 900);
}

void TestTopListPage::theReplayShowsTheGamesBoards()
{
    QFETCH(QString, step);
    QFETCH(QSize, window);
    const QString file = QDir::current().filePath(
        QStringLiteral("pomble-replay-%1.png")
            .arg(QString(QTest::currentDataTag()).replace(", ", "-").replace(' ', '-')));
    QFile::remove(file);
    // The board comes from a request after the page has loaded; virtual time lets it arrive.
    const Browser b =
        chromium({"--screenshot=" + file, "--virtual-time-budget=5000",
                  QStringLiteral("--window-size=%1,%2").arg(window.width()).arg(window.height())},
                 page("country=pl&level=1&filter=all#replay=" + provenEntry_ + "&step=" + step));
    QVERIFY(b.ok);
    QVERIFY2(b.console.isEmpty(), qPrintable(b.console));
    qInfo("screenshot: %s", qPrintable(file));
    const std::string expected = step == "0" ? kit::dealtBoard(0xFEEDFACECAFEBEEFull, 5) : proven_.lastBoard;
    QCOMPARE(replayedBoard(QImage(file), 18, 12), expected);
}

// A game on today's board is on the day's list beside the all-time one; its replay waits
// until the board takes no more scores, and the page says so.
void TestTopListPage::theDaysListShowsItsGamesLater()
{
    QTemporaryDir data;
    QFile secret(data.filePath("secret"));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("the page test's secret, not a real one");
    secret.close();
    kit::ServerProcess server({"--db", data.filePath("s.sqlite"), "--daily-secret-file", secret.fileName()});
    QVERIFY(server.ok());
    const server::DailyBoard daily("the page test's secret, not a real one");
    const std::int64_t today = server::dayOf(std::time(nullptr));
    const kit::PlayedGame game = kit::playGame(daily.seed(0, today), 0);
    pomble::HttpClient client;
    const pomble::TWebScoreRecords records = kit::provenRecords(game, 0, QStringLiteral("Dzienna Ala"));
    QCOMPARE(pomble::SendScores(client, server.url(), records, "AB").kind, pomble::SendScoreOutcome::Sent);

    const QString url = server.url() + "/Score/toplistPomble.php?country=pl&level=0&filter=all";
    Browser b = chromium({"--dump-dom"}, url);
    QVERIFY2(b.console.isEmpty(), qPrintable(b.console));
    const qsizetype aside = b.out.indexOf("<aside class=\"panel daily\">");
    QVERIFY(aside > 0);
    QVERIFY(b.out.indexOf("Dzienna Ala", aside) > aside);
    QVERIFY(b.out.contains(QString::fromStdString(server::dayText(today))));
    const qsizetype link = b.out.indexOf("replayPomble.php?id=d", aside);
    QVERIFY(link > 0);
    const QString entry = b.out.mid(link + 20, b.out.indexOf('"', link) - link - 20);

    // The replay asked for through the page's address: the dialog opens with the reason.
    b = chromium({"--dump-dom", "--virtual-time-budget=5000"}, url + "#replay=" + entry);
    QVERIFY(b.out.contains("<div id=\"replay\" class=\"replay\" role=\"dialog\""));
    QVERIFY(b.out.contains("<span class=\"rstep\">Tę grę będzie można obejrzeć"));
    QVERIFY(!b.out.contains("<i class=\"k"));
}

void TestTopListPage::screenshots_data()
{
    QTest::addColumn<QSize>("window");
    QTest::newRow("desktop") << QSize(1100, 900);
    QTest::newRow("phone") << QSize(390, 844);
}

void TestTopListPage::screenshots()
{
    QFETCH(QSize, window);
    const QString file =
        QDir::current().filePath(QStringLiteral("pomble-toplist-%1.png").arg(QTest::currentDataTag()));
    QFile::remove(file);
    const Browser b =
        chromium({"--screenshot=" + file,
                  QStringLiteral("--window-size=%1,%2").arg(window.width()).arg(window.height())},
                 page("country=pl&level=0&filter=all"));
    QVERIFY(b.ok);
    QVERIFY2(b.console.isEmpty(), qPrintable(b.console));
    const QImage shot(file);
    QCOMPARE(shot.size(), window);
    // The style sheet applied: the sky behind the page and the highlight of the own rows.
    QVERIFY(pixelsNear(shot, QColor(132, 206, 244)) > 1000);
    QVERIFY(pixelsNear(shot, QColor(253, 207, 156)) > 2000);
    qInfo("screenshot: %s", qPrintable(file));
}

} // namespace pomble

QTEST_GUILESS_MAIN(pomble::TestTopListPage)
#include "tst_toplistpage.moc"

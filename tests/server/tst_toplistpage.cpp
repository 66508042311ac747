// The top-list page in headless Chromium: a player's name shows as text however it is
// written, the country filter lists one country and starts at the player's own, rows of the
// own country are highlighted, and the console stays empty (no script error, no refused
// inline script, no missing file). Screenshots are kept for a person to look at, in the
// folder the test runs in (its build folder), where no other checkout writes them.

#include "ServerTestKit.h"

#include "HttpClient.h"
#include "ScoreSend.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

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

} // namespace

class TestTopListPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void namesShowAsText();
    void theFilterStartsAtTheOwnCountry();
    void anEnglishBrowserGetsTheEnglishPage();
    void screenshots_data();
    void screenshots();

private:
    QString page(const QString &query) const { return server_->url() + "/Score/toplistPomble.php?" + query; }

    QTemporaryDir data_;
    std::unique_ptr<kit::ServerProcess> server_;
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

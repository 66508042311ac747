#include "Registry.h"
#include "ScoreClearing.h"
#include "ScoreSaving.h"
#include "ScoreTable.h"
#include "ScoreText.h"
#include "ShownScores.h"
#include "TestHome.h"
#include "UserImageText.h"
#include "WebScoreRecord.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace pomble {

namespace {

const QDate Today(2026, 12, 24);

ScoreRow dated(qint32 score, int colours)
{
    return {ScoreTable::DateText(Today), ScoreText::Format(score), QString::number(colours)};
}

// A stored table for `slot` with the given rows on top of placeholders.
void storeTable(Registry &registry, int slot, const QList<ScoreRow> &top)
{
    ScoreTable t;
    for (int i = 0; i < top.size(); ++i)
        t.Row(i) = top[i];
    t.Store(registry, slot);
}

WebScoreInput web(qint32 score)
{
    WebScoreInput in;
    in.lastScore = score;
    in.levelIndex = 0;
    in.countryName = QStringLiteral("Poland");
    in.countryCode = QStringLiteral("PL");
    in.userName = QStringLiteral("Ania");
    in.userYear = QStringLiteral("1990");
    return in;
}

// Child mode: a copy of the game that loaded player `slot`'s table, waits for a line on its
// input, then records each score as the end of a game does.
int runRecorder(const QString &path, int slot, const QStringList &scores)
{
    Registry registry(path);
    ScoreTable grid;
    grid.Load(registry, slot);
    QFile in, out;
    in.open(stdin, QIODevice::ReadOnly);
    out.open(stdout, QIODevice::WriteOnly);
    out.write("ready\n");
    out.flush();
    in.readLine();
    for (const QString &score : scores) {
        bool qualifies = true;
        Zapisz_Wynik(qualifies, grid, registry, slot, 7, Today, web(score.toInt()));
    }
    return 0;
}

QList<qint32> storedScores(int slot)
{
    Registry registry;
    ScoreTable t;
    t.Load(registry, slot);
    QList<qint32> scores;
    for (int i = 0; i < ScoreTable::RowCount; ++i)
        scores << t.Score(i);
    return scores;
}

} // namespace

class TestScoreTables : public QObject {
    Q_OBJECT

    std::array<QString, 5> names{"Ala", "Bolek", "Cezary", "Darek", "Gość"};

private slots:
    void init() { QFile::remove(Registry::DefaultFilePath()); }

    void scoreText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("formatted") << ScoreText::Format(450) << true << 450;
        QTest::newRow("zero") << ScoreText::Format(0) << true << 0;
        QTest::newRow("wide") << ScoreText::Format(12345678) << true << 12345678;
        QTest::newRow("no blanks") << "77" << true << 77;
        QTest::newRow("trailing blank") << "  77 " << false << 0;
        QTest::newRow("placeholder") << "------" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
    }

    void scoreText()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        bool good = !ok;
        QCOMPARE(ScoreText::Read(text, &good), value);
        QCOMPARE(good, ok);
    }

    void gridTexts()
    {
        QCOMPARE(ScoreTable::PlaceText(0), QStringLiteral(" 1."));
        QCOMPARE(ScoreTable::PlaceText(9), QStringLiteral(" 10."));
        QCOMPARE(ScoreText::Format(450), QStringLiteral("    450"));
        const ScoreTable t;
        QCOMPARE(t.Row(0), (ScoreRow{"------", "    450", " "}));
        QCOMPARE(t.Row(9), (ScoreRow{"------", "      0", " "}));
    }

    void insertion_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("row");
        QTest::newRow("0 never enters") << 0 << -1;
        QTest::newRow("negative") << -5 << -1;
        QTest::newRow("1 enters at row 9") << 1 << 9;
        QTest::newRow("equal to row 3 goes below it") << 300 << 4;
        QTest::newRow("equal to the best") << 450 << 1;
        QTest::newRow("new best") << 451 << 0;
    }

    void insertion()
    {
        QFETCH(int, score);
        QFETCH(int, row);
        ScoreTable t;
        const ScoreTable before = t;
        QCOMPARE(t.HasRowBelow(score), row >= 0);
        QCOMPARE(t.Insert(score, Today, 5), row);
        if (row < 0)
            return;
        QCOMPARE(t.Row(row), (ScoreRow{" 24-12-2026", ScoreText::Format(score), "5"}));
        for (int i = 0; i < row; ++i)
            QCOMPARE(t.Row(i), before.Row(i));
        for (int i = row + 1; i < ScoreTable::RowCount; ++i)
            QCOMPARE(t.Row(i), before.Row(i - 1)); // old row 9 fell out
    }

    void storeAndLoad()
    {
        Registry registry;
        ScoreTable t;
        t.Insert(700, Today, 7);
        t.Insert(60, Today, 3); // beats the 50 that row 9 holds now
        t.Store(registry, 2);

        registry.OpenKey(Registry::PlayerKey(2), false);
        QCOMPARE(registry.ReadString("N0"), QStringLiteral(" 24-12-2026"));
        QCOMPARE(registry.ReadInteger("P0"), 700);
        QCOMPARE(registry.ReadString("NP0"), QStringLiteral("7"));
        QCOMPARE(registry.ReadInteger("P9"), 60);
        registry.CloseKey();

        ScoreTable loaded;
        loaded.Load(registry, 2);
        for (int i = 0; i < ScoreTable::RowCount; ++i)
            QCOMPARE(loaded.Row(i), t.Row(i));
    }

    void loadWithoutN1GivesDefault()
    {
        Registry registry;
        registry.OpenKey(Registry::PlayerKey(1), true);
        registry.WriteString("N0", " 01-01-2020");
        registry.WriteInteger("P0", 999);
        registry.CloseKey();
        ScoreTable t;
        t.Insert(5, Today, 7);
        t.Load(registry, 1);
        for (int i = 0; i < ScoreTable::RowCount; ++i)
            QCOMPARE(t.Row(i), ScoreTable::DefaultRow(i));
        t.Load(registry, 4); // no key at all
        QCOMPARE(t.Row(9), ScoreTable::DefaultRow(9));
    }

    void loadRecoversBadRows()
    {
        Registry registry;
        storeTable(registry, 1, {dated(900, 7), dated(800, 7), dated(700, 5), dated(600, 3), dated(500, 7)});
        registry.OpenKey(Registry::PlayerKey(1), false);
        registry.DeleteValue("P2");
        registry.WriteString("P3", "sześćset");
        registry.DeleteValue("NP4");
        registry.WriteInteger("N0", 24); // values of the wrong kind
        registry.WriteInteger("NP1", 7);
        registry.CloseKey();

        ScoreTable t;
        t.Load(registry, 1);
        QCOMPARE(t.Row(0), (ScoreRow{ScoreTable::Placeholder, "    900", "7"}));
        QCOMPARE(t.Row(1), (ScoreRow{" 24-12-2026", "    800", " "}));
        QCOMPARE(t.Row(2), ScoreTable::DefaultRow(2));
        QCOMPARE(t.Row(3), ScoreTable::DefaultRow(3));
        QCOMPARE(t.Row(4), (ScoreRow{" 24-12-2026", "    500", " "}));
    }

    void zapiszWynik()
    {
        Registry registry;
        ScoreTable grid;
        bool qualifies = true;

        // Row 3: stored, but no web record.
        QCOMPARE(Zapisz_Wynik(qualifies, grid, registry, 1, 7, Today, web(300)), 4);
        QVERIFY(!qualifies);
        registry.OpenKey(Registry::PlayerKey(1), false);
        QCOMPARE(registry.ReadInteger("P4"), 300);
        QVERIFY(!registry.ValueExists("WWWScore7"));
        QVERIFY(!registry.ValueExists("WWWProof7"));
        registry.CloseKey();

        // A new top score records the web score of its colour count, and its proof beside it.
        WebScoreInput first = web(500);
        first.proof = "AQID";
        QCOMPARE(Zapisz_Wynik(qualifies, grid, registry, 1, 7, Today, first), 0);
        registry.OpenKey(Registry::PlayerKey(1), false);
        QVERIFY(registry.ReadString("WWWScore7").startsWith("500|0|3.0|Poland|pl|Ania|1990|"));
        QCOMPARE(registry.ReadString("WWWProof7"), QStringLiteral("AQID"));
        QVERIFY(!registry.ValueExists("WWWScore5"));
        QVERIFY(!registry.ValueExists("WWWProof5"));
        registry.CloseKey();

        // After clearing, a top score below the stored best leaves the record alone...
        WyborMenuKasuj(7, true, grid, registry, 1);
        WebScoreInput lower = web(460);
        lower.userName = "Ktoś";
        lower.proof = "BBBB";
        QCOMPARE(Zapisz_Wynik(qualifies, grid, registry, 1, 7, Today, lower), 0);
        registry.OpenKey(Registry::PlayerKey(1), false);
        QVERIFY(registry.ReadString("WWWScore7").startsWith("500|"));
        QCOMPARE(registry.ReadString("WWWProof7"), QStringLiteral("AQID"));
        registry.CloseKey();

        // ...and one equal to it replaces the record; without a proof of its own it takes
        // the old one away.
        KasujWszystkieWyniki(true, grid, registry, 1);
        WebScoreInput equal = web(500);
        equal.userName = "Ola";
        QCOMPARE(Zapisz_Wynik(qualifies, grid, registry, 1, 7, Today, equal), 0);
        registry.OpenKey(Registry::PlayerKey(1), false);
        QVERIFY(registry.ReadString("WWWScore7").startsWith("500|0|3.0|Poland|pl|Ola|"));
        QVERIFY(!registry.ValueExists("WWWProof7"));
        registry.CloseKey();
    }

    // Two copies of the game, each with player 1's table loaded before the other stored
    // anything: every score of both is kept.
    void twoCopiesLoseNoScores()
    {
        QProcess a, b;
        a.start(QCoreApplication::applicationFilePath(),
                {"--recorder", Registry::DefaultFilePath(), "1", "1001,1003,1005"});
        b.start(QCoreApplication::applicationFilePath(),
                {"--recorder", Registry::DefaultFilePath(), "1", "1002,1004,1006"});
        for (QProcess *p : {&a, &b}) {
            QVERIFY(p->waitForStarted());
            QVERIFY(p->waitForReadyRead(20000));
            QCOMPARE(p->readLine(), QByteArray("ready\n"));
        }
        a.write("go\n");
        b.write("go\n");
        for (QProcess *p : {&a, &b}) {
            QVERIFY(p->waitForFinished(20000));
            QCOMPARE(p->exitCode(), 0);
        }
        QCOMPARE(storedScores(1), (QList<qint32>{1006, 1005, 1004, 1003, 1002, 1001, 450, 400, 350, 300}));
        Registry registry;
        registry.OpenKey(Registry::PlayerKey(1), false);
        QVERIFY(registry.ReadString("WWWScore7").startsWith("1006|"));
    }

    // The same within one process, for each way of changing a stored table: the other copy's
    // score, stored after this copy loaded its table, survives.
    void changesKeepWhatAnotherCopyStored()
    {
        Registry mine, other;
        ScoreTable myGrid, otherGrid;
        bool qualifies = true;
        Zapisz_Wynik(qualifies, myGrid, mine, 2, 5, Today, web(700));
        otherGrid.Load(other, 2);
        Zapisz_Wynik(qualifies, otherGrid, other, 2, 7, Today, web(900));

        // A score of this copy goes into the table as stored, and the grid shows it.
        QCOMPARE(Zapisz_Wynik(qualifies, myGrid, mine, 2, 5, Today, web(800)), 1);
        QCOMPARE(myGrid.Score(0), 900);
        QCOMPARE(storedScores(2).mid(0, 4), (QList<qint32>{900, 800, 700, 450}));

        // Clearing one level leaves the other levels' rows as stored.
        Zapisz_Wynik(qualifies, otherGrid, other, 2, 3, Today, web(650));
        WyborMenuKasuj(5, true, myGrid, mine, 2);
        QCOMPARE(storedScores(2).mid(0, 3), (QList<qint32>{900, 650, 450}));
        QCOMPARE(myGrid.Score(1), 650);
    }

    void clearLevel()
    {
        ScoreTable grid;
        grid.Row(0) = dated(900, 7);
        grid.Row(1) = dated(800, 5);
        grid.Row(2) = dated(700, 7);
        grid.Row(3) = dated(600, 3);
        const ScoreTable before = grid;
        Registry registry;

        QVERIFY(!WyborMenuKasuj(7, false, grid, registry, 3)); // "No"
        for (int i = 0; i < ScoreTable::RowCount; ++i)
            QCOMPARE(grid.Row(i), before.Row(i));
        QVERIFY(!registry.KeyExists(Registry::PlayerKey(3)));

        QVERIFY(WyborMenuKasuj(7, true, grid, registry, 3));
        QCOMPARE(grid.Row(0), dated(800, 5));
        QCOMPARE(grid.Row(1), dated(600, 3));
        for (int i = 2; i < 8; ++i)
            QCOMPARE(grid.Row(i), ScoreTable::DefaultRow(i + 2)); // placeholders, in order
        QCOMPARE(grid.Row(8), ScoreTable::ClearedRow());
        QCOMPARE(grid.Row(9), ScoreTable::ClearedRow());

        ScoreTable stored;
        stored.Load(registry, 3);
        for (int i = 0; i < ScoreTable::RowCount; ++i)
            QCOMPARE(stored.Row(i), grid.Row(i));
    }

    void clearAll()
    {
        Registry registry;
        ScoreTable grid;
        grid.Insert(1000, Today, 3);
        QVERIFY(!KasujWszystkieWyniki(false, grid, registry, 2));
        QCOMPARE(grid.Row(0), dated(1000, 3));
        QVERIFY(KasujWszystkieWyniki(true, grid, registry, 2));
        QCOMPARE(grid.Row(0), ScoreTable::DefaultRow(0));
        registry.OpenKey(Registry::PlayerKey(2), false);
        QCOMPARE(registry.ReadInteger("P0"), 450);
        registry.CloseKey();
        QCOMPARE(
            ClearLevelQuestion("Naciśnij >OK< jeżeli chcesz skasować wyniki w grze o liczbie kulek: ", 5),
            QStringLiteral("Naciśnij >OK< jeżeli chcesz skasować wyniki w grze o liczbie kulek: 5"));
    }

    void allViewMerge()
    {
        Registry registry;
        storeTable(registry, 1, {dated(900, 7), dated(100, 5)});
        storeTable(registry, 3, {dated(900, 3)});
        // Slot 2's only row has a date of the wrong kind: it is left out.
        storeTable(registry, 2, {dated(2000, 7)});
        registry.OpenKey(Registry::PlayerKey(2), false);
        registry.WriteInteger("N0", 1);
        registry.CloseKey();
        // Slot 4 has values but no "N1": not a stored table.
        registry.OpenKey(Registry::PlayerKey(4), true);
        registry.WriteString("N0", " 01-01-2001");
        registry.WriteInteger("P0", 5000);
        registry.CloseKey();

        ShownScores shown;
        shown.FillAll(registry, names);
        QCOMPARE(shown.Row(1).name, QStringLiteral("Cezary")); // higher slot above on 900
        QCOMPARE(shown.Row(1).level, QStringLiteral("3"));
        QCOMPARE(shown.Row(2).name, QStringLiteral("Ala"));
        QCOMPARE(shown.Row(2).score, QStringLiteral("    900"));
        QCOMPARE(shown.Row(3).score, ScoreText::Format(450)); // placeholders keep their place
        QCOMPARE(shown.Row(3).name, QStringLiteral("------"));
        QCOMPARE(shown.Row(3).level, QStringLiteral("-"));
        // 100 goes above the placeholder of 100; the old last row falls out.
        QCOMPARE(shown.Row(10).name, QStringLiteral("Ala"));
        QCOMPARE(shown.Row(10).score, ScoreText::Format(100));
        QCOMPARE(registry.CurrentPath(), QString());
    }

    void cursor_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("running");
        QTest::addColumn<int>("highlighted");
        QTest::addColumn<bool>("qualifies");
        // Own table (slot 1): 900, 600 then placeholders 350 .. 0. Slot 2: 2000.
        // "ALL" then shows 2000, 900, 600, 450, ...
        QTest::newRow("one: below the top") << int(ScoreView::One) << 700 << 1 << true;
        QTest::newRow("one: nothing beaten") << int(ScoreView::One) << 0 << 9 << false;
        QTest::newRow("all: new best") << int(ScoreView::All) << 3000 << 0 << true;
        QTest::newRow("all: above own 900, below 2000") << int(ScoreView::All) << 950 << 1 << true;
        QTest::newRow("all: equal stays below") << int(ScoreView::All) << 900 << 2 << true;
        QTest::newRow("all: beats another player's row only") << int(ScoreView::All) << 0 << 9 << false;
    }

    void cursor()
    {
        QFETCH(int, view);
        QFETCH(int, running);
        QFETCH(int, highlighted);
        QFETCH(bool, qualifies);
        Registry registry;
        storeTable(registry, 1, {dated(900, 7), dated(600, 5)});
        ScoreTable grid;
        grid.Load(registry, 1);
        storeTable(registry, 2, {dated(2000, 7)});

        ScoreListState state;
        state.view = ScoreView(view);
        state.highlightedRow = 4;
        ScoreCursorInput in{running, &grid, &registry, names, {}};
        Kursor_Na_Wynik(state, in);
        QCOMPARE(state.highlightedRow, highlighted);
        QCOMPARE(state.ScoreQualifies, qualifies);
    }

    void cursorAllOtherPlayersRowOnly()
    {
        // The guest plays against the table shown before; none of its rows is below 320,
        // while Bolek's 300 in the "ALL" rows is.
        Registry registry;
        storeTable(registry, 2, {dated(300, 7)});
        ScoreTable grid;
        for (int i = 0; i < ScoreTable::RowCount; ++i)
            grid.Row(i) = dated(1000 - i, 7);
        ScoreListState state;
        state.view = ScoreView::All;
        Kursor_Na_Wynik(state, {320, &grid, &registry, names, {}});
        QCOMPARE(state.shown.Row(4).name, QStringLiteral("Bolek"));
        QCOMPARE(state.shown.Row(4).score, ScoreText::Format(300));
        QVERIFY(!state.ScoreQualifies);
        QCOMPARE(state.highlightedRow, 9);
    }

    void cursorOnline()
    {
        Registry registry;
        ScoreTable grid;
        ScoreListState state;
        state.view = ScoreView::Online;
        for (int i = 1; i <= 10; ++i)
            state.shown.Row(i).score = QString::number(1100 - 100 * i); // 1000 .. 100
        int fetches = 0;
        bool canFetch = true;
        auto fetch = [&] {
            ++fetches;
            return canFetch;
        };
        const auto input = [&](int R) { return ScoreCursorInput{R, &grid, &registry, names, fetch}; };
        const auto serverRows = [&] {
            for (int i = 1; i <= 10; ++i)
                state.shown.Row(i).score = QString::number(10000 - i);
        };

        // Inside the fetched rows: no fetch; the topmost row below R is marked.
        Kursor_Na_Wynik(state, input(550));
        QCOMPARE(fetches, 0);
        QCOMPARE(state.view, ScoreView::Online);
        QVERIFY(!state.fetching);
        QCOMPARE(state.highlightedRow, 5);

        // Outside: a fetch starts and the rows wait for it; moves meanwhile ask again (the
        // fetch that runs answers them all).
        Kursor_Na_Wynik(state, input(9995));
        QCOMPARE(fetches, 1);
        QVERIFY(state.fetching);
        QCOMPARE(state.view, ScoreView::Online);
        QCOMPARE(state.shown.Row(1).score, QStringLiteral("1000"));
        Kursor_Na_Wynik(state, input(9996));
        QCOMPARE(fetches, 2);
        QCOMPARE(state.view, ScoreView::Online);

        serverRows();
        QVERIFY(OnlineRowsArrived(state, true, input(9995)));
        QVERIFY(!state.fetching);
        QCOMPARE(state.view, ScoreView::Online);
        QCOMPARE(state.highlightedRow, 5);
        // A second reply finds nobody waiting.
        QVERIFY(!OnlineRowsArrived(state, false, input(9995)));
        QCOMPARE(state.view, ScoreView::Online);

        // A failed fetch falls back to "ALL".
        Kursor_Na_Wynik(state, input(20000));
        QVERIFY(OnlineRowsArrived(state, false, input(20000)));
        QCOMPARE(state.view, ScoreView::All);
        QVERIFY(!state.fetching);
        QCOMPARE(state.shown.Row(1).score, ScoreText::Format(450));
        QCOMPARE(state.highlightedRow, 0);

        // No fetch can start: "ALL" at once.
        state.view = ScoreView::Online;
        canFetch = false;
        Kursor_Na_Wynik(state, input(20000));
        QCOMPARE(state.view, ScoreView::All);
    }

    void viewSwitchToOnlineFetchesOnce()
    {
        Registry registry;
        ScoreTable grid;
        ScoreListState state;
        state.view = ScoreView::All;
        int fetches = 0;
        auto fetch = [&] {
            ++fetches;
            return true;
        };
        const ScoreCursorInput input{100, &grid, &registry, names, fetch};
        state.shown.FillAll(registry, names); // R = 100 lies inside these rows

        BtnListClick(state, 1, input);
        QCOMPARE(state.view, ScoreView::Online);
        QVERIFY(state.fetching);
        QVERIFY(fetches >= 1);
        // Nothing of the "ALL" rows passes for server rows while the fetch runs.
        for (const TScore &row : state.shown.Rows()) {
            QVERIFY(row.name.isEmpty());
            QVERIFY(row.score.isEmpty());
            QVERIFY(row.country.isEmpty());
        }

        // Leaving the view: a late reply is not for this list.
        BtnListClick(state, 2, input);
        QVERIFY(!state.fetching);
        QVERIFY(!OnlineRowsArrived(state, true, input));
        QCOMPARE(state.view, ScoreView::All);
        QCOMPARE(state.shown.Row(1).name, ScoreTable::Placeholder);
    }

    void checkValues_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::newRow("10") << 10 << -161 << -81;
        QTest::newRow("0") << 0 << -1 << -1;
        QTest::newRow("12345") << 12345 << -197521 << -98761;
    }

    void checkValues()
    {
        QFETCH(int, score);
        QFETCH(int, a);
        QFETCH(int, b);
        QCOMPARE(WebScoreRecord::CheckA(score), a);
        QCOMPARE(WebScoreRecord::CheckB(score), b);
    }

    void webRecordFields()
    {
        WebScoreInput in = web(10);
        in.levelIndex = 2;
        in.countryName = "Bosnia|Herzegovina";
        in.userName = "A|B";
        in.userYear = "19|9";
        QImage photo(30, 40, QImage::Format_RGB32);
        photo.fill(Qt::red);
        in.photo = photo;
        const QStringList f = WebScoreRecord::Build(in).split('|');
        QCOMPARE(f.size(), 11);
        QCOMPARE(f.mid(0, 10), (QStringList{"10", "2", "3.0", "Bosnia¦Herzegovina", "pl", "A¦B", "19¦9",
                                            "-161", "-81", ""}));
        QCOMPARE(f[10], UserImagetoStr(photo));
        QCOMPARE(WebScoreRecord::StoredBest(WebScoreRecord::Build(in)), 10);
        QCOMPARE(WebScoreRecord::StoredBest(QString()), 0);
        QCOMPARE(WebScoreRecord::ValueName(3), QStringLiteral("WWWScore3"));
    }

    void photoAsText()
    {
        QImage photo(81, 81, QImage::Format_RGB32);
        photo.fill(QColor(20, 120, 220));
        const QString hex = UserImagetoStr(photo);
        QVERIFY(QRegularExpression("^([0-9A-F]{2})+$").match(hex).hasMatch());
        QVERIFY(hex.startsWith("FFD8")); // JPEG start of image
        QVERIFY(hex.endsWith("FFD9"));

        QByteArray jpeg = QByteArray::fromHex(hex.toLatin1());
        QBuffer buffer(&jpeg);
        QImageReader reader(&buffer, "jpeg");
        const QImage back = reader.read();
        QVERIFY2(!back.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(back.size(), QSize(80, 80));
        const QColor c = back.pixelColor(40, 40);
        QVERIFY(qAbs(c.red() - 20) < 8 && qAbs(c.green() - 120) < 8 && qAbs(c.blue() - 220) < 8);

        // The encoder's default quality: the same bytes as an explicit 75.
        QImage stretched(80, 80, QImage::Format_RGB32);
        stretched.fill(QColor(20, 120, 220));
        QByteArray q75;
        QBuffer out(&q75);
        out.open(QIODevice::WriteOnly);
        stretched.save(&out, "JPEG", 75);
        QCOMPARE(jpeg, q75);
    }
};

} // namespace pomble

using namespace pomble;

int main(int argc, char *argv[])
{
    if (argc == 5 && qstrcmp(argv[1], "--recorder") == 0) {
        QCoreApplication app(argc, argv);
        return runRecorder(QString::fromLocal8Bit(argv[2]), atoi(argv[3]),
                           QString::fromLocal8Bit(argv[4]).split(QLatin1Char(',')));
    }
    TestHome home;
    QGuiApplication app(argc, argv);
    TestScoreTables test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scoretables.moc"

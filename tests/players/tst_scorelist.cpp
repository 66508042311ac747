#include "ScoreListRenderer.h"
#include "ScoreTable.h"
#include "ScoreText.h"
#include "TestHome.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QtTest>

namespace pomble {

namespace {

// Pixels of one cell that carry the given colour.
int countColour(const QImage &img, const QRect &cell, const QColor &colour)
{
    int n = 0;
    const QRect r = cell.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += img.pixelColor(x, y) == colour;
    return n;
}

// Horizontal extent of the dark (text) pixels of a cell.
QPair<int, int> inkSpan(const QImage &img, const QRect &cell)
{
    int lo = INT_MAX, hi = INT_MIN;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= std::min(cell.right(), img.width() - 1); ++x)
            if (qGray(img.pixel(x, y)) < 100) {
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
    return {lo, hi};
}

} // namespace

class TestScoreList : public QObject {
    Q_OBJECT

private slots:
    void highlightedRow_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("row");
        QTest::newRow("one, row 0") << int(ScoreView::One) << 0;
        QTest::newRow("one, row 9") << int(ScoreView::One) << 9;
        QTest::newRow("all, row 4") << int(ScoreView::All) << 4;
        QTest::newRow("online, row 7") << int(ScoreView::Online) << 7;
    }

    void highlightedRow()
    {
        QFETCH(int, view);
        QFETCH(int, row);
        ScoreTable grid;
        ScoreListState state;
        state.view = ScoreView(view);
        state.highlightedRow = row;
        const QImage img = ScoreListRenderer().PokazListe(grid, state);
        QCOMPARE(img.size(), QSize(190, 230));
        const QColor hot(253, 207, 156), plain(252, 251, 250);
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 4; ++c) {
                const QRect cell = ScoreListRenderer::CellRect(r, c);
                const int area = cell.intersected(img.rect()).width() * cell.height();
                const QColor mine = r == row ? hot : plain;
                const QColor other = r == row ? plain : hot;
                QVERIFY2(countColour(img, cell, mine) > area / 2,
                         qPrintable(QString("row %1 col %2").arg(r).arg(c)));
                QCOMPARE(countColour(img, cell, other), 0);
            }
        }
        // Under the ten rows of 22 pixels the picture stays white.
        QCOMPARE(img.pixelColor(5, 225), QColor(Qt::white));
    }

    void geometry()
    {
        QCOMPARE(ScoreListRenderer::CellRect(0, 0), QRect(0, 0, 24, 22));
        QCOMPARE(ScoreListRenderer::CellRect(3, 1), QRect(24, 66, 96, 22));
        QCOMPARE(ScoreListRenderer::CellRect(9, 3), QRect(171, 198, 20, 22));
        // The centring formula truncates toward zero: a width of 0 is not shifted right.
        QCOMPARE(ScoreListRenderer::TextLeft(QRect(24, 0, 96, 22), 0), 72);
        QCOMPARE(ScoreListRenderer::TextLeft(QRect(24, 0, 96, 22), 11), 67);
        QCOMPARE(ScoreListRenderer::TextLeft(QRect(0, 0, 51, 22), 12), 20);
    }

    void textsOfTheViews()
    {
        ScoreTable grid;
        grid.Row(2) = {" 24-12-2026", ScoreText::Format(777), "7"};
        ScoreListState state;
        state.highlightedRow = 9;
        const ScoreListRenderer renderer;

        // "One": the grid's date is drawn, centred in its column.
        state.view = ScoreView::One;
        QImage one = renderer.PokazListe(grid, state);
        const QRect dateCell = ScoreListRenderer::CellRect(2, 1);
        const auto span = inkSpan(one, dateCell);
        QVERIFY(span.first < span.second);
        QVERIFY(qAbs((span.first + span.second) / 2 - dateCell.center().x()) <= 3);

        // "ALL": the name column comes from the shown rows, not the grid.
        state.view = ScoreView::All;
        state.shown.Row(3).name = QString();
        state.shown.Row(3).score = QString();
        state.shown.Row(3).level = QString();
        QImage all = renderer.PokazListe(grid, state);
        QCOMPARE(inkSpan(all, ScoreListRenderer::CellRect(2, 1)).first, INT_MAX);
        QVERIFY(inkSpan(all, ScoreListRenderer::CellRect(2, 0)).first != INT_MAX); // places stay
    }

    // A name wider than its column ends in "…" inside it, so it never runs under the place
    // or the score; names that fit are drawn as they are.
    void longNamesAreElided_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("elided");
        QTest::newRow("online, long")
            << int(ScoreView::Online) << "Wojciech Grzegorz Brzęczyszczykiewicz" << true;
        QTest::newRow("all, long") << int(ScoreView::All) << "ja Źdźbło-Wiśniewska z Gęsią" << true;
        QTest::newRow("online, short") << int(ScoreView::Online) << "Gęś" << false;
    }

    void longNamesAreElided()
    {
        QFETCH(int, view);
        QFETCH(QString, name);
        QFETCH(bool, elided);
        ScoreTable grid;
        ScoreListState state;
        state.view = ScoreView(view);
        state.highlightedRow = 9;
        for (TScore &row : state.shown.Rows()) {
            row.place = QStringLiteral("999");
            row.score = ScoreText::Format(123456);
        }
        const ScoreListRenderer renderer;
        state.shown.Row(3).name = QString();
        const QImage without = renderer.PokazListe(grid, state);
        state.shown.Row(3).name = name;
        const QImage img = renderer.PokazListe(grid, state);

        // Nothing of the name reaches the place or the score beside it.
        const QRect nameCell = ScoreListRenderer::CellRect(2, 1);
        for (int x = 0; x < 190; ++x)
            for (int y = nameCell.top(); y <= nameCell.bottom(); ++y)
                if (!nameCell.contains(x, y) && img.pixel(x, y) != without.pixel(x, y))
                    QFAIL(qPrintable(QString("the name's ink at %1, %2").arg(x).arg(y)));
        const auto span = inkSpan(img, nameCell);
        QVERIFY(span.first >= nameCell.left() + 2);
        QVERIFY(span.second <= nameCell.right() - 2);

        const QFontMetrics metrics(ScoreListRenderer::GridFont());
        const int whole = metrics.horizontalAdvance(name);
        if (!elided) {
            QVERIFY(span.second - span.first >= whole - 4);
            return;
        }
        QVERIFY(span.second - span.first < whole - metrics.horizontalAdvance(QChar(0x2026)));
        // It ends in the dots, low marks under empty space, not in a letter cut in half.
        QCOMPARE(inkSpan(img, QRect(span.second - 2, nameCell.top(), 3, metrics.ascent() / 2)).first,
                 INT_MAX);
    }

    void onlineFlags()
    {
        QStringList asked;
        QImage flag(18, 12, QImage::Format_RGB32);
        flag.fill(QColor(0, 0, 200));
        ScoreListRenderer renderer([&](const QString &code) {
            asked << code;
            return flag;
        });
        ScoreTable grid;
        ScoreListState state;
        state.view = ScoreView::Online;
        state.highlightedRow = 0;
        for (int i = 1; i <= 10; ++i)
            state.shown.Row(i).country = i == 2 ? "PL" : "de";
        state.shown.Row(4).country = QString(); // a row not from the server
        const QImage img = renderer.PokazListe(grid, state);
        QCOMPARE(asked.size(), 9);
        QCOMPARE(asked[1], QStringLiteral("pl"));
        const QRect empty = ScoreListRenderer::CellRect(3, 3);
        QCOMPARE(countColour(img, empty, QColor(0, 0, 200)), 0);
        // The whole flag lies inside the picture, clear of its right edge, where the list's
        // frame begins.
        const QRect cell = ScoreListRenderer::CellRect(1, 3);
        const QRect at(190 - 2 - 18, cell.top() + 5, 18, 12);
        QCOMPARE(countColour(img, at, QColor(0, 0, 200)), 18 * 12);
        QCOMPARE(countColour(img, cell, QColor(0, 0, 200)), 18 * 12 - 12); // one column in the score's cell
        for (int x : {188, 189})
            QCOMPARE(img.pixelColor(x, cell.top() + 8), QColor(252, 251, 250));
        QCOMPARE(img.pixelColor(at.left(), cell.top() + 4), QColor(252, 251, 250));
        // The highlighted row's flag cell keeps the highlight around the flag.
        QCOMPARE(img.pixelColor(ScoreListRenderer::CellRect(0, 3).topLeft()), QColor(253, 207, 156));

        // Empty rows, while the list waits for the server, carry no mark and no flag.
        for (TScore &row : state.shown.Rows())
            row = TScore{};
        asked.clear();
        const QImage waiting = renderer.PokazListe(grid, state);
        QVERIFY(asked.isEmpty());
        QCOMPARE(waiting.pixelColor(ScoreListRenderer::CellRect(0, 3).topLeft()), QColor(252, 251, 250));
    }
};

} // namespace pomble

POMBLE_TEST_MAIN(pomble::TestScoreList, QGuiApplication)

#include "tst_scorelist.moc"

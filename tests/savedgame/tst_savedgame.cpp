#include "SavedGame.h"

#include <QtTest>

#include <stdexcept>

namespace pomble {

using Bytes = std::vector<std::uint8_t>;

} // namespace pomble

Q_DECLARE_METATYPE(pomble::Bytes)
Q_DECLARE_METATYPE(std::vector<int>)

namespace pomble {

namespace {

// Every entry gets its own board, with every code a game can hold: balls, X-marked balls and
// the X-marked bomb, the bomb, line cells and empty cells.
TUndoEntry entry(int t, int score, const std::string &move)
{
    static const std::uint8_t codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 17, 18, 19, 20, 21, 22, 23, 24};
    TUndoEntry e;
    for (int i = 0; i < CellCount; ++i)
        e.BoardCodes[std::size_t(i)] = codes[(i + 3 * t) % int(sizeof codes)];
    e.Score = score;
    e.Move = move;
    return e;
}

SavedGameData game(int level, int top, int mark, int columns, int rows, const std::vector<int> &scores = {})
{
    SavedGameData g;
    g.LevelIndex = level;
    g.UndoTop = top;
    g.UndoMark = mark;
    g.ColumnCount = columns;
    g.RowCount = rows;
    static const char *const labels[] = {"ja: ", "Lin7", "Lin1", "ja: ", ""};
    for (int t = 0; t <= mark; ++t) {
        const int score = std::size_t(t) < scores.size() ? scores[std::size_t(t)] : 4 * t * t;
        g.entries.push_back(entry(t, score, labels[t % 5]));
    }
    return g;
}

// The file as the first version of the game wrote it: no score trailer.
Bytes withoutTrailer(const SavedGameData &g)
{
    Bytes bytes = encodeSavedGame(g);
    bytes.resize(std::size_t(SavedGameHeaderSize + SavedGameEntrySize * (g.UndoMark + 1)));
    return bytes;
}

void compareGames(const SavedGameData &got, const SavedGameData &want)
{
    QCOMPARE(got.LevelIndex, want.LevelIndex);
    QCOMPARE(got.UndoTop, want.UndoTop);
    QCOMPARE(got.UndoMark, want.UndoMark);
    QCOMPARE(got.ColumnCount, want.ColumnCount);
    QCOMPARE(got.RowCount, want.RowCount);
    QCOMPARE(got.entries.size(), std::size_t(want.UndoMark + 1));
    for (std::size_t t = 0; t < got.entries.size(); ++t) {
        QCOMPARE(got.entries[t].Score, want.entries[t].Score);
        QCOMPARE(got.entries[t].Move, want.entries[t].Move);
        QVERIFY(got.entries[t].BoardCodes == want.entries[t].BoardCodes);
    }
}

} // namespace

class SavedGameTest : public QObject {
    Q_OBJECT

private slots:
    void newGameLayout();
    void roundTrip_data();
    void roundTrip();
    void fileWithoutTrailerKeepsLowByte_data();
    void fileWithoutTrailerKeepsLowByte();
    void moveLabels_data();
    void moveLabels();
    void refused_data();
    void refused();
    void encodeRefusesWhatLoadWouldRefuse();
};

void SavedGameTest::newGameLayout()
{
    SavedGameData g = game(2, 0, 0, 18, 12, {300});
    g.entries[0].Move = "ja: ";
    const Bytes bytes = encodeSavedGame(g);

    QCOMPARE(bytes.size(), std::size_t(250 + 4 + 4));
    QCOMPARE(savedGameSize(0), bytes.size());
    QCOMPARE(Bytes(bytes.begin(), bytes.begin() + 5), (Bytes{2, 0, 0, 18, 12}));
    QCOMPARE(int(bytes[5]), 300 % 256);
    QCOMPARE(Bytes(bytes.begin() + 6, bytes.begin() + 10), (Bytes{'j', 'a', ':', ' '}));
    QVERIFY(std::equal(bytes.begin() + 10, bytes.begin() + 250, g.entries[0].BoardCodes.begin()));
    QCOMPARE(Bytes(bytes.begin() + 250, bytes.end()), (Bytes{'P', 'S', 'C', '1', 0x2c, 0x01, 0x00, 0x00}));
}

void SavedGameTest::roundTrip_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("mark");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<std::vector<int>>("scores");

    QTest::newRow("new game") << 1 << 0 << 0 << 18 << 12 << std::vector<int>{0};
    QTest::newRow("moves, nothing taken back") << 0 << 3 << 3 << 18 << 12 << std::vector<int>{0, 4, 13, 29};
    QTest::newRow("scores beyond a byte") << 0 << 2 << 2 << 18 << 12 << std::vector<int>{0, 300, 1500};
    QTest::newRow("large and negative scores") << 1 << 1 << 1 << 18 << 12 << std::vector<int>{-1, 2147483647};
    QTest::newRow("redo chain after two undos")
        << 1 << 1 << 3 << 18 << 12 << std::vector<int>{0, 64, 400, 900};
    QTest::newRow("shown position is the first") << 2 << 0 << 5 << 10 << 8 << std::vector<int>{};
    QTest::newRow("smallest board") << 2 << 0 << 0 << 3 << 3 << std::vector<int>{};
    QTest::newRow("largest board, longest history") << 0 << 200 << 200 << 20 << 12 << std::vector<int>{};
}

void SavedGameTest::roundTrip()
{
    QFETCH(int, level);
    QFETCH(int, top);
    QFETCH(int, mark);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(std::vector<int>, scores);

    const SavedGameData g = game(level, top, mark, columns, rows, scores);
    const Bytes bytes = encodeSavedGame(g);
    QCOMPARE(bytes.size(), savedGameSize(mark));
    const SavedGameResult r = decodeSavedGame(bytes);
    QVERIFY(r.ok);
    QVERIFY(!r.problem);
    compareGames(r.data, g);
}

void SavedGameTest::fileWithoutTrailerKeepsLowByte_data()
{
    QTest::addColumn<std::vector<int>>("scores");
    QTest::addColumn<std::vector<int>>("loaded");
    QTest::newRow("300 comes back as 44") << std::vector<int>{0, 300} << std::vector<int>{0, 44};
    QTest::newRow("255 and less unchanged") << std::vector<int>{0, 17, 255} << std::vector<int>{0, 17, 255};
    QTest::newRow("1500 comes back as 220") << std::vector<int>{1500} << std::vector<int>{220};
}

void SavedGameTest::fileWithoutTrailerKeepsLowByte()
{
    QFETCH(std::vector<int>, scores);
    QFETCH(std::vector<int>, loaded);

    const int mark = int(scores.size()) - 1;
    const SavedGameData g = game(1, mark, mark, 18, 12, scores);
    const SavedGameResult r = decodeSavedGame(withoutTrailer(g));
    QVERIFY2(r.ok, qPrintable(QString::number(int(r.problem.code))));
    SavedGameData want = g;
    for (std::size_t t = 0; t < loaded.size(); ++t)
        want.entries[t].Score = loaded[t];
    compareGames(r.data, want);
}

void SavedGameTest::moveLabels_data()
{
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("loaded");
    QTest::newRow("ball move keeps its blank")
        << QByteArray("ja: ") << QByteArray("ja: ", 4) << QByteArray("ja: ");
    QTest::newRow("line") << QByteArray("Lin9") << QByteArray("Lin9", 4) << QByteArray("Lin9");
    QTest::newRow("line 10 keeps four characters")
        << QByteArray("Lin10") << QByteArray("Lin1", 4) << QByteArray("Lin1");
    QTest::newRow("short label padded with zeros")
        << QByteArray("ab") << QByteArray("ab\0\0", 4) << QByteArray("ab");
    QTest::newRow("empty log") << QByteArray() << QByteArray(4, '\0') << QByteArray();
    QTest::newRow("single-byte Polish letter")
        << QByteArray("\xb9", 1) << QByteArray("\xb9\0\0\0", 4) << QByteArray("\xb9", 1);
}

void SavedGameTest::moveLabels()
{
    QFETCH(QByteArray, label);
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, loaded);

    SavedGameData g = game(1, 0, 0, 18, 12);
    g.entries[0].Move = label.toStdString();
    const Bytes bytes = encodeSavedGame(g);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes.data()) + 6, 4), stored);

    for (const Bytes &file : {bytes, withoutTrailer(g)}) {
        const SavedGameResult r = decodeSavedGame(file);
        QVERIFY2(r.ok, qPrintable(QString::number(int(r.problem.code))));
        QCOMPARE(QByteArray::fromStdString(r.data.entries[0].Move), loaded);
    }
}

void SavedGameTest::refused_data()
{
    QTest::addColumn<Bytes>("bytes");
    QTest::addColumn<int>("code");
    QTest::addColumn<std::vector<int>>("values");
    using C = SavedGameProblemCode;

    const SavedGameData good = game(1, 1, 2, 18, 12, {0, 300, 1500});
    const Bytes valid = encodeSavedGame(good);
    const Bytes plain = withoutTrailer(good);
    auto patched = [&](std::size_t at, std::uint8_t value) {
        Bytes b = valid;
        b[at] = value;
        return b;
    };

    QTest::newRow("empty file") << Bytes{} << int(C::ShorterThanHeader) << std::vector<int>{0};
    QTest::newRow("header cut short")
        << Bytes{1, 0, 0, 18} << int(C::ShorterThanHeader) << std::vector<int>{4};
    QTest::newRow("level 3") << patched(0, 3) << int(C::UnknownLevel) << std::vector<int>{3};
    QTest::newRow("UndoTop beyond UndoMark")
        << patched(1, 3) << int(C::PositionOutsideHistory) << std::vector<int>{3, 2};
    QTest::newRow("columns 2") << patched(3, 2) << int(C::ColumnsOutOfRange) << std::vector<int>{2, 20};
    QTest::newRow("columns 21") << patched(3, 21) << int(C::ColumnsOutOfRange) << std::vector<int>{21, 20};
    QTest::newRow("rows 2") << patched(4, 2) << int(C::RowsOutOfRange) << std::vector<int>{2, 12};
    QTest::newRow("rows 13") << patched(4, 13) << int(C::RowsOutOfRange) << std::vector<int>{13, 12};
    {
        // Sized for the 202 entries it claims, so only the count can be at fault.
        Bytes b(savedGameSize(201), 0);
        b[0] = 1, b[1] = 0, b[2] = 201, b[3] = 18, b[4] = 12;
        std::copy(std::begin(SavedGameScoreTag), std::end(SavedGameScoreTag), b.begin() + 5 + 245 * 202);
        QTest::newRow("UndoMark 201") << b << int(C::HistoryTooLong) << std::vector<int>{201, 200};
    }
    Bytes shortOne = valid;
    shortOne.pop_back();
    QTest::newRow("one byte short") << shortOne << int(C::WrongSize)
                                    << std::vector<int>{int(valid.size()) - 1, int(plain.size()),
                                                        int(valid.size())};
    Bytes longOne = valid;
    longOne.push_back(0);
    QTest::newRow("one byte long") << longOne << int(C::WrongSize)
                                   << std::vector<int>{int(valid.size()) + 1, int(plain.size()),
                                                       int(valid.size())};
    Bytes plainShort = plain;
    plainShort.pop_back();
    QTest::newRow("no trailer, one byte short")
        << plainShort << int(C::WrongSize)
        << std::vector<int>{int(plain.size()) - 1, int(plain.size()), int(valid.size())};
    Bytes plainLong = plain;
    plainLong.push_back(0);
    QTest::newRow("no trailer, one byte long")
        << plainLong << int(C::WrongSize)
        << std::vector<int>{int(plain.size()) + 1, int(plain.size()), int(valid.size())};
    QTest::newRow("trailer with a wrong tag")
        << patched(plain.size() + 3, '2') << int(C::UnknownEnding) << std::vector<int>{};
    // The score 300 in the trailer while the entry byte says 45.
    QTest::newRow("trailer disagrees with its entry")
        << patched(5 + 245, 45) << int(C::ScoreDisagrees) << std::vector<int>{1};
    // Codes the game never writes, on the shown board (entry 1) and in the last entry (2),
    // in a file with the trailer and in one without.
    const std::size_t shownCell = 5 + 245 + 5 + 17, redoCell = 5 + 2 * 245 + 5 + 239;
    for (const int code : {9, 11, 15, 16, 25, 26, 33, 200, 255}) {
        QTest::addRow("code %d shown", code) << patched(shownCell, std::uint8_t(code))
                                             << int(C::UnknownCellCode) << std::vector<int>{code, 18, 1};
        Bytes b = plain;
        b[redoCell] = std::uint8_t(code);
        QTest::addRow("code %d in the last entry, no trailer", code)
            << b << int(C::UnknownCellCode) << std::vector<int>{code, 240, 2};
    }
}

void SavedGameTest::refused()
{
    QFETCH(Bytes, bytes);
    QFETCH(int, code);
    QFETCH(std::vector<int>, values);
    const SavedGameResult r = decodeSavedGame(bytes);
    QVERIFY(!r.ok);
    QCOMPARE(int(r.problem.code), code);
    for (std::size_t i = 0; i < values.size(); ++i)
        QCOMPARE(r.problem.values[i], values[i]);
}

void SavedGameTest::encodeRefusesWhatLoadWouldRefuse()
{
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, encodeSavedGame(game(3, 0, 0, 18, 12)));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, encodeSavedGame(game(1, 0, 201, 18, 12)));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, encodeSavedGame(game(1, 2, 1, 18, 12)));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, encodeSavedGame(game(1, 0, 0, 21, 12)));
    SavedGameData missing = game(1, 2, 2, 18, 12);
    missing.entries.pop_back();
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, encodeSavedGame(missing));
    try {
        encodeSavedGame(missing);
    } catch (const SavedGameError &e) {
        QCOMPARE(e.problem.code, SavedGameProblemCode::MissingPositions);
        QCOMPARE(e.problem.values[0], 2);
        QCOMPARE(e.problem.values[1], 3);
    }
    SavedGameData stray = game(1, 0, 0, 18, 12);
    stray.entries[0].BoardCodes[100] = 9;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, encodeSavedGame(stray));

    // A whole history may be handed over; only entries 0..UndoMark are written.
    SavedGameData whole = game(1, 1, 1, 18, 12);
    whole.entries.resize(HistorySize, entry(9, 999, "ja: "));
    QCOMPARE(encodeSavedGame(whole).size(), savedGameSize(1));
}

} // namespace pomble

QTEST_MAIN(pomble::SavedGameTest)
#include "tst_savedgame.moc"

// Taking moves back and replaying them, and the bound of the history.
#include "CoreHarness.h"
#include "SavedGame.h"

#include <QtTest>

#include <cstdio>

using namespace pomble::testing;

namespace pomble {

class TestUndo : public QObject {
    Q_OBJECT
private slots:
    void undoRedoWalk();
    void newMoveCutsRedoChain();
    void undoAfterGameOver();
    void historyBound();
    void redoChainSurvivesSavingAtTheBound_data();
    void redoChainSurvivesSavingAtTheBound();
};

namespace {

struct Step {
    const char *action; // "undo" or "redo"
    int top;
    int mark;
    std::vector<std::string> bottom;
    int score;
    std::string memo;
    bool back;
    bool next;
    std::string moves;
};

void play(Rig &rig, int column, int row)
{
    rig.move(column, row);
    QCOMPARE(rig.game.drawing().AnimPhase, 0);
}

} // namespace

void TestUndo::undoRedoWalk()
{
    Rig rig;
    Game &g = rig.game;
    setBottom(g, {"123", "123"});
    play(rig, 1, 12);
    QCOMPARE(boardText(g), expectBottom({"23", "23"}));
    play(rig, 1, 12);
    QCOMPARE(boardText(g), expectBottom({"3", "3"}));
    QCOMPARE(g.position().UndoTop, 2);
    QCOMPARE(g.position().UndoMark, 2);
    QCOMPARE(g.score(), 8);
    QCOMPARE(g.position().MemoRuch, std::string("ja: ,ja: ,"));

    const std::vector<Step> steps = {
        {"undo", 1, 3, {"23", "23"}, 4, "ja: ,", true, true, "2"},
        {"undo", 0, 3, {"123", "123"}, 0, "", false, true, "3"},
        {"redo", 1, 3, {"23", "23"}, 4, "ja: ,", true, true, "2"},
        {"redo", 2, 3, {"3", "3"}, 8, "ja: ,ja: ,", true, false, "1"},
    };
    for (const Step &s : steps) {
        rig.host.calls.clear();
        if (std::string(s.action) == "undo")
            g.BCofnijClick();
        else
            g.BtnNextClick();
        const QByteArray where = QByteArray(s.action) + " to " + QByteArray::number(s.top);
        QVERIFY2(g.position().UndoTop == s.top, where);
        QVERIFY2(g.position().UndoMark == s.mark, where);
        QVERIFY2(boardText(g) == expectBottom(s.bottom), where);
        QVERIFY2(g.score() == s.score, where);
        QVERIFY2(g.position().MemoRuch == s.memo, where);
        QVERIFY2(int(g.position().ListBoxRuch.size()) == s.top, where);
        QVERIFY2(g.position().BtnBackEnabled == s.back, where);
        QVERIFY2(g.position().BtnNextEnabled == s.next, where);
        QVERIFY2(g.position().LRuchVal == s.moves, where);
        QVERIFY2(rig.host.called("Kursor_Na_Wynik"), where);
    }
    // The entries hold the positions before each move and the labels of the moves.
    QCOMPARE(g.position().UndoHistory[0].Move, std::string("ja: "));
    QCOMPARE(g.position().UndoHistory[1].Score, 4);
}

void TestUndo::newMoveCutsRedoChain()
{
    Rig rig;
    Game &g = rig.game;
    setBottom(g, {"123", "123"});
    play(rig, 1, 12);
    play(rig, 1, 12);
    g.BCofnijClick();
    g.BCofnijClick();
    QVERIFY(g.position().BtnNextEnabled);

    play(rig, 3, 12); // the 3s this time
    QCOMPARE(boardText(g), expectBottom({"12", "12"}));
    QCOMPARE(g.position().UndoTop, 1);
    QCOMPARE(g.position().UndoMark, 1);
    QVERIFY(!g.position().BtnNextEnabled);
    QVERIFY(g.position().BtnBackEnabled);
    g.BtnNextClick(); // the disabled button: nothing to replay
    QCOMPARE(g.position().UndoTop, 1);
    QCOMPARE(boardText(g), expectBottom({"12", "12"}));
}

void TestUndo::undoAfterGameOver()
{
    Rig rig;
    Game &g = rig.game;
    setBottom(g, {"aX", "a12"});
    play(rig, 1, 11);
    QCOMPARE(g.score(), 36);
    QCOMPARE(boardText(g), expectBottom({"X2"}));
    QCOMPARE(g.ui().Kom.Text, std::string("GAME OVER"));
    QCOMPARE(g.position().LRuchVal, std::string("0"));

    g.BCofnijClick();
    // X marks and the bomb come back with their codes.
    QCOMPARE(boardText(g), expectBottom({"aX", "a12"}));
    QCOMPARE(g.position().LRuchVal, std::string("1"));
    QCOMPARE(g.score(), 0);
    QVERIFY(!g.position().BtnBackEnabled);
    QVERIFY(g.position().BtnNextEnabled);

    g.BCofnijClick(); // the disabled button again: stays on entry 0
    QCOMPARE(g.position().UndoTop, 0);
    QCOMPARE(boardText(g), expectBottom({"aX", "a12"}));

    play(rig, 2, 12);
    QCOMPARE(g.score(), 36);
}

void TestUndo::historyBound()
{
    Rig rig;
    Game &g = rig.game;
    auto label = [](int i) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "m%03d", i);
        return std::string(buf);
    };
    for (int i = 0; i < 205; ++i) {
        GameFixture::position(g).Cells[1].Kind = i % 7 + 1;
        GameFixture::position(g).Cells[2].Kind = i / 7 + 1;
        GameFixture::position(g).Punkty = i;
        g.recordMove(label(i));
        QVERIFY(g.position().UndoTop <= 200);
    }
    QCOMPARE(g.position().UndoTop, 200);
    QCOMPARE(g.position().UndoMark, 200);
    QCOMPARE(int(g.position().ListBoxRuch.size()), 200);
    QCOMPARE(g.position().ListBoxRuch.front(), label(5));
    QCOMPARE(g.position().UndoHistory[0].Score, 5);
    QCOMPARE(g.position().UndoHistory[0].Move, label(5));
    QCOMPARE(g.position().UndoHistory[199].Move, label(204));

    GameFixture::position(g).Punkty = 999;
    g.BCofnijClick();
    QCOMPARE(g.position().UndoTop, 199);
    QCOMPARE(g.position().UndoHistory[200].Score, 999);
    QCOMPARE(g.score(), 204);
    g.BtnNextClick();
    QCOMPARE(g.position().UndoTop, 200);
    QCOMPARE(g.score(), 999);
    QVERIFY(!g.position().BtnNextEnabled);

    for (int i = 0; i < 200; ++i)
        g.BCofnijClick();
    QCOMPARE(g.position().UndoTop, 0);
    QVERIFY(!g.position().BtnBackEnabled);
    QCOMPARE(g.score(), 5);
    QCOMPARE(g.position().Cells[1].Kind, 5 % 7 + 1);
    QVERIFY(g.position().ListBoxRuch.empty());

    for (int i = 0; i < 200; ++i)
        g.BtnNextClick();
    QCOMPARE(g.position().UndoTop, 200);
    QCOMPARE(g.score(), 999);
    QCOMPARE(g.position().ListBoxRuch.back(), label(204));
    QCOMPARE(int(g.position().ListBoxRuch.size()), 200);

    // A move on top of the full history still goes ahead.
    g.recordMove(label(205));
    QCOMPARE(g.position().UndoTop, 200);
    QCOMPARE(g.position().UndoHistory[199].Score, 999);
    QCOMPARE(g.position().ListBoxRuch.front(), label(6));
}

namespace {

// Saving and loading as the game does it, through the bytes of the file.
void saveAndLoad(Game &g)
{
    g.storeShownPosition();
    Game::SavedHistory h = g.historyForSaving();
    SavedGameData data;
    data.LevelIndex = g.position().LevelIndex;
    data.UndoTop = h.top;
    data.UndoMark = h.mark;
    data.ColumnCount = g.position().ColumnCount;
    data.RowCount = g.position().RowCount;
    data.entries = h.entries;
    const SavedGameResult loaded = decodeSavedGame(encodeSavedGame(data));
    QVERIFY2(loaded.ok, qPrintable(QString::number(int(loaded.problem.code))));
    const SavedGameData &d = loaded.data;
    g.applySavedGame(d.LevelIndex, d.UndoTop, d.UndoMark, d.ColumnCount, d.RowCount, d.entries);
}

} // namespace

void TestUndo::redoChainSurvivesSavingAtTheBound_data()
{
    QTest::addColumn<int>("undos");
    QTest::addColumn<int>("redos");
    QTest::newRow("one undo") << 1 << 0;
    QTest::newRow("three undos") << 3 << 0;
    QTest::newRow("undo, then redo back to the top") << 1 << 1;
    QTest::newRow("undo, then redo") << 3 << 1;
}

void TestUndo::redoChainSurvivesSavingAtTheBound()
{
    QFETCH(int, undos);
    QFETCH(int, redos);
    // A full file: 201 entries, the last one shown, each board telling its number.
    std::vector<TUndoEntry> entries(HistorySize);
    for (int t = 0; t < HistorySize; ++t) {
        entries[std::size_t(t)].BoardCodes[0] = std::uint8_t(t % 7 + 1);
        entries[std::size_t(t)].BoardCodes[1] = std::uint8_t(t / 7 % 7 + 1);
        entries[std::size_t(t)].Score = 10 * t;
        entries[std::size_t(t)].Move = "ja: ";
    }
    Rig rig;
    Game &g = rig.game;
    g.applySavedGame(1, 200, 200, 18, 12, entries);
    QCOMPARE(g.score(), 2000);

    std::vector<std::array<int, 2>> boards; // the position before each undo, newest last
    for (int i = 0; i < undos; ++i) {
        boards.push_back({g.position().Cells[1].Kind, g.position().Cells[2].Kind});
        g.BCofnijClick();
    }
    for (int i = 0; i < redos; ++i) {
        g.BtnNextClick();
        boards.pop_back();
    }
    const int shownScore = g.score();
    saveAndLoad(g);
    QCOMPARE(g.score(), shownScore);
    // Every step taken back can be replayed, up to the board shown before the first undo.
    while (!boards.empty()) {
        QVERIFY(g.position().BtnNextEnabled);
        g.BtnNextClick();
        QCOMPARE(g.position().Cells[1].Kind, boards.back()[0]);
        QCOMPARE(g.position().Cells[2].Kind, boards.back()[1]);
        boards.pop_back();
    }
    QCOMPARE(g.score(), 2000);
    QVERIFY(!g.position().BtnNextEnabled);
}

} // namespace pomble

QTEST_APPLESS_MAIN(pomble::TestUndo)
#include "tst_undo.moc"

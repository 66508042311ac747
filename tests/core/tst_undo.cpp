// Taking moves back and replaying them, and the bound of the history.
#include "CoreHarness.h"

#include <QtTest>

#include <cstdio>

using namespace pomble;
using namespace pomble::testing;

class TestUndo : public QObject {
    Q_OBJECT
private slots:
    void undoRedoWalk();
    void newMoveCutsRedoChain();
    void undoAfterGameOver();
    void historyBound();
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
    QCOMPARE(rig.game.AnimPhase, 0);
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
    QCOMPARE(g.UndoTop, 2);
    QCOMPARE(g.UndoMark, 2);
    QCOMPARE(g.Punkty, 8);
    QCOMPARE(g.MemoRuch, std::string("ja: ,ja: ,"));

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
        QVERIFY2(g.UndoTop == s.top, where);
        QVERIFY2(g.UndoMark == s.mark, where);
        QVERIFY2(boardText(g) == expectBottom(s.bottom), where);
        QVERIFY2(g.Punkty == s.score, where);
        QVERIFY2(g.MemoRuch == s.memo, where);
        QVERIFY2(int(g.ListBoxRuch.size()) == s.top, where);
        QVERIFY2(g.BtnBackEnabled == s.back, where);
        QVERIFY2(g.BtnNextEnabled == s.next, where);
        QVERIFY2(g.LRuchVal == s.moves, where);
        QVERIFY2(rig.host.called("Kursor_Na_Wynik"), where);
    }
    // The entries hold the positions before each move and the labels of the moves.
    QCOMPARE(g.UndoHistory[0].Move, std::string("ja: "));
    QCOMPARE(g.UndoHistory[1].Score, 4);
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
    QVERIFY(g.BtnNextEnabled);

    play(rig, 3, 12); // the 3s this time
    QCOMPARE(boardText(g), expectBottom({"12", "12"}));
    QCOMPARE(g.UndoTop, 1);
    QCOMPARE(g.UndoMark, 1);
    QVERIFY(!g.BtnNextEnabled);
    QVERIFY(g.BtnBackEnabled);
    g.BtnNextClick(); // the disabled button: nothing to replay
    QCOMPARE(g.UndoTop, 1);
    QCOMPARE(boardText(g), expectBottom({"12", "12"}));
}

void TestUndo::undoAfterGameOver()
{
    Rig rig;
    Game &g = rig.game;
    setBottom(g, {"aX", "a12"});
    play(rig, 1, 11);
    QCOMPARE(g.Punkty, 36);
    QCOMPARE(boardText(g), expectBottom({"X2"}));
    QCOMPARE(g.Kom.Text, std::string("GAME OVER"));
    QCOMPARE(g.LRuchVal, std::string("0"));

    g.BCofnijClick();
    // X marks and the bomb come back with their codes.
    QCOMPARE(boardText(g), expectBottom({"aX", "a12"}));
    QCOMPARE(g.LRuchVal, std::string("1"));
    QCOMPARE(g.Punkty, 0);
    QVERIFY(!g.BtnBackEnabled);
    QVERIFY(g.BtnNextEnabled);

    g.BCofnijClick(); // the disabled button again: stays on entry 0
    QCOMPARE(g.UndoTop, 0);
    QCOMPARE(boardText(g), expectBottom({"aX", "a12"}));

    play(rig, 2, 12);
    QCOMPARE(g.Punkty, 36);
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
        g.Cells[1].Kind = i % 7 + 1;
        g.Cells[2].Kind = i / 7 + 1;
        g.Punkty = i;
        g.recordMove(label(i));
        QVERIFY(g.UndoTop <= 200);
    }
    QCOMPARE(g.UndoTop, 200);
    QCOMPARE(g.UndoMark, 200);
    QCOMPARE(int(g.ListBoxRuch.size()), 200);
    QCOMPARE(g.ListBoxRuch.front(), label(5));
    QCOMPARE(g.UndoHistory[0].Score, 5);
    QCOMPARE(g.UndoHistory[0].Move, label(5));
    QCOMPARE(g.UndoHistory[199].Move, label(204));

    g.Punkty = 999;
    g.BCofnijClick();
    QCOMPARE(g.UndoTop, 199);
    QCOMPARE(g.UndoHistory[200].Score, 999);
    QCOMPARE(g.Punkty, 204);
    g.BtnNextClick();
    QCOMPARE(g.UndoTop, 200);
    QCOMPARE(g.Punkty, 999);
    QVERIFY(!g.BtnNextEnabled);

    for (int i = 0; i < 200; ++i)
        g.BCofnijClick();
    QCOMPARE(g.UndoTop, 0);
    QVERIFY(!g.BtnBackEnabled);
    QCOMPARE(g.Punkty, 5);
    QCOMPARE(g.Cells[1].Kind, 5 % 7 + 1);
    QVERIFY(g.ListBoxRuch.empty());

    for (int i = 0; i < 200; ++i)
        g.BtnNextClick();
    QCOMPARE(g.UndoTop, 200);
    QCOMPARE(g.Punkty, 999);
    QCOMPARE(g.ListBoxRuch.back(), label(204));
    QCOMPARE(int(g.ListBoxRuch.size()), 200);

    // A move on top of the full history still goes ahead.
    g.recordMove(label(205));
    QCOMPARE(g.UndoTop, 200);
    QCOMPARE(g.UndoHistory[199].Score, 999);
    QCOMPARE(g.ListBoxRuch.front(), label(6));
}

QTEST_APPLESS_MAIN(TestUndo)
#include "tst_undo.moc"

// A game through its saved file and back: what the file keeps of the history and the position.
#include "CoreHarness.h"
#include "SavedGame.h"

#include <QtTest>

using namespace pomble::testing;

namespace pomble {

class TestGameSaving : public QObject {
    Q_OBJECT
private slots:
    void positionWithRedoComesBack();
    void undoAtTheTopOfAFullHistoryKeepsItsRedo();
};

namespace {

// The bytes of the file, read back into a fresh game.
void reload(Game &from, Rig &into)
{
    const SavedGameResult read = decodeSavedGame(encodeSavedGame(from.savedGame()));
    QVERIFY2(read.ok, qPrintable(QString::number(int(read.problem.code))));
    into.game.loadSavedGame(read.data);
}

} // namespace

void TestGameSaving::positionWithRedoComesBack()
{
    Rig rig;
    Game &g = rig.game;
    setBottom(g, {"123", "123"});
    rig.move(1, 12);
    rig.move(1, 12);
    g.BCofnijClick();

    Rig loaded;
    reload(g, loaded);
    Game &l = loaded.game;
    QCOMPARE(boardText(l), expectBottom({"23", "23"}));
    QCOMPARE(l.score(), 4);
    QCOMPARE(l.position().UndoTop, 1);
    QCOMPARE(l.position().UndoMark, 3);
    QCOMPARE(l.moveLog(), std::vector<std::string>{"ja: "});
    QCOMPARE(l.moveLogText(), std::string("ja: ,"));
    QCOMPARE(l.movesLeft(), std::string("2"));
    QVERIFY(l.canUndo());
    QVERIFY(l.canRedo());
    QCOMPARE(l.newGameColumns(), g.position().ColumnCount);

    l.BtnNextClick();
    QCOMPARE(boardText(l), expectBottom({"3", "3"}));
    QCOMPARE(l.score(), 8);
    QVERIFY(!l.canRedo());
}

void TestGameSaving::undoAtTheTopOfAFullHistoryKeepsItsRedo()
{
    Rig rig;
    Game &g = rig.game;
    for (int i = 0; i < 205; ++i) {
        GameFixture::position(g).Cells[1].Kind = i % 7 + 1;
        GameFixture::position(g).Punkty = i;
        g.recordMove("m");
    }
    GameFixture::position(g).Punkty = 999;
    g.BCofnijClick();
    QCOMPARE(g.position().UndoMark, HistorySize); // one past the last entry a file holds

    Rig loaded;
    reload(g, loaded);
    // The oldest entry made room, so the redo step is kept.
    QCOMPARE(loaded.game.position().UndoTop, 198);
    QCOMPARE(loaded.game.position().UndoMark, SavedGameMaxUndoMark);
    QCOMPARE(loaded.game.score(), 204);
    QCOMPARE(int(loaded.game.moveLog().size()), 198);
    QVERIFY(loaded.game.canRedo());
    loaded.game.BtnNextClick();
    QCOMPARE(loaded.game.score(), 999);
}

} // namespace pomble

QTEST_APPLESS_MAIN(pomble::TestGameSaving)
#include "tst_gamesaving.moc"

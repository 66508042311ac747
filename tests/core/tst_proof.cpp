// Seeded deals, the proof a game keeps, its bytes and text, and its replay.
#include "Base64Url.h"
#include "CoreHarness.h"
#include "GameProof.h"
#include "ProofBoard.h"
#include "ProofReplay.h"
#include "SavedGame.h"
#include "SeededDeal.h"
#include "SplitMix64.h"

#include <QtTest>

using namespace pomble;
using namespace pomble::testing;

namespace {

constexpr int Colours[3] = {7, 5, 3};

// A seeded game of the given level and size, dealt.
struct SeededRig : Rig {
    explicit SeededRig(std::uint64_t seed, int level = 1, int columns = 18, int rows = 12)
        : Rig([this] { return nextSeed++; }), nextSeed(seed)
    {
        game.BtnLevelClick(level + 1, false);
        game.setNewGameSize(columns, rows);
        game.BtnRestartClick();
    }

    std::uint64_t nextSeed;

    // The cells that would remove a group, in board order.
    std::vector<std::pair<int, int>> groups() const
    {
        std::vector<std::pair<int, int>> cells;
        for (int r = 1; r <= GridRows; ++r)
            for (int c = 1; c <= GridColumns; ++c) {
                const int k = game.kindAt(c, r);
                if (k != 0 &&
                    ((c < GridColumns && game.kindAt(c + 1, r) == k) ||
                     (c > 1 && game.kindAt(c - 1, r) == k) || (r < GridRows && game.kindAt(c, r + 1) == k) ||
                     (r > 1 && game.kindAt(c, r - 1) == k)))
                    cells.push_back({c, r});
            }
        return cells;
    }
};

std::string boardOf(const ProofBoard &b)
{
    std::string out;
    for (int r = 1; r <= GridRows; ++r) {
        for (int c = 1; c <= GridColumns; ++c)
            out += charOf(b.kindAt(c, r));
        out += "\n";
    }
    return out;
}

ProofBoard replayed(const GameProof &proof)
{
    ProofBoard b(proof.seed, Colours[proof.levelIndex], proof.columns, proof.rows);
    for (const ProofPress &p : proof.presses)
        b.press(p.column, p.row);
    return b;
}

// A game of the level and size whose presses, undos and redos are all made.
GameProof finishedProof(std::uint64_t seed, int level)
{
    SeededRig rig(seed, level);
    for (auto cells = rig.groups(); !cells.empty(); cells = rig.groups())
        rig.move(cells.front().first, cells.front().second);
    return *rig.game.proof();
}

} // namespace

class TestProof : public QObject {
    Q_OBJECT

private slots:
    void splitMix64MatchesItsReference()
    {
        // The first outputs of the reference generator for seed 1234567.
        SplitMix64 g(1234567);
        for (const std::uint64_t v : {6457827717110365317ull, 3203168211198807973ull, 9817491932198370423ull,
                                      4593380528125082431ull, 16408922859458223821ull})
            QCOMPARE(g.next(), v);
    }

    void dealComesFromTheSeed_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("normal 18 x 12") << 0 << 18 << 12;
        QTest::newRow("medium 20 x 12") << 1 << 20 << 12;
        QTest::newRow("children 5 x 3") << 2 << 5 << 3;
    }

    void dealComesFromTheSeed()
    {
        QFETCH(int, level);
        QFETCH(int, columns);
        QFETCH(int, rows);
        SeededRig a(77, level, columns, rows), b(77, level, columns, rows), other(78, level, columns, rows);
        QCOMPARE(boardText(a.game), boardText(b.game));
        QVERIFY(boardText(a.game) != boardText(other.game));

        // Cell by cell in board order, one number of the generator for each cell in play.
        SplitMix64 g(77);
        for (int i = 1; i <= CellCount; ++i) {
            const int row = (i - 1) / GridColumns + 1;
            const int column = i - GridColumns * (row - 1);
            const bool inPlay = column <= columns && row > GridRows - rows;
            const int expected = inPlay ? int(1 + g.next() % std::uint64_t(Colours[level])) : 0;
            QCOMPARE(a.game.position().Cells[std::size_t(i)].Kind, expected);
        }
        QVERIFY(a.rnd.asked.empty());
        const GameProof proof = *a.game.proof();
        QCOMPARE(proof.seed, std::uint64_t(77));
        QCOMPARE(proof.levelIndex, level);
        QCOMPARE(proof.columns, columns);
        QCOMPARE(proof.rows, rows);
        QVERIFY(proof.presses.empty());
    }

    void everyNewGameDrawsANewSeed()
    {
        SeededRig rig(5);
        QCOMPARE(rig.game.proof()->seed, std::uint64_t(5));
        rig.game.BtnRestartClick();
        QCOMPARE(rig.game.proof()->seed, std::uint64_t(6));
        // The level buttons deal anew, with the new level in the proof.
        rig.game.BtnLevelClick(3, true);
        QCOMPARE(rig.game.proof()->seed, std::uint64_t(7));
        QCOMPARE(rig.game.proof()->levelIndex, 2);
    }

    // The board of the day: a given seed deals once, the next new game draws again; a game
    // whose boards come from a script deals from a given seed all the same.
    void aGivenSeedDealsItsBoard()
    {
        SeededRig rig(5), daily(0xDA11);
        rig.game.newGameFromSeed(0xDA11);
        QCOMPARE(rig.game.proof()->seed, std::uint64_t(0xDA11));
        QCOMPARE(boardText(rig.game), boardText(daily.game));
        rig.game.BtnRestartClick();
        QCOMPARE(rig.game.proof()->seed, std::uint64_t(6));

        Rig scripted;
        scripted.game.BtnLevelClick(2, false);
        scripted.game.setNewGameSize(18, 12);
        scripted.game.newGameFromSeed(0xDA11);
        QCOMPARE(boardText(scripted.game), boardText(daily.game));
        QCOMPARE(scripted.game.proof()->seed, std::uint64_t(0xDA11));
        QVERIFY(scripted.rnd.asked.empty());
    }

    void scriptedBoardsHaveNoProof()
    {
        Rig rig;
        rig.game.BtnRestartClick();
        QVERIFY(!rig.game.proof());
        QVERIFY(!rig.rnd.asked.empty());
    }

    // Played through the rules and their frames to GAME OVER, with moves taken back and
    // replayed on the way: after every step the replay of the proof shows the game's board,
    // and at the end its score.
    void replayFollowsTheGame_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        for (int level = 0; level <= 2; ++level)
            for (quint64 seed : {1ull, 2ull, 0xDEADBEEFCAFEull}) {
                QTest::addRow("level %d seed %llu", level, seed) << seed << level << 18 << 12;
                QTest::addRow("level %d seed %llu 20 x 12", level, seed) << seed << level << 20 << 12;
            }
        QTest::newRow("3 x 3") << quint64(9) << 2 << 3 << 3;
        QTest::newRow("7 x 5") << quint64(9) << 1 << 7 << 5;
    }

    void replayFollowsTheGame()
    {
        QFETCH(quint64, seed);
        QFETCH(int, level);
        QFETCH(int, columns);
        QFETCH(int, rows);
        SeededRig rig(seed, level, columns, rows);
        SplitMix64 choice(seed ^ 0x5EED);
        int moves = 0;
        for (auto cells = rig.groups(); !cells.empty(); cells = rig.groups()) {
            const auto cell = cells[std::size_t(choice.next() % cells.size())];
            const int before = rig.game.position().UndoTop;
            rig.move(cell.first, cell.second);
            QCOMPARE(rig.game.position().UndoTop, before + 1);
            ++moves;
            if (moves % 4 == 3) {
                rig.game.BCofnijClick();
                rig.game.BCofnijClick();
                rig.game.BtnNextClick();
            }
            const GameProof proof = *rig.game.proof();
            QCOMPARE(int(proof.presses.size()), rig.game.position().UndoTop);
            const ProofBoard board = replayed(proof);
            QCOMPARE(boardOf(board), boardText(rig.game));
            QCOMPARE(board.score(), rig.game.score());
        }
        QCOMPARE(rig.game.ui().Kom.Text, std::string("GAME OVER"));

        const std::string text = ProofText(*rig.game.proof());
        const ProofVerdict verdict = CheckProof(text, level, columns, rows);
        QVERIFY(verdict.ok());
        QCOMPARE(verdict.press, -1);
        QCOMPARE(verdict.score, rig.game.score());
    }

    void undoLeavesPressesOutAndANewPressCutsRedo()
    {
        SeededRig rig(42);
        std::vector<ProofPress> made;
        for (int k = 0; k < 3; ++k) {
            const auto cell = rig.groups().front();
            rig.move(cell.first, cell.second);
            made.push_back({std::uint8_t(cell.first), std::uint8_t(cell.second)});
        }
        QVERIFY(rig.game.proof()->presses == made);
        rig.game.BCofnijClick();
        rig.game.BCofnijClick();
        QVERIFY(rig.game.proof()->presses == std::vector<ProofPress>(made.begin(), made.begin() + 1));
        rig.game.BtnNextClick();
        QVERIFY(rig.game.proof()->presses == std::vector<ProofPress>(made.begin(), made.begin() + 2));

        const auto cell = rig.groups().back();
        rig.move(cell.first, cell.second);
        QVERIFY(!rig.game.canRedo());
        const std::vector<ProofPress> expected = {
            made[0], made[1], {std::uint8_t(cell.first), std::uint8_t(cell.second)}};
        QVERIFY(rig.game.proof()->presses == expected);
        QCOMPARE(ReplayProof(*rig.game.proof()).score, rig.game.score());
    }

    // Whatever changes the board or the level outside a press ends the proof until the next deal.
    void changesOutsidePressesEndTheProof_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("editor cell") << 0;
        QTest::newRow("editor X mark") << 1;
        QTest::newRow("board cleared") << 2;
        QTest::newRow("line placed") << 3;
        QTest::newRow("saved game restored") << 4;
        QTest::newRow("level changed without a deal") << 5;
    }

    void changesOutsidePressesEndTheProof()
    {
        QFETCH(int, change);
        SeededRig rig(3);
        const auto cell = rig.groups().front();
        rig.move(cell.first, cell.second);
        QVERIFY(rig.game.proof());
        switch (change) {
        case 0: rig.game.editCell(1, 12, 2, false); break;
        case 1: rig.game.editCell(1, 12, 0, true); break;
        case 2: rig.game.VqButton1Click(); break;
        case 3:
            rig.game.LRowClick(7);
            rig.settle();
            break;
        case 4: {
            const SavedGameData saved = rig.game.savedGame();
            rig.game.loadSavedGame(saved);
            break;
        }
        case 5: rig.game.BtnLevelClick(1, false); break;
        }
        QVERIFY(!rig.game.proof());
        // Moves, undo and redo bring nothing back.
        if (const auto cells = rig.groups(); !cells.empty())
            rig.move(cells.front().first, cells.front().second);
        rig.game.BCofnijClick();
        rig.game.BtnNextClick();
        QVERIFY(!rig.game.proof());
        rig.game.BtnRestartClick();
        QVERIFY(rig.game.proof());
    }

    void theSameLevelPressedAgainKeepsTheProof()
    {
        SeededRig rig(3, 1);
        rig.game.BtnLevelClick(2, false);
        QVERIFY(rig.game.proof());
    }

    void proofBytes()
    {
        GameProof proof;
        proof.seed = 0x0123456789ABCDEFull;
        proof.levelIndex = 2;
        proof.columns = 18;
        proof.rows = 12;
        proof.presses = {{1, 12}, {18, 3}};
        const std::vector<std::uint8_t> bytes = {1, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF,
                                                 2, 18,   12,   2,    1,    12,   18,   3};
        QVERIFY(EncodeProof(proof) == bytes);
        QCOMPARE(ProofText(proof), Base64UrlEncode(bytes));
        const auto back = ParseProofText(ProofText(proof));
        QVERIFY(back);
        QCOMPARE(back->seed, proof.seed);
        QCOMPARE(back->levelIndex, 2);
        QCOMPARE(back->columns, 18);
        QCOMPARE(back->rows, 12);
        QVERIFY(back->presses == proof.presses);
        QVERIFY(!DecodeProof({}));
    }

    void badProofBytes_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("value"); // -1 drops the last byte, -2 adds one
        QTest::newRow("version 0") << 0 << 0;
        QTest::newRow("version 2") << 0 << 2;
        QTest::newRow("level 3") << 9 << 3;
        QTest::newRow("2 columns") << 10 << 2;
        QTest::newRow("21 columns") << 10 << 21;
        QTest::newRow("2 rows") << 11 << 2;
        QTest::newRow("13 rows") << 11 << 13;
        QTest::newRow("count beyond the bytes") << 12 << 3;
        QTest::newRow("count below the bytes") << 12 << 1;
        QTest::newRow("more presses than the board has pairs") << 12 << 109;
        QTest::newRow("a byte short") << 0 << -1;
        QTest::newRow("a byte over") << 0 << -2;
    }

    void badProofBytes()
    {
        QFETCH(int, at);
        QFETCH(int, value);
        GameProof proof{7, 0, 18, 12, {{1, 12}, {2, 12}}};
        std::vector<std::uint8_t> bytes = EncodeProof(proof);
        QVERIFY(DecodeProof(bytes));
        if (value == -1)
            bytes.pop_back();
        else if (value == -2)
            bytes.push_back(0);
        else
            bytes[std::size_t(at)] = std::uint8_t(value);
        if (at == 12 && value == 109)
            bytes.resize(ProofHeaderSize + 2 * 109, 1);
        QVERIFY(!DecodeProof(bytes));
    }

    void base64Url_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // RFC 4648's vectors, unpadded, and the two letters of the URL alphabet.
        QTest::newRow("empty") << QByteArray() << "";
        QTest::newRow("f") << QByteArray("f") << "Zg";
        QTest::newRow("fo") << QByteArray("fo") << "Zm8";
        QTest::newRow("foo") << QByteArray("foo") << "Zm9v";
        QTest::newRow("foob") << QByteArray("foob") << "Zm9vYg";
        QTest::newRow("fooba") << QByteArray("fooba") << "Zm9vYmE";
        QTest::newRow("foobar") << QByteArray("foobar") << "Zm9vYmFy";
        QTest::newRow("- and _") << QByteArray("\xFB\xFF\xBF", 3) << "-_-_";
    }

    void base64Url()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const std::vector<std::uint8_t> v(bytes.begin(), bytes.end());
        QCOMPARE(QString::fromStdString(Base64UrlEncode(v)), text);
        const auto back = Base64UrlDecode(text.toStdString());
        QVERIFY(back);
        QVERIFY(*back == v);
    }

    void base64UrlRefusesOtherForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("padding") << "Zg==";
        QTest::newRow("one character over") << "Zm9vY";
        QTest::newRow("stray bits") << "Zh";
        QTest::newRow("plus") << "Zm9+";
        QTest::newRow("slash") << "Zm9/";
        QTest::newRow("blank") << "Zm9v ";
    }

    void base64UrlRefusesOtherForms()
    {
        QFETCH(QString, text);
        QVERIFY(!Base64UrlDecode(text.toStdString()));
    }

    void checkerRefusesWhatTheGameDidNotPlay()
    {
        const GameProof proof = finishedProof(11, 1);
        QVERIFY(proof.presses.size() > 10);
        const std::string text = ProofText(proof);
        const ProofVerdict honest = CheckProof(text, 1);
        QVERIFY(honest.ok());
        QVERIFY(honest.score > 0);

        // A record that claims the whole game's score with the proof of a part of it: the
        // replay gives less, and the caller's comparison refuses it.
        GameProof part = proof;
        part.presses.pop_back();
        const ProofVerdict shorter = CheckProof(ProofText(part), 1);
        QVERIFY(shorter.ok());
        QVERIFY(shorter.score < honest.score);

        // A press moved to a cell that removes nothing: outside the board, an empty cell, a lone ball.
        const ProofBoard start(proof.seed, 5, 18, 12);
        std::uint8_t loneColumn = 0, loneRow = 0;
        for (int c = 1; c <= 18 && loneColumn == 0; ++c)
            for (int r = 1; r <= GridRows && loneColumn == 0; ++r)
                if (ProofBoard b = start; b.press(c, r) == 0) {
                    loneColumn = std::uint8_t(c);
                    loneRow = std::uint8_t(r);
                }
        QVERIFY(loneColumn > 0);
        const std::vector<std::pair<std::size_t, ProofPress>> altered = {
            {0, {19, 12}}, {0, {1, 0}}, {0, {0, 12}}, {0, {21, 12}}, {0, {loneColumn, loneRow}},
            {4, {20, 6}}};
        for (const auto &[k, press] : altered) {
            GameProof bad = proof;
            bad.presses[k] = press;
            GameProof before = proof;
            before.presses.resize(k);
            const ProofVerdict v = CheckProof(ProofText(bad), 1);
            QCOMPARE(v.problem, ProofProblem::PressRemovesNothing);
            QCOMPARE(v.press, int(k));
            QCOMPARE(v.score, ReplayProof(before).score);
        }
        // The last press again, on a board where the game is over.
        GameProof longer = proof;
        longer.presses.push_back(proof.presses.back());
        const ProofVerdict over = CheckProof(ProofText(longer), 1);
        QCOMPARE(over.problem, ProofProblem::PressRemovesNothing);
        QCOMPARE(over.press, int(proof.presses.size()));
        QCOMPARE(over.score, honest.score);
    }

    void checkerComparesLevelSizeAndFormat()
    {
        const GameProof proof = finishedProof(12, 2);
        const std::string text = ProofText(proof);
        QCOMPARE(CheckProof(text, 0).problem, ProofProblem::LevelMismatch);
        QCOMPARE(CheckProof(text, 1).problem, ProofProblem::LevelMismatch);
        QCOMPARE(CheckProof(text, 2, 20, 12).problem, ProofProblem::SizeMismatch);
        QCOMPARE(CheckProof(text, 2, 18, 11).problem, ProofProblem::SizeMismatch);
        QCOMPARE(CheckProof(text + "A", 2).problem, ProofProblem::BadFormat);
        QCOMPARE(CheckProof(text.substr(0, text.size() - 2), 2).problem, ProofProblem::BadFormat);
        QCOMPARE(CheckProof("", 2).problem, ProofProblem::BadFormat);
        QCOMPARE(CheckProof("!" + text.substr(1), 2).problem, ProofProblem::BadFormat);
        QVERIFY(CheckProof(text, 2).ok());
    }
};

QTEST_APPLESS_MAIN(TestProof)
#include "tst_proof.moc"

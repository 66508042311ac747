// Whatever is asked while a move settles is carried out in the order asked, as if each
// request had waited for the board to rest: two games play the same actions, one asking
// them at chosen moments of the settling, the other only on a rested board, and must end
// alike in board, score, history, move log, buttons, proof, recorded scores and saved bytes.
#include "CoreHarness.h"
#include "GameProof.h"
#include "NullPainter.h"
#include "SavedGame.h"

#include <QtTest>

#include <cstdlib>
#include <random>
#include <sstream>

namespace pomble {

namespace {

// The window's side, quiet: a finished game's score is recorded when it reaches 100.
class QuietHost : public GameHost {
public:
    const Game *game = nullptr;
    bool vanishDue = false;
    std::vector<int> recorded;

    void setMainWindowEnabled(bool) override {}
    void KPlaySound(const std::string &) override {}
    int measuredFrameRate() const override { return 50; }
    void startVanishTimer() override { vanishDue = true; }
    void restartHintTimer() override {}
    void stopHintTimer() override {}
    void stateChanged() override {}
    void PokazWsp() override {}
    void Kursor_Na_Wynik() override {}
    bool ScoreQualifies() const override { return game->score() >= 100; }
    void Zapisz_Wynik(int lastScore) override { recorded.push_back(lastScore); }
    void PokazListe() override {}
    void selectScoreRow(int) override {}
    std::string Komunikat(int) const override { return "Gratulacje!"; }
};

enum class Ask { Undo, Redo, NewGame, Level, Line, Clear, Edit, Save, Load, Daily, Press, Editor };

// One thing the player asks, with what it needs.
struct Action {
    Ask ask = Ask::Undo;
    int a = 0, b = 0, c = 0;

    std::string describe() const
    {
        static const char *const names[] = {"undo", "redo", "new game", "level", "line",  "clear",
                                            "edit", "save", "load",     "daily", "press", "editor"};
        return std::string(names[int(ask)]) + "(" + std::to_string(a) + "," + std::to_string(b) + "," +
               std::to_string(c) + ")";
    }
};

// A game wired as the window wires it, dealing from a seed sequence of its own.
struct Player {
    QuietHost host;
    bench::NullPainter painter;
    std::uint64_t nextSeed;
    Game game;
    std::vector<std::vector<std::uint8_t>> saves; // every save, "unsavable" as empty
    std::vector<std::uint8_t> lastSave;
    int palette = 0; // the editor's colour button down

    explicit Player(std::uint64_t seed)
        : nextSeed(seed), game(
                              host, painter, [](int) { return 0; }, [this] { return nextSeed++; })
    {
        host.game = &game;
        game.setEditorRelease(
            [this](int column, int row) { game.editCell(column, row, palette, palette == 9); });
        game.BtnRestartClick();
    }

    void press(int column, int row)
    {
        game.DXDrawMouseUp(MouseButton::Left, testing::cellMiddle(game, column),
                           testing::cellMiddle(game, row));
    }

    // One turn of the window's timers: the vanish timer when it is due, else a frame.
    void step()
    {
        if (host.vanishDue) {
            host.vanishDue = false;
            game.TimerZnikajTimer();
        } else {
            game.DXTimerTimer();
        }
    }

    // Steps until the board rests and nothing waits; how many it took.
    int settle()
    {
        int steps = 0;
        while ((game.settling() || host.vanishDue) && steps < 100000) {
            step();
            ++steps;
        }
        return steps;
    }

    void save()
    {
        try {
            lastSave = encodeSavedGame(game.savedGame());
        } catch (const SavedGameError &) {
            lastSave.clear();
        }
        saves.push_back(lastSave);
    }

    void act(const Action &x)
    {
        switch (x.ask) {
        case Ask::Undo: game.BCofnijClick(); break;
        case Ask::Redo: game.BtnNextClick(); break;
        case Ask::NewGame:
            game.setNewGameSize(x.a, x.b);
            game.BtnRestartClick();
            break;
        case Ask::Level: game.BtnLevelClick(x.a, true); break;
        case Ask::Line: game.LRowClick(x.a); break;
        case Ask::Clear: game.VqButton1Click(); break;
        case Ask::Edit: game.editCell(x.a, x.b, x.c, x.c == 9); break;
        case Ask::Save: save(); break;
        case Ask::Load:
            if (!lastSave.empty()) {
                const SavedGameResult r = decodeSavedGame(lastSave);
                QVERIFY(r.ok);
                game.loadSavedGame(r.data);
            }
            break;
        case Ask::Daily:
            game.setNewGameSize(18, 12);
            game.newGameFromSeed(std::uint64_t(x.a));
            break;
        case Ask::Press: press(x.a, x.b); break;
        case Ask::Editor:
            game.setEditorShown(x.a != 0);
            palette = x.b;
            break;
        }
    }

    // All a player can see of the game and all it keeps.
    std::string state() const
    {
        std::ostringstream s;
        const GamePosition &p = game.position();
        s << testing::boardText(game) << "score " << game.score() << " moves " << game.movesLeft() << " undo "
          << game.canUndo() << " redo " << game.canRedo() << " level " << game.levelButton() << "/"
          << p.LevelIndex << "/" << p.ColourCount << " size " << p.ColumnCount << "x" << p.RowCount
          << " rows";
        for (int k = 7; k <= 11; ++k)
            s << ' ' << game.rowLabelTag(k);
        s << "\nhistory " << p.UndoTop << "/" << p.UndoMark << ":";
        for (int t = 0; t <= p.UndoMark && t < HistorySize; ++t) {
            const TUndoEntry &e = p.UndoHistory[std::size_t(t)];
            s << ' ' << e.Score << '[' << e.Move << ']';
            for (std::uint8_t code : e.BoardCodes)
                s << char('A' + code % 32);
        }
        s << "\nlog";
        for (const std::string &m : game.moveLog())
            s << ' ' << m;
        s << " | " << game.moveLogText() << "\nproof ";
        if (const auto proof = game.proof())
            for (std::uint8_t byte : EncodeProof(*proof))
                s << int(byte) << ',';
        s << "\nrecorded";
        for (int r : host.recorded)
            s << ' ' << r;
        s << "\nsaves";
        for (const auto &bytes : saves) {
            std::uint32_t sum = 2166136261u;
            for (std::uint8_t byte : bytes)
                sum = (sum ^ byte) * 16777619u;
            s << ' ' << bytes.size() << ':' << sum;
        }
        return s.str();
    }
};

// The press at rest, then each action asked after its number of steps of the settling
// (0: before the vanish timer fires) by one player, and by the other once its board rests.
// Presses (and with the editor shown, edits by a release) while settling are asked of the
// first only, as the other would take them.
int settlingAsks = 0; // of the random games, for the record

// Moments given in thousandths (`spread`) are of the settling as the rested game takes it.
void playMove(Player &during, Player &rested, int column, int row, std::vector<std::pair<int, Action>> asks,
              bool spread = false)
{
    rested.press(column, row);
    const int length = rested.settle();
    if (spread)
        for (auto &ask : asks)
            ask.first = ask.first * (length + 1) / 1000;
    during.press(column, row);
    std::size_t next = 0;
    for (int steps = 0; next < asks.size() || during.game.settling() || during.host.vanishDue; ++steps) {
        while (next < asks.size() && asks[next].first <= steps) {
            const Action &x = asks[next++].second;
            settlingAsks += during.game.settling();
            if (x.ask != Ask::Press || during.game.settling())
                during.act(x);
        }
        if (steps > 100000)
            QFAIL("the board never rests");
        during.step();
    }
    for (const auto &[steps, x] : asks) {
        rested.settle();
        if (x.ask != Ask::Press)
            rested.act(x);
    }
    rested.settle();
}

std::string describe(const std::vector<std::pair<int, Action>> &asks)
{
    std::string s;
    for (const auto &[steps, x] : asks)
        s += " @" + std::to_string(steps) + " " + x.describe();
    return s;
}

// A cell of a group of two or more on the rested board, chosen at random; none when there is none.
std::optional<std::pair<int, int>> randomGroup(const Game &g, std::mt19937_64 &rng)
{
    std::vector<std::pair<int, int>> cells;
    for (int r = 1; r <= GridRows; ++r)
        for (int c = 1; c <= GridColumns; ++c) {
            const int k = g.kindAt(c, r);
            if (k == 0)
                continue;
            const bool pair = k == KindLine || (k & 0xF) == KindBomb ||
                              (c < GridColumns && (g.kindAt(c + 1, r) & 0xF) == (k & 0xF)) ||
                              (r < GridRows && (g.kindAt(c, r + 1) & 0xF) == (k & 0xF));
            if (pair)
                cells.emplace_back(c, r);
        }
    if (cells.empty())
        return std::nullopt;
    return cells[std::size_t(rng() % cells.size())];
}

Action randomAction(std::mt19937_64 &rng, const Game &g)
{
    auto pick = [&rng](int n) { return int(rng() % std::uint64_t(n)); };
    Action x;
    // Undo and redo most often, as players press them; the rest now and then.
    static const Ask weighted[] = {Ask::Undo, Ask::Undo,  Ask::Undo,    Ask::Redo,  Ask::Redo,  Ask::Redo,
                                   Ask::Save, Ask::Save,  Ask::Load,    Ask::Line,  Ask::Line,  Ask::Press,
                                   Ask::Edit, Ask::Level, Ask::NewGame, Ask::Daily, Ask::Clear, Ask::Editor};
    x.ask = weighted[pick(int(std::size(weighted)))];
    switch (x.ask) {
    case Ask::NewGame:
        x.a = 3 + pick(18);
        x.b = 3 + pick(10);
        break;
    case Ask::Level: x.a = 1 + pick(3); break;
    case Ask::Line: x.a = 7 + pick(5); break;
    case Ask::Edit:
        x.a = 1 + pick(g.position().ColumnCount);
        x.b = GridRows - pick(g.position().RowCount);
        x.c = pick(10);
        break;
    case Ask::Daily: x.a = 1000 + pick(1000); break;
    case Ask::Press:
        x.a = 1 + pick(GridColumns);
        x.b = 1 + pick(GridRows);
        break;
    case Ask::Editor:
        x.a = pick(2);
        x.b = pick(10);
        break;
    default: break;
    }
    return x;
}

// Games from the environment's POMBLE_SETTLING_GAMES, for the long run; a few hundred by default.
int gameCount()
{
    const char *v = std::getenv("POMBLE_SETTLING_GAMES");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 300;
}

} // namespace
} // namespace pomble

Q_DECLARE_METATYPE(std::vector<pomble::Action>)

namespace pomble {

class TestSettlingOrder : public QObject {
    Q_OBJECT
private slots:
    void askedWhileSettling_data();
    void askedWhileSettling();
    void randomGamesEndAlike();
};

namespace {

// Pressing the 1s at the bottom left takes three balls; the 2 falls two rows, column 2
// empties and closes.
const std::vector<std::string> MoveBoard{"2.3", "1.3", "1144"};

// Steps after the press: the vanish timer has not fired, the balls vanish, the board collapses.
constexpr int BeforeVanish = 0;
constexpr int Vanishing = 1;
constexpr int Collapsing = 3;

Action act(Ask ask, int a = 0, int b = 0, int c = 0) { return Action{ask, a, b, c}; }

} // namespace

void TestSettlingOrder::askedWhileSettling_data()
{
    using Acts = std::vector<Action>;
    QTest::addColumn<int>("steps");
    QTest::addColumn<Acts>("actions");
    // clang-format off
    QTest::newRow("a save comes after the requests waiting")
        << Collapsing << Acts{act(Ask::Level, 3), act(Ask::Line, 9), act(Ask::Undo), act(Ask::Save)};
    QTest::newRow("a new game then a save")          << Collapsing << Acts{act(Ask::NewGame, 10, 8), act(Ask::Save)};
    QTest::newRow("asked during the vanish, behind a waiting line")
        << Vanishing << Acts{act(Ask::Line, 10), act(Ask::Undo), act(Ask::Redo)};
    QTest::newRow("asked during the vanish: new game, undo")
        << Vanishing << Acts{act(Ask::NewGame, 18, 12), act(Ask::Undo)};
    QTest::newRow("undo and redo before the vanish") << BeforeVanish << Acts{act(Ask::Undo), act(Ask::Redo)};
    QTest::newRow("a line before the vanish")        << BeforeVanish << Acts{act(Ask::Line, 8)};
    QTest::newRow("a save before the vanish")        << BeforeVanish << Acts{act(Ask::Save)};
    QTest::newRow("an edit asked, then the editor closed")
        << Collapsing << Acts{act(Ask::Editor, 1, 4), act(Ask::Press, 3, 12), act(Ask::Editor, 0)};
    QTest::newRow("an edit asked, then another colour")
        << Collapsing << Acts{act(Ask::Editor, 1, 4), act(Ask::Press, 2, 12), act(Ask::Editor, 1, 9)};
    QTest::newRow("a waiting new game keeps its size")
        << Collapsing << Acts{act(Ask::NewGame, 10, 8), act(Ask::NewGame, 5, 5)};
    QTest::newRow("a waiting new game keeps its seed")
        << Collapsing << Acts{act(Ask::NewGame, 18, 12), act(Ask::Daily, 77)};
    QTest::newRow("a level change waits behind a new game")
        << Collapsing << Acts{act(Ask::NewGame, 12, 6), act(Ask::Level, 3), act(Ask::Undo)};
    // clang-format on
}

void TestSettlingOrder::askedWhileSettling()
{
    QFETCH(int, steps);
    QFETCH(std::vector<Action>, actions);
    Player during(1), rested(1);
    for (Player *p : {&during, &rested}) {
        testing::setBottom(p->game, MoveBoard);
        p->game.CzyJestRuch();
    }
    std::vector<std::pair<int, Action>> asks;
    for (const Action &x : actions)
        asks.emplace_back(steps, x);
    playMove(during, rested, 1, 12, asks);
    QCOMPARE(during.state(), rested.state());
    during.save();
    rested.save();
    QCOMPARE(during.lastSave, rested.lastSave);
}

void TestSettlingOrder::randomGamesEndAlike()
{
    const int games = gameCount();
    int moves = 0;
    settlingAsks = 0;
    for (int n = 0; n < games; ++n) {
        std::mt19937_64 rng(std::uint64_t(n) * 0x9E3779B97F4A7C15ull + 1);
        Player during(std::uint64_t(n) << 20), rested(std::uint64_t(n) << 20);
        std::string trail;
        for (int move = 0; move < 40; ++move) {
            const auto cell = randomGroup(rested.game, rng);
            if (!cell) {
                const Action fresh = act(Ask::NewGame, 3 + int(rng() % 18), 3 + int(rng() % 10));
                for (Player *p : {&during, &rested})
                    p->act(fresh);
                trail += " | new game";
                continue;
            }
            // Moments over the whole settling, a few just after it.
            std::vector<std::pair<int, Action>> asks;
            const int count = int(rng() % 4);
            for (int k = 0; k < count; ++k)
                asks.emplace_back(int(rng() % 1100), randomAction(rng, rested.game));
            std::sort(asks.begin(), asks.end(),
                      [](const auto &x, const auto &y) { return x.first < y.first; });
            trail += " | press " + std::to_string(cell->first) + "," + std::to_string(cell->second) +
                     describe(asks);
            playMove(during, rested, cell->first, cell->second, asks, true);
            ++moves;
            if (during.state() != rested.state()) {
                qWarning("game %d, move %d:%s\n%s\n--- rested:\n%s", n, move, trail.c_str(),
                         during.state().c_str(), rested.state().c_str());
                QCOMPARE(during.state(), rested.state());
            }
        }
        during.save();
        rested.save();
        if (during.state() != rested.state()) {
            qWarning("game %d at its end:%s", n, trail.c_str());
            QCOMPARE(during.state(), rested.state());
        }
    }
    qInfo("%d games alike: %d moves, %d requests asked while the board settled", games, moves, settlingAsks);
}

} // namespace pomble

QTEST_APPLESS_MAIN(pomble::TestSettlingOrder)
#include "tst_settlingorder.moc"

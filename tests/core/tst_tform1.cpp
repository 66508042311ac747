// The main window driven as a player would: the real board surface, the real ball set and
// the real rules, checked by the pixels of the drawn frame.

#include "BoardSurface.h"
#include "GameFixture.h"
#include "TForm1.h"
#include "TVqPngButton.h"

#include <QTemporaryDir>
#include <QtTest>

namespace pomble {

namespace {

void fillBoard(Game &g, const std::vector<std::pair<int, int>> &cells, int kind)
{
    for (auto [c, r] : cells)
        GameFixture::cell(g, c, r).Kind = kind;
}

void emptyBoard(Game &g)
{
    for (int i = 1; i <= pomble::CellCount; ++i)
        GameFixture::position(g).Cells[i] = pomble::TBall{};
}

std::vector<int> boardCodes(const Game &g)
{
    std::vector<int> codes;
    for (int i = 1; i <= pomble::CellCount; ++i)
        codes.push_back(g.position().Cells[i].Kind);
    return codes;
}

// One step of a short game, by keys and by the mouse.
struct Step {
    enum What { Arrow, Press, Undo, Redo } what;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    int column = 0, row = 0; // where the mouse clicks for a press
};

struct Outcome {
    std::vector<int> codes;
    int score = 0;
    int undoTop = 0;
    int undoMark = 0;
    std::string movesLeft;
};

} // namespace

class TForm1Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;
    QTemporaryDir home;

    Game &g() { return form->game(); }
    QImage frame() { return form->surface()->shownFrame(); }
    QPoint cellCentre(int c, int r)
    {
        const int cs = g().drawing().CellSize;
        return QPoint((c - 1) * cs + 1 + cs / 2, (r - 1) * cs + 1 + cs / 2);
    }

    void newForm()
    {
        form = std::make_unique<TForm1>();
        g().Restart();
        form->ZmienGrafTimer();
    }
    // The vanish timer, the frames and the collapse of a press, however it was made.
    void settle()
    {
        for (int i = 0;
             i < 1000 && (g().drawing().AnimPhase != 0 || g().removalPending() || g().collapseRunning());
             ++i) {
            QTest::qWait(5);
            form->DXTimerTimer();
        }
        QCOMPARE(g().drawing().AnimPhase, 0);
    }
    Outcome playShortGame(const std::vector<Step> &steps, bool byKeys)
    {
        newForm();
        emptyBoard(g());
        fillBoard(g(), {{1, 10}}, 3);
        fillBoard(g(), {{2, 11}}, 3);
        fillBoard(g(), {{1, 11}, {3, 11}, {3, 12}, {4, 12}}, 2);
        fillBoard(g(), {{1, 12}, {2, 12}}, 1);
        g().CzyJestRuch();
        for (const Step &s : steps) {
            if (byKeys) {
                QTest::keyClick(form.get(), s.key, s.modifiers);
            } else if (s.what == Step::Press) {
                const int cs = g().drawing().CellSize;
                QTest::mouseClick(form->surface(), Qt::LeftButton, Qt::NoModifier,
                                  QPoint(8 + (s.column - 1) * cs + cs / 2, 8 + (s.row - 1) * cs + cs / 2));
            } else if (s.what != Step::Arrow) {
                auto *button = form->findChild<TVqPngButton *>(s.what == Step::Undo ? "BtnBack" : "BtnNext");
                QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
            }
            settle();
        }
        return {boardCodes(g()), g().score(), g().position().UndoTop, g().position().UndoMark,
                g().position().LRuchVal};
    }

private slots:
    void init()
    {
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
        QDir().mkpath(home.path() + "/data/Pomble"); // saved games go there, not beside the test
        newForm();
    }
    void cleanup() { form.reset(); }

    void layoutAfterCreation()
    {
        QCOMPARE(g().drawing().CellSize, 43);
        QCOMPARE(g().drawing().Board.Left, 224);
        QCOMPARE(g().drawing().Board.Top, 104);
        QCOMPARE(g().drawing().Board.Width, 778);
        QCOMPARE(g().drawing().Board.Height, 520);
        QCOMPARE(form->surface()->geometry(), QRect(224, 104, 778, 520));
        QCOMPARE(form->windowTitle(), QStringLiteral("Super POMBLER V3.0"));
    }

    void layingOutAgainKeepsTheFrame()
    {
        // Once more as a skin switch does it, and once with another column count and back.
        for (int columns : {18, 12, 18}) {
            GameFixture::position(g()).ColumnCount = columns;
            g().ZrobPlansze(true);
        }
        g().ZrobPlansze(true);
        QCOMPARE(g().drawing().CellSize, 43);
        QCOMPARE(QRect(g().drawing().Board.Left, g().drawing().Board.Top, g().drawing().Board.Width,
                       g().drawing().Board.Height),
                 QRect(224, 104, 778, 520));
        QCOMPARE(form->findChild<QWidget *>("Board")->geometry(), QRect(224, 104, 778, 520));
    }

    void ballDrawnAtItsGridPosition()
    {
        emptyBoard(g());
        GameFixture::cell(g(), 3, 12).Kind = 4;
        form->DXTimerTimer();
        const QImage f = frame();
        const QColor centre = f.pixelColor(cellCentre(3, 12));
        // The built-in ball 4 is green; the board panel under it is dark.
        QVERIFY2(centre.green() > centre.red() + 40 && centre.green() > centre.blue(),
                 qPrintable(centre.name()));
        const QColor emptyCell = f.pixelColor(cellCentre(5, 12));
        QVERIFY(emptyCell != centre);
        QCOMPARE(emptyCell, form->surface()->boardBackground().pixelColor(cellCentre(5, 12)));
    }

    void pureBlackInsideABallShowsTheBackground()
    {
        QTemporaryDir dir;
        QImage strip(405, 45, QImage::Format_RGB32);
        strip.fill(QColor(255, 0, 255));
        for (int x = 45; x < 90; ++x)
            for (int y = 0; y < 45; ++y)
                if (x > 46 && y > 1)
                    strip.setPixelColor(x, y, QColor(250, 200, 10));
        for (int x = 45 + 15; x < 45 + 30; ++x)
            for (int y = 15; y < 30; ++y)
                strip.setPixelColor(x, y, Qt::black);
        const QString file = dir.filePath("black.png");
        QVERIFY(strip.save(file));
        form->WybGrafChange(file);

        emptyBoard(g());
        GameFixture::cell(g(), 2, 11).Kind = 1;
        form->DXTimerTimer();
        const QPoint p = cellCentre(2, 11);
        QCOMPARE(frame().pixelColor(p), form->surface()->boardBackground().pixelColor(p));
        const QPoint yellow = p + QPoint(12, 12);
        QCOMPARE(frame().pixelColor(yellow), QColor(250, 200, 10));
    }

    void vanishThenCollapseOnTheSecondFrame()
    {
        emptyBoard(g());
        fillBoard(g(), {{1, 12}, {2, 12}}, 3);
        GameFixture::cell(g(), 1, 11).Kind = 5;
        g().DXDrawMouseUp(pomble::MouseButton::Left, 8 + 10, 8 + 11 * 43 + 10); // cell (1, 12)
        QCOMPARE(g().score(), 4);
        QCOMPARE(g().position().Cells[Game::KtorySpeed(1, 12)].Kind, 3); // codes stay until the vanish
        QTRY_COMPARE(g().drawing().AnimPhase, 1); // the vanish timer fires 10 ms after the move

        form->DXTimerTimer(); // frame 1: the balls are drawn shrunk, then gone
        QCOMPARE(g().kindAt(1, 12), 0);
        QCOMPARE(g().kindAt(1, 11), 5);
        const QColor corner = frame().pixelColor(QPoint(1 + 2, 11 * 43 + 1 + 2));
        QCOMPARE(corner, form->surface()->boardBackground().pixelColor(QPoint(3, 11 * 43 + 3)));

        form->DXTimerTimer(); // frame 2: nothing vanished, so the collapse starts
        QCOMPARE(g().drawing().AnimPhase, 2);
        for (int i = 0; i < 100 && g().collapseRunning(); ++i)
            form->DXTimerTimer();
        QCOMPARE(g().drawing().AnimPhase, 0);
        QCOMPARE(g().kindAt(1, 12), 5);
        QCOMPARE(g().kindAt(1, 11), 0);
    }

    void restingPointerHintGoesWhenThePointerLeaves()
    {
        emptyBoard(g());
        fillBoard(g(), {{1, 12}, {2, 12}, {3, 12}}, 2);
        QMouseEvent move(QEvent::MouseMove, QPointF(cellCentre(2, 12)),
                         form->surface()->mapToGlobal(QPointF(cellCentre(2, 12))), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(form->surface(), &move);
        QTRY_COMPARE_WITH_TIMEOUT(g().cell(1, 12).Hinted, std::uint8_t(1), 3000);
        QCOMPARE(g().ui().Kom.Text, std::string("9"));

        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(form->surface(), &leave);
        for (int c = 1; c <= 3; ++c)
            QCOMPARE(g().cell(c, 12).Hinted, std::uint8_t(0));
        QCOMPARE(g().ui().HoverCol, -1);
    }

    void keyboardGameMatchesTheMouseGame()
    {
        using S = Step;
        const std::vector<Step> steps = {
            {S::Arrow, Qt::Key_Right},            // the cursor appears on (1, 12)
            {S::Press, Qt::Key_Space, {}, 1, 12}, // the pair of 1s
            {S::Arrow, Qt::Key_Up},
            {S::Arrow, Qt::Key_Right}, // an empty cell is crossed
            {S::Arrow, Qt::Key_Right},
            {S::Press, Qt::Key_Return, {}, 3, 11}, // the three 2s
            {S::Undo, Qt::Key_Z, Qt::ControlModifier},
            {S::Redo, Qt::Key_Y, Qt::ControlModifier},
            {S::Redo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}, // nothing left to redo
            {S::Undo, Qt::Key_Z, Qt::ControlModifier},
            {S::Arrow, Qt::Key_Down},
            {S::Press, Qt::Key_Enter, Qt::KeypadModifier, 3, 12}, // the three 2s again: game over
        };
        const Outcome mouse = playShortGame(steps, false);
        QCOMPARE(mouse.score, 4 + 9);
        QCOMPARE(mouse.undoTop, 2);
        QCOMPARE(mouse.movesLeft, std::string("0"));
        const Outcome keys = playShortGame(steps, true);
        QCOMPARE(keys.codes, mouse.codes);
        QCOMPARE(keys.score, mouse.score);
        QCOMPARE(keys.undoTop, mouse.undoTop);
        QCOMPARE(keys.undoMark, mouse.undoMark);
        QCOMPARE(keys.movesLeft, mouse.movesLeft);

        // Ctrl+N is a new game.
        QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(g().position().UndoTop, 0);
        QCOMPARE(g().score(), 0);
        QVERIFY(boardCodes(g()) != keys.codes);
    }

    void cursorRingLeavesTheBallsColour()
    {
        emptyBoard(g());
        GameFixture::cell(g(), 1, 12).Kind = 4;
        form->DXTimerTimer();
        const QImage before = frame();
        QTest::keyClick(form.get(), Qt::Key_Up);
        QVERIFY(g().ui().CursorVisible);
        form->DXTimerTimer();
        const QImage after = frame();
        const QPoint centre = cellCentre(1, 12);
        QCOMPARE(after.pixelColor(centre), before.pixelColor(centre));
        // A gold ring on the ball's rim, inside the cell.
        auto gold = [](QColor c) { return c.red() > 200 && c.green() > 150 && c.blue() < 120; };
        int ringX = 0;
        for (int dx = 1; dx < g().drawing().CellSize / 2 && !ringX; ++dx)
            if (gold(after.pixelColor(centre + QPoint(dx, 0))) &&
                !gold(before.pixelColor(centre + QPoint(dx, 0))))
                ringX = dx;
        QVERIFY(ringX > g().drawing().CellSize / 3);
        const QPoint onRing = centre + QPoint(ringX, 0);

        // The mouse over the board hides it.
        QMouseEvent move(QEvent::MouseMove, QPointF(cellCentre(4, 4)),
                         form->surface()->mapToGlobal(QPointF(cellCentre(4, 4))), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(form->surface(), &move);
        form->DXTimerTimer();
        QCOMPARE(frame().pixelColor(onRing), before.pixelColor(onRing));
    }

    void fKeyTogglesTheFrameRate_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("upper") << "F";
        QTest::newRow("lower") << "f";
    }
    void fKeyTogglesTheFrameRate()
    {
        QFETCH(QString, key);
        QVERIFY(!g().ui().ShowFps);
        QTest::keyClicks(form.get(), key);
        QVERIFY(g().ui().ShowFps);
        QTest::keyClicks(form.get(), key);
        QVERIFY(!g().ui().ShowFps);
        QTest::keyClicks(form.get(), "g");
        QVERIFY(!g().ui().ShowFps);
    }

    void badBallSetKeepsTheOldOne()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("broken.png");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
        f.close();
        emptyBoard(g());
        GameFixture::cell(g(), 1, 12).Kind = 3;
        form->DXTimerTimer();
        const QColor before = frame().pixelColor(cellCentre(1, 12));
        try {
            form->WybGrafChange(file);
            QFAIL("an unreadable set must be refused");
        } catch (const std::exception &e) {
            QVERIFY(QString::fromUtf8(e.what()).contains("broken.png"));
        }
        g().invalidateFrame();
        form->DXTimerTimer();
        QCOMPARE(frame().pixelColor(cellCentre(1, 12)), before);
        form->WybGrafChange(dir.filePath("missing.png")); // a missing file changes nothing
        g().invalidateFrame();
        form->DXTimerTimer();
        QCOMPARE(frame().pixelColor(cellCentre(1, 12)), before);
    }
};

} // namespace pomble

QTEST_MAIN(pomble::TForm1Test)
#include "tst_tform1.moc"

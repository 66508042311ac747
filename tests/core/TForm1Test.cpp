// The main window driven as a player would: the real board surface, the real ball set and
// the real rules, checked by the pixels of the drawn frame.

#include "BoardSurface.h"
#include "TForm1.h"

#include <QTemporaryDir>
#include <QtTest>

using pomble::Game;

namespace {

void fillBoard(Game &g, const std::vector<std::pair<int, int>> &cells, int kind)
{
    for (auto [c, r] : cells)
        g.cell(c, r).Kind = kind;
}

void emptyBoard(Game &g)
{
    for (int i = 1; i <= pomble::CellCount; ++i)
        g.Cells[i] = pomble::TBall{};
}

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
        const int cs = g().CellSize;
        return QPoint((c - 1) * cs + 1 + cs / 2, (r - 1) * cs + 1 + cs / 2);
    }

private slots:
    void init()
    {
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
        QDir().mkpath(home.path() + "/data/Pomble"); // saved games go there, not beside the test
        form = std::make_unique<TForm1>();
        g().Restart();
        form->ZmienGrafTimer();
    }
    void cleanup() { form.reset(); }

    void layoutAfterCreation()
    {
        QCOMPARE(g().CellSize, 43);
        QCOMPARE(g().Board.Left, 224);
        QCOMPARE(g().Board.Top, 104);
        QCOMPARE(g().Board.Width, 778);
        QCOMPARE(g().Board.Height, 520);
        QCOMPARE(form->surface()->geometry(), QRect(224, 104, 778, 520));
        QCOMPARE(form->windowTitle(), QStringLiteral("Super POMBLER V3.0"));
    }

    void layingOutAgainKeepsTheFrame()
    {
        // Once more as a skin switch does it, and once with another column count and back.
        for (int columns : {18, 12, 18}) {
            g().ColumnCount = columns;
            g().ZrobPlansze(true);
        }
        g().ZrobPlansze(true);
        QCOMPARE(g().CellSize, 43);
        QCOMPARE(QRect(g().Board.Left, g().Board.Top, g().Board.Width, g().Board.Height), QRect(224, 104, 778, 520));
        QCOMPARE(form->findChild<QWidget *>("Board")->geometry(), QRect(224, 104, 778, 520));
    }

    void ballDrawnAtItsGridPosition()
    {
        emptyBoard(g());
        g().cell(3, 12).Kind = 4;
        form->DXTimerTimer();
        const QImage f = frame();
        const QColor centre = f.pixelColor(cellCentre(3, 12));
        // The built-in ball 4 is green; the board panel under it is dark.
        QVERIFY2(centre.green() > centre.red() + 40 && centre.green() > centre.blue(), qPrintable(centre.name()));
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
        g().cell(2, 11).Kind = 1;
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
        g().cell(1, 11).Kind = 5;
        g().DXDrawMouseUp(pomble::MouseButton::Left, 8 + 10, 8 + 11 * 43 + 10); // cell (1, 12)
        QCOMPARE(g().Punkty, 4);
        QCOMPARE(g().Cells[Game::KtorySpeed(1, 12)].Kind, 3); // codes stay until the vanish
        QTRY_COMPARE(g().AnimPhase, 1); // the vanish timer fires 10 ms after the move

        form->DXTimerTimer(); // frame 1: the balls are drawn shrunk, then gone
        QCOMPARE(g().kindAt(1, 12), 0);
        QCOMPARE(g().kindAt(1, 11), 5);
        const QColor corner = frame().pixelColor(QPoint(1 + 2, 11 * 43 + 1 + 2));
        QCOMPARE(corner, form->surface()->boardBackground().pixelColor(QPoint(3, 11 * 43 + 3)));

        form->DXTimerTimer(); // frame 2: nothing vanished, so the collapse runs
        QCOMPARE(g().AnimPhase, 0);
        QCOMPARE(g().kindAt(1, 12), 5);
        QCOMPARE(g().kindAt(1, 11), 0);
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
        QVERIFY(!g().ShowFps);
        QTest::keyClicks(form.get(), key);
        QVERIFY(g().ShowFps);
        QTest::keyClicks(form.get(), key);
        QVERIFY(!g().ShowFps);
        QTest::keyClicks(form.get(), "g");
        QVERIFY(!g().ShowFps);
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
        g().cell(1, 12).Kind = 3;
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

QTEST_MAIN(TForm1Test)
#include "TForm1Test.moc"

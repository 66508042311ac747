// Full screen scales the whole main window to the screen: proportions kept, black bars where
// the screen's differ, and a click where a button is seen presses it.

#include "../players/TestHome.h"
#include "BoardSurface.h"
#include "ErrorReportingApplication.h"
#include "NestedLoopProbe.h"
#include "StartUp.h"
#include "TVqPngButton.h"
#include "UserDialogs.h"

#include <QApplication>
#include <QGraphicsView>
#include <QLabel>
#include <QScreen>
#include <QtTest>

#include <algorithm>

namespace pomble {

namespace {

QGraphicsView *fullScreenView()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *view = qobject_cast<QGraphicsView *>(w); view && view->isVisible())
            return view;
    return nullptr;
}

bool isBlack(QRgb c) { return qRed(c) < 8 && qGreen(c) < 8 && qBlue(c) < 8; }

// The mean colour of a square around a point.
QRgb meanAround(const QImage &image, QPointF centre, double half)
{
    int r = 0, g = 0, b = 0, n = 0;
    for (int y = int(centre.y() - half); y <= int(centre.y() + half); ++y)
        for (int x = int(centre.x() - half); x <= int(centre.x() + half); ++x, ++n) {
            const QRgb c = image.pixel(x, y);
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
        }
    return qRgb(r / n, g / n, b / n);
}

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 40 && std::abs(qGreen(a) - qGreen(b)) <= 40 &&
           std::abs(qBlue(a) - qBlue(b)) <= 40;
}

} // namespace

class FullScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHome> home;
    std::unique_ptr<GameWindows> w;

    TVqPngButton *button(const char *name)
    {
        return w->Form1.findChild<TVqPngButton *>(QString::fromLatin1(name));
    }
    QScreen *showOn(const QString &name)
    {
        QScreen *target = nullptr;
        for (QScreen *s : QGuiApplication::screens())
            if (s->name() == name)
                target = s;
        if (!target)
            return nullptr;
        w->Form1.setScreen(target);
        w->Form1.move(target->geometry().topLeft() + QPoint(20, 30));
        w->Form1.show();
        return target;
    }

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::screens().size(), 3); }
    void init()
    {
        home = std::make_unique<TestHome>();
        QDir().mkpath(home->path() + "/data/Pomble/");
        QDir().mkpath(home->path() + "/program/");
        ErrorReportingApplication::setReporter([](const QString &text) { QFAIL(qPrintable(text)); });
        UserDialogs::setAskHandler(
            [](const QString &, const QString &, UserDialogs::Buttons) { return false; });
        w = std::make_unique<GameWindows>(home->path() + "/program/");
        w->FrmSet.FormCreate();
        w->FormUser.FormCreate();
        w->Form1.ZmienGrafTimer();
    }
    void cleanup()
    {
        w.reset();
        home.reset();
    }

    void scalesTheWholeWindowToTheScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("barsAtTheSides");
        QTest::newRow("1920 x 1080: bars left and right") << "wide" << true;
        QTest::newRow("1280 x 1024: bars above and below") << "square" << false;
    }
    void scalesTheWholeWindowToTheScreen()
    {
        QFETCH(QString, screen);
        QFETCH(bool, barsAtTheSides);
        TForm1 &main = w->Form1;
        QScreen *target = showOn(screen);
        QVERIFY(target);
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const QPoint windowed = main.pos();
        w->Form1.DXTimerTimer();
        const QImage plain = main.grab().toImage().convertToFormat(QImage::Format_RGB32);

        main.BtnFullscreenClick();
        QGraphicsView *view = fullScreenView();
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QTRY_COMPARE(view->geometry(), target->geometry());
        QVERIFY(button("BtnFullscreen")->Down());

        const QSize area = target->geometry().size();
        const double scale = std::min(area.width() / 1024.0, area.height() / 768.0);
        const QRect content(
            QPoint((area.width() - int(1024 * scale)) / 2, (area.height() - int(768 * scale)) / 2),
            QSize(int(1024 * scale), int(768 * scale)));
        w->Form1.DXTimerTimer(); // the board's first frame after the switch
        const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), area);

        // The bars are black, and the picture begins where they end.
        const int midY = area.height() / 2, midX = area.width() / 2;
        if (barsAtTheSides) {
            QVERIFY(content.left() > 100);
            for (int x : {0, content.left() / 2, content.left() - 2, area.width() - 1})
                QVERIFY2(isBlack(shown.pixel(x, midY)), qPrintable(QString::number(x)));
            QVERIFY(!isBlack(shown.pixel(content.left() + 20, midY)));
            QVERIFY(!isBlack(shown.pixel(content.right() - 20, midY)));
        } else {
            QVERIFY(content.top() > 20);
            for (int y : {0, content.top() / 2, content.top() - 2, area.height() - 1})
                QVERIFY2(isBlack(shown.pixel(midX, y)), qPrintable(QString::number(y)));
            QVERIFY(!isBlack(shown.pixel(midX, content.top() + 20)));
            QVERIFY(!isBlack(shown.pixel(midX, content.bottom() - 20)));
        }

        // Each component is where the window had it, scaled by one factor in both directions.
        auto seenAt = [&](QPoint p) { return content.topLeft() + QPointF(p) * scale; };
        for (const char *name : {"BtnRestart", "BtnSetting", "BtnUserChange", "BtnHide2", "BtnClose"}) {
            const QPoint centre = button(name)->geometry().center();
            QVERIFY2(near(meanAround(shown, seenAt(centre), 6 * scale), meanAround(plain, centre, 6)), name);
        }
        const QPoint board = w->Form1.surface()->geometry().center();
        QVERIFY(near(meanAround(shown, seenAt(board), 20 * scale), meanAround(plain, board, 20)));

        // A click where a button is seen presses it.
        TVqPngButton *all = button("BtnListALL");
        QVERIFY(!all->Down());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, seenAt(all->geometry().center()).toPoint());
        QVERIFY(all->Down());

        // The full-screen button seen there takes the game back to its window, where it was.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          seenAt(button("BtnFullscreen")->geometry().center()).toPoint());
        QTRY_VERIFY(!fullScreenView());
        QVERIFY(!button("BtnFullscreen")->Down());
        QVERIFY(main.isVisible());
        QVERIFY(main.isWindow());
        QCOMPARE(main.pos(), windowed);
        QCOMPARE(main.size(), QSize(1024, 768));
    }

    // Enlarged twice or more, the window is drawn from the pictures made for 200 %.
    void sharpWhereEnlargedTwice_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1920 x 1080, 1.4 times") << "wide" << 1.0;
        QTest::newRow("2560 x 1600, 2.1 times") << "large" << 2.0;
    }
    void sharpWhereEnlargedTwice()
    {
        QFETCH(QString, screen);
        QFETCH(qreal, ratio);
        QVERIFY(showOn(screen));
        QVERIFY(QTest::qWaitForWindowExposed(&w->Form1));
        TVqPngButton *restart = button("BtnRestart");
        auto *background = w->Form1.findChild<QLabel *>("ImageBgn");
        QVERIFY(background);
        QCOMPARE(restart->GlyphUp().devicePixelRatio(), 1.0);

        // The board is made anew at the finer ratio before the press returns, with nothing
        // else run inside it.
        QVERIFY(!deliversWaitingEvents([&] { w->Form1.BtnFullscreenClick(); }));
        QCOMPARE(restart->GlyphUp().devicePixelRatio(), ratio);
        QCOMPARE(background->pixmap().devicePixelRatio(), ratio);
        QCOMPARE(w->Form1.surface()->shownFrame().devicePixelRatio(), ratio);
        QCOMPARE(w->Form1.surface()->shownFrame().width(), int(w->Form1.surface()->width() * ratio));

        // Back in its window, the window is drawn from the ordinary pictures again.
        QVERIFY(!deliversWaitingEvents([&] { w->Form1.BtnFullscreenClick(); }));
        QCOMPARE(restart->GlyphUp().devicePixelRatio(), 1.0);
        QCOMPARE(w->Form1.surface()->shownFrame().devicePixelRatio(), 1.0);
    }

    // The keyboard plays on in full screen: Tab walks the buttons, outlined, and Space presses.
    void theKeyboardWorksInFullScreen()
    {
        QVERIFY(showOn(QStringLiteral("wide")));
        QVERIFY(QTest::qWaitForWindowExposed(&w->Form1));
        w->Form1.BtnFullscreenClick();
        QGraphicsView *view = fullScreenView();
        QVERIFY(view);
        view->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), view);
        QCOMPARE(w->Form1.focusWidget(), &w->Form1);
        QVERIFY(w->Form1.game().ui().CursorVisible);
        QTest::keyClick(view, Qt::Key_Tab);
        QTest::keyClick(view, Qt::Key_Tab);
        TVqPngButton *all = button("BtnListALL");
        QCOMPARE(w->Form1.focusWidget(), all);
        QVERIFY(all->FocusShown());
        QTest::keyClick(view, Qt::Key_Space);
        QVERIFY(all->Down());
    }

    void hideLeavesFullScreenFirst()
    {
        w->Form1.show();
        w->Form1.BtnFullscreenClick();
        QVERIFY(fullScreenView());
        w->Form1.BtnHide2Click();
        QTRY_VERIFY(!fullScreenView());
        QVERIFY(!w->Form1.isHidden());
    }
};

} // namespace pomble

QTEST_MAIN(pomble::FullScreenTest)
#include "tst_fullscreen.moc"

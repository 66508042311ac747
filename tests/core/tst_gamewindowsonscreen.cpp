// The game's windows on an X server with a window manager: message boxes open in front of the
// window they belong to, hiding takes every window away and brings them back stacked as they
// were, and full screen gives the window back where it was.

#include "../players/TestHome.h"
#include "ErrorReportingApplication.h"
#include "GameMessageBox.h"
#include "StartedGame.h"
#include "TVqPngButton.h"
#include "UserDialogs.h"
#include "WindowManager.h"

#include <QFileDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <functional>

namespace pomble {

namespace {

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8 &&
           std::abs(qBlue(a) - qBlue(b)) <= 8;
}

// What `w` draws over `local` is on the screen, uncovered (a few pixels may differ, as a glow
// or a caret). The screen is searched, since a window manager may place a window where Qt
// has not heard of yet.
bool shownInFront(QWidget *w, const QRect &local)
{
    const QImage screen =
        QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage own = w->grab(local).toImage().convertToFormat(QImage::Format_RGB32);
    if (screen.isNull() || own.isNull())
        return false;
    const int wide = own.width(), high = own.height();
    const int allowed = wide * high / 100;
    auto matchesAt = [&](int sx, int sy) {
        int off = 0;
        for (int y = 0; y < high; ++y) {
            const auto *a = reinterpret_cast<const QRgb *>(screen.constScanLine(sy + y)) + sx;
            const auto *b = reinterpret_cast<const QRgb *>(own.constScanLine(y));
            for (int x = 0; x < wide; ++x)
                if (!near(a[x], b[x]) && ++off > allowed)
                    return false;
        }
        return true;
    };
    const QPoint probe(wide / 2, high / 2);
    const QRgb centre = own.pixel(probe);
    for (int sy = 0; sy + high <= screen.height(); ++sy) {
        const auto *row = reinterpret_cast<const QRgb *>(screen.constScanLine(sy + probe.y())) + probe.x();
        for (int sx = 0; sx + wide <= screen.width(); ++sx)
            if (near(row[sx], centre) && matchesAt(sx, sy))
                return true;
    }
    return false;
}

// What a box looked like while it was open.
struct OpenBox {
    bool opened = false;
    bool fileDialog = false;
    QWidget *owner = nullptr;
    QString title;
    bool modal = false;
    bool active = false;
    bool inFront = false;
};

// Runs `open`, which opens a box and waits for it, and looks at the box before closing it.
OpenBox lookAtBox(const std::function<void()> &open)
{
    OpenBox seen;
    int ticks = 0;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        // Give the window manager time to place, stack and focus it.
        const QRect middle(box->width() / 4, box->height() / 4, box->width() / 2, box->height() / 2);
        const bool active = QApplication::activeWindow() == box;
        const bool inFront = shownInFront(box, middle);
        if (++ticks < 60 && !(active && inFront))
            return;
        seen.opened = true;
        seen.fileDialog = qobject_cast<QFileDialog *>(box) != nullptr;
        seen.owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        seen.title = box->windowTitle();
        seen.modal = box->isModal();
        seen.active = active;
        seen.inFront = inFront;
        poll.stop();
        box->close();
    });
    poll.start();
    open();
    return seen;
}

} // namespace

class GameWindowsOnScreenTest : public QObject {
    Q_OBJECT
    TestHome home;
    WindowManager wm;
    std::unique_ptr<GameWindows> w;

    // The game as the player sees it after "Graj!": the main window in front.
    void startAndPlay()
    {
        w = startedGame();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(&w->FormUser));
        w->FormUser.BtnUPlayClick();
        QTRY_VERIFY(w->Form1.isActiveWindow());
    }
    void openSettings()
    {
        w->Form1.BtnSettingClick();
        QVERIFY(QTest::qWaitForWindowExposed(&w->FrmSet));
        QTRY_VERIFY(w->FrmSet.isActiveWindow());
    }

private slots:
    void initTestCase()
    {
        QDir().mkpath(home.path() + "/data/Pomble");
        wm.start(home.path());
        qInfo(wm.running() ? "under openbox" : "no window manager: the windows run on the bare X server");
    }
    void init()
    {
        UserDialogs::setAskHandler({});
        ErrorReportingApplication::setReporter({});
    }
    void cleanup() { w.reset(); }

    // clang-format off
    void boxesOpenInFrontOfTheirWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("opens");
        QTest::newRow("settings: clearing all scores") << "FrmSet" << "clear";
        QTest::newRow("settings: an error report") << "FrmSet" << "error";
        QTest::newRow("player window: an error report") << "FormUser" << "error";
        QTest::newRow("player window: the photo's file dialog") << "FormUser" << "file";
        QTest::newRow("main window: a notice") << "Form1" << "inform";
    }
    // clang-format on
    void boxesOpenInFrontOfTheirWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, opens);
        w = startedGame();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(&w->FormUser));
        QWidget *owner = &w->FormUser;
        if (window != "FormUser") {
            w->FormUser.BtnUPlayClick();
            QTRY_VERIFY(w->Form1.isActiveWindow());
            owner = &w->Form1;
        }
        if (window == "FrmSet") {
            openSettings();
            owner = &w->FrmSet;
        }
        QTRY_VERIFY(owner->isActiveWindow());

        const OpenBox seen = lookAtBox([&] {
            if (opens == "clear")
                w->FrmSet.findChild<TVqPngButton *>("BtnSClearScoreALL")->OnClick();
            else if (opens == "error")
                ErrorReportingApplication::reportError(QStringLiteral("Coś poszło nie tak."));
            else if (opens == "file")
                UserDialogs::chooseFile(&w->FormUser, QStringLiteral("Wybierz zdjęcie"),
                                        QStringLiteral("*.jpg"));
            else
                UserDialogs::inform(&w->Form1, QStringLiteral("Info"), QStringLiteral("Gotowe."));
        });
        QVERIFY2(seen.opened, "no box opened");
        QCOMPARE(seen.owner, owner);
        QVERIFY(seen.modal);
        QVERIFY(seen.active);
        QVERIFY2(seen.inFront, "the box is covered");
        QCOMPARE(seen.fileDialog, opens == "file");
        if (opens != "file")
            QVERIFY(seen.title.contains(QStringLiteral("Super POMBLER V3.0")));
        // The window it belonged to takes the clicks again.
        QTRY_VERIFY(owner->isActiveWindow());
    }

    // clang-format off
    void boxAnswersAsItsButtons_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("answer");
        using B = UserDialogs::Buttons;
        QTest::newRow("OK alone") << int(B::Ok) << "BtnOk" << true;
        QTest::newRow("OK alone, Esc") << int(B::Ok) << "Escape" << true;
        QTest::newRow("OK or No: OK") << int(B::OkNo) << "BtnOk" << true;
        QTest::newRow("OK or No: Nie") << int(B::OkNo) << "BtnNo" << false;
        QTest::newRow("OK or No: Enter gives No") << int(B::OkNo) << "Return" << false;
        QTest::newRow("Yes or No: Tak") << int(B::YesNo) << "BtnYes" << true;
        QTest::newRow("Yes or No: Esc") << int(B::YesNo) << "Escape" << false;
    }
    // clang-format on
    void boxAnswersAsItsButtons()
    {
        QFETCH(int, buttons);
        QFETCH(QString, press);
        QFETCH(bool, answer);
        bool pressed = false;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            QWidget *box = QApplication::activeModalWidget();
            if (press == "Escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else if (press == "Return")
                QTest::keyClick(box, Qt::Key_Return);
            else if (auto *b = box->findChild<TVqPngButton *>(press))
                QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
            pressed = true;
        });
        QCOMPARE(UserDialogs::ask(nullptr, QStringLiteral("Info"), QStringLiteral("Na pewno?"),
                                  UserDialogs::Buttons(buttons)),
                 answer);
        QVERIFY(pressed);
    }

    void hideTakesEveryWindowAndBringsThemBackStacked()
    {
        startAndPlay();
        openSettings();
        w->Form1.showInfoWindow(); // the info window over the settings window
        QVERIFY(QTest::qWaitForWindowExposed(&w->FormInfo));
        w->FrmSet.findChild<TVqPngButton *>("BtnSHide")->OnClick();
        QTRY_VERIFY(w->Form1.isMinimized());
        QVERIFY(!w->FrmSet.isVisible());
        QVERIFY(!w->FormInfo.isVisible());
        QVERIFY(!w->FormUser.isVisible());

        w->Form1.showNormal(); // as from the task bar
        QTRY_VERIFY(w->FrmSet.isVisible());
        QTRY_VERIFY(w->FormInfo.isVisible());
        QVERIFY(!w->FormUser.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&w->FormInfo));
        QTRY_VERIFY(shownInFront(&w->FormInfo, QRect(100, 100, 200, 60)));
        QTRY_VERIFY(
            shownInFront(&w->FrmSet, QRect(40, 600, 60, 60))); // below the info window, over the main one
    }

    // "Zmień Gracza" brings the player window back over the main window, with the keyboard.
    void changingPlayerBringsThePlayerWindowInFront()
    {
        startAndPlay();
        QVERIFY(!w->FormUser.isVisible());
        w->Form1.findChild<TVqPngButton *>("BtnUserChange")->OnClick();
        QVERIFY(w->FormUser.isVisible());
        QTRY_VERIFY(w->FormUser.isActiveWindow());
        QVERIFY(QTest::qWaitForWindowExposed(&w->FormUser));
        QTRY_VERIFY(shownInFront(&w->FormUser, QRect(300, 300, 100, 100)));
    }

    void hideFromThePlayerWindowTakesItAlong()
    {
        w = startedGame();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(&w->FormUser));
        w->Form1.BtnHide2Click();
        QTRY_VERIFY(w->Form1.isMinimized());
        QVERIFY(!w->FormUser.isVisible());
        w->Form1.showNormal();
        QTRY_VERIFY(w->FormUser.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&w->FormUser));
        QTRY_VERIFY(shownInFront(&w->FormUser, QRect(300, 300, 100, 100)));
    }

    // clang-format off
    void leavingFullScreenGoesBackToWhereTheWindowWas_data()
    {
        QTest::addColumn<bool>("byHiding");
        QTest::newRow("second press") << false;
        QTest::newRow("hiding") << true;
    }
    // clang-format on
    void leavingFullScreenGoesBackToWhereTheWindowWas()
    {
        QFETCH(bool, byHiding);
        startAndPlay();
        auto *button = w->Form1.findChild<TVqPngButton *>("BtnFullscreen");
        QVERIFY(button);
        const QPoint before = w->Form1.pos() + QPoint(-37, 23);
        w->Form1.move(before);
        QTRY_COMPARE(w->Form1.pos(), before);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        QVERIFY(w->Form1.fullScreenShown());
        QVERIFY(button->Down());
        if (byHiding) {
            w->Form1.BtnHide2Click();
            QTRY_VERIFY(w->Form1.isMinimized());
            w->Form1.showNormal();
        } else {
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        }
        // The window manager answers in its own time, slowly on a loaded machine.
        QTRY_VERIFY_WITH_TIMEOUT(!w->Form1.fullScreenShown() && !w->Form1.isMinimized(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(w->Form1.pos(), before, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(w->Form1.size(), QSize(1024, 768), 15000);
        QVERIFY(!button->Down());
    }
};

} // namespace pomble

QTEST_MAIN(pomble::GameWindowsOnScreenTest)
#include "tst_gamewindowsonscreen.moc"

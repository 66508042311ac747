// Every window from the keyboard: Tab walks its buttons as they are seen, Space presses the
// focused one, Escape and Enter do what the windows' buttons do, and the main window's board
// takes the keyboard back.

#include "../players/TestHome.h"
#include "ErrorReportingApplication.h"
#include "GameFixture.h"
#include "GameMessageBox.h"
#include "StartUp.h"
#include "TVqPngButton.h"
#include "UserDialogs.h"

#include <QApplication>
#include <QtTest>

namespace pomble {

namespace {

enum Window { Main, Player, Settings, Info, Box };

QWidget *focused() { return QApplication::focusWidget(); }
QString focusedName() { return focused() ? focused()->objectName() : QStringLiteral("(none)"); }

// The button says it shows its outline, and a picture of it has the outline's blue.
bool ringShown(TVqPngButton *b)
{
    if (!b || !b->FocusShown())
        return false;
    const QImage shot = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int y = shot.height() / 2;
    for (int x = 0; x < shot.width() / 2; ++x)
        if (QColor(shot.pixel(x, y)) == TVqPngButton::FocusColor())
            return true;
    return false;
}

} // namespace

class KeyboardFocusTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestHome> home;
    std::unique_ptr<GameWindows> w;
    std::unique_ptr<GameMessageBox> box;

    pomble::Game &g() { return w->Form1.game(); }
    QString programDir() const { return home->path() + "/program/"; }

    bool activate(QWidget &window)
    {
        window.activateWindow();
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
    }
    // Opens a window as the player would reach it.
    QWidget &open(Window which)
    {
        w->Form1.show();
        if (!activate(w->Form1))
            qFatal("the main window does not become active");
        switch (which) {
        case Main: return w->Form1;
        case Player:
            w->FormUser.show();
            activate(w->FormUser);
            return w->FormUser;
        case Settings:
            w->Form1.BtnSettingClick();
            activate(w->FrmSet);
            return w->FrmSet;
        case Info:
            w->Form1.BtnSettingClick();
            activate(w->FrmSet);
            w->Form1.showInfoWindow();
            activate(w->FormInfo);
            return w->FormInfo;
        case Box:
            box = std::make_unique<GameMessageBox>(
                &w->Form1, QStringLiteral("Pytanie"), QStringLiteral("Na pewno?"),
                QList{GameMessageBox::Answer::Yes, GameMessageBox::Answer::No}, GameMessageBox::Answer::Yes);
            box->show();
            activate(*box);
            return *box;
        }
        return w->Form1;
    }
    void tab() { QTest::keyClick(focused(), Qt::Key_Tab); }
    // Tabs on until the named control has the keyboard.
    bool tabTo(const QString &name)
    {
        for (int i = 0; i < 40 && focusedName() != name; ++i)
            tab();
        return focusedName() == name;
    }
    // Two pairs on an empty board: a press on one leaves a move.
    void pairBoard()
    {
        for (int i = 1; i <= pomble::CellCount; ++i)
            GameFixture::position(g()).Cells[i].Kind = 0;
        const int pairs[][3] = {{1, 12, 3}, {2, 12, 3}, {5, 12, 1}, {5, 11, 1}};
        for (const auto &p : pairs)
            GameFixture::cell(g(), p[0], p[1]).Kind = p[2];
        g().CzyJestRuch();
    }

private slots:
    void init()
    {
        home = std::make_unique<TestHome>();
        QDir().mkpath(home->path() + "/data/Pomble/");
        QDir().mkpath(programDir());
        ErrorReportingApplication::setReporter([](const QString &text) { QFAIL(qPrintable(text)); });
        UserDialogs::setAskHandler(
            [](const QString &, const QString &, UserDialogs::Buttons) { return false; });
        UserDialogs::setOpenHandler([](const QString &) {});
        w = std::make_unique<GameWindows>(programDir());
        w->FrmSet.FormCreate();
        w->FormUser.FormCreate();
        w->Form1.ZmienGrafTimer();
    }
    void cleanup()
    {
        box.reset();
        w.reset();
        home.reset();
    }

    void tabWalksTheButtonsAsTheyAreSeen_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QStringList>("walk"); // where the keyboard starts, then after each Tab

        // From the board round the window; the undo and redo buttons are off until a move.
        QTest::newRow("main window") << int(Main)
                                     << QStringList{"Form1",         "BtnListOnline", "BtnListALL",
                                                    "BtnListOne",    "BtnSetting",    "BtnLevel3",
                                                    "BtnLevel2",     "BtnLevel1",     "BtnUserChange",
                                                    "BtnRestart",    "BtnHide2",      "BtnHide",
                                                    "BtnFullscreen", "BtnClose",      "Form1"};
        QTest::newRow("player window")
            << int(Player)
            << QStringList{"EUserName",   "EUserYear", "ECountry",  "BtnULevel1", "BtnULevel2", "BtnULevel3",
                           "BtnUSetting", "BtnUPlay",  "BtnUClose", "BtnUser1",   "BtnUser2",   "BtnUser3",
                           "BtnUser4",    "BtnUser5",  "UserPhoto", "EUserName"};
        QTest::newRow("settings window")
            << int(Settings)
            << QStringList{"SkinList",          "BallsList",       "BtnSSound",       "BtnSGrafikError",
                           "BtnDaily",          "BtnSClearScore7", "BtnSClearScore5", "BtnSClearScore3",
                           "BtnSClearScoreALL", "BtnSendScore",    "BtnSInfo",        "BtnSSave",
                           "BtnSHide",          "BtnSClose",       "SkinList"};
        QTest::newRow("info window") << int(Info) << QStringList{"BtnClose", "BtnClose", "BtnClose"};
        QTest::newRow("message box") << int(Box) << QStringList{"BtnYes", "BtnNo", "BtnYes"};
    }
    void tabWalksTheButtonsAsTheyAreSeen()
    {
        QFETCH(int, window);
        QFETCH(QStringList, walk);
        QWidget &win = open(Window(window));
        // A window opening shows where its keyboard is.
        if (auto *b = qobject_cast<TVqPngButton *>(focused()))
            QVERIFY(ringShown(b));
        if (focused() == &w->Form1)
            QVERIFY(g().ui().CursorVisible);
        QStringList seen{focusedName()};
        for (int i = 1; i < walk.size(); ++i) {
            tab();
            seen << focusedName();
            QCOMPARE(focused()->window(), &win);
            if (auto *b = qobject_cast<TVqPngButton *>(focused()))
                QVERIFY2(b->FocusShown(), qPrintable(b->objectName()));
        }
        QCOMPARE(seen, walk);

        // Backtab walks back the same way.
        QTest::keyClick(focused(), Qt::Key_Backtab);
        QCOMPARE(focusedName(), walk[walk.size() - 2]);
    }

    void spacePressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("button");

        QTest::newRow("main: a level") << int(Main) << "BtnLevel3";
        QTest::newRow("main: a score view") << int(Main) << "BtnListALL";
        QTest::newRow("player: a player") << int(Player) << "BtnUser2";
        QTest::newRow("player: a level") << int(Player) << "BtnULevel1";
        QTest::newRow("settings: sound switch") << int(Settings) << "BtnSSound";
        QTest::newRow("settings: OK") << int(Settings) << "BtnSSave";
        QTest::newRow("info: close") << int(Info) << "BtnClose";
        QTest::newRow("message box: the other answer") << int(Box) << "BtnNo";
    }
    void spacePressesTheFocusedButton()
    {
        QFETCH(int, window);
        QFETCH(QString, button);
        open(Window(window));
        QVERIFY(tabTo(button));
        QTest::keyClick(focused(), Qt::Key_Space);

        if (button == "BtnLevel3") {
            QCOMPARE(g().position().ColourCount, 3);
        } else if (button == "BtnListALL") {
            QVERIFY(w->Form1.findChild<TVqPngButton *>("BtnListALL")->Down());
            QVERIFY(!w->Form1.findChild<TVqPngButton *>("BtnListOne")->Down());
        } else if (button == "BtnUser2") {
            QCOMPARE(w->Form1.CurrentUser(), 2);
            QVERIFY(w->FormUser.slotButton(2)->Down());
            QVERIFY(!w->FormUser.slotButton(1)->Down());
        } else if (button == "BtnULevel1") {
            QCOMPARE(g().position().ColourCount, 7);
        } else if (button == "BtnSSound") {
            QVERIFY(!w->FrmSet.soundOn());
        } else if (button == "BtnSSave") {
            QVERIFY(w->FrmSet.isHidden());
            QTRY_VERIFY(w->Form1.isActiveWindow());
        } else if (button == "BtnClose") {
            QVERIFY(w->FormInfo.isHidden());
            QTRY_VERIFY(w->FrmSet.isActiveWindow());
        } else if (button == "BtnNo") {
            QCOMPARE(box->answer(), GameMessageBox::Answer::No);
            QVERIFY(box->isHidden());
        }
    }

    void escapeClosesTheInfoAndSettingsWindows()
    {
        open(Info);
        QTest::keyClick(focused(), Qt::Key_Escape);
        QVERIFY(w->FormInfo.isHidden());
        QVERIFY(w->FrmSet.isVisible());
        QTRY_VERIFY(w->FrmSet.isActiveWindow()); // its keyboard is back

        // Escape reaches the window from its skin list too, where it starts.
        QCOMPARE(focusedName(), QStringLiteral("SkinList"));
        QTest::keyClick(focused(), Qt::Key_Escape);
        QVERIFY(w->FrmSet.isHidden());
        QTRY_VERIFY(w->Form1.isActiveWindow());
        QCOMPARE(focused(), &w->Form1);

        // Anywhere else it closes nothing.
        open(Player);
        QTest::keyClick(focused(), Qt::Key_Escape);
        QVERIFY(w->FormUser.isVisible());
    }

    // From the keyboard alone: after every step the player sees where the keyboard is, the
    // buttons' outline or, on the board, its cursor.
    void theFocusShowsAfterEachStep()
    {
        open(Main);
        pairBoard();
        QCOMPARE(focused(), &w->Form1);
        QVERIFY(g().ui().CursorVisible);

        // A new game: the cursor is on the new board's lowest ball, leftmost.
        QTest::keyClick(focused(), Qt::Key_Right);
        QTest::keyClick(focused(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(focused(), &w->Form1);
        QVERIFY(g().ui().CursorVisible);
        QCOMPARE(g().ui().CursorCol, 1);
        QCOMPARE(g().ui().CursorRow, 12);

        // The settings from their button: the skin list has the keyboard, drawn as such.
        auto *setting = w->Form1.findChild<TVqPngButton *>("BtnSetting");
        QVERIFY(tabTo("BtnSetting"));
        QTest::keyClick(focused(), Qt::Key_Space);
        QVERIFY(activate(w->FrmSet));
        QCOMPARE(focusedName(), QStringLiteral("SkinList"));
        QVERIFY(w->FrmSet.testAttribute(Qt::WA_KeyboardFocusChange));

        // The info window from the settings, and Escape back to the button that opened each.
        QVERIFY(tabTo("BtnSInfo"));
        QTest::keyClick(focused(), Qt::Key_Space);
        QVERIFY(activate(w->FormInfo));
        QVERIFY(ringShown(qobject_cast<TVqPngButton *>(focused())));
        QTest::keyClick(focused(), Qt::Key_Escape);
        QTRY_VERIFY(w->FrmSet.isActiveWindow());
        QCOMPARE(focusedName(), QStringLiteral("BtnSInfo"));
        QVERIFY(ringShown(qobject_cast<TVqPngButton *>(focused())));
        // Opened with the mouse, the info window gives the keyboard to its button too.
        QTest::keyClick(focused(), Qt::Key_Backtab);
        auto *info = w->FrmSet.findChild<TVqPngButton *>("BtnSInfo");
        QTest::mouseClick(info, Qt::LeftButton, {}, info->rect().center());
        QVERIFY(activate(w->FormInfo));
        QTest::keyClick(focused(), Qt::Key_Escape);
        QTRY_VERIFY(w->FrmSet.isActiveWindow());
        QCOMPARE(focused(), info);
        QVERIFY(ringShown(info));
        QTest::keyClick(focused(), Qt::Key_Escape);
        QTRY_VERIFY(w->Form1.isActiveWindow());
        QCOMPARE(focused(), setting);
        QVERIFY(ringShown(setting));

        // A box opened from there starts on its default answer, outlined; closed, it gives
        // the outline back to the button.
        box = std::make_unique<GameMessageBox>(
            &w->Form1, QStringLiteral("Pytanie"), QStringLiteral("Na pewno?"),
            QList{GameMessageBox::Answer::Yes, GameMessageBox::Answer::No}, GameMessageBox::Answer::No);
        box->show();
        QVERIFY(activate(*box));
        QCOMPARE(focusedName(), QStringLiteral("BtnNo"));
        QVERIFY(ringShown(qobject_cast<TVqPngButton *>(focused())));
        QTest::keyClick(focused(), Qt::Key_Escape);
        QVERIFY(box->isHidden());
        QVERIFY(activate(w->Form1));
        QCOMPARE(focused(), setting);
        QVERIFY(ringShown(setting));

        // The player window, and "Graj!": the board's cursor shows, even where the mouse had
        // taken it away.
        g().DXDrawMouseMove(5, 5);
        g().DXDrawMouseMove(60, 60);
        QVERIFY(!g().ui().CursorVisible);
        QVERIFY(tabTo("BtnUserChange"));
        QTest::keyClick(focused(), Qt::Key_Space);
        QVERIFY(activate(w->FormUser));
        QCOMPARE(focusedName(), QStringLiteral("EUserName"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QTRY_VERIFY(w->Form1.isActiveWindow());
        QCOMPARE(focused(), &w->Form1);
        QVERIFY(g().ui().CursorVisible);
    }

    void thePhotoIsAButtonForTheKeyboard()
    {
        open(Player);
        QVERIFY(tabTo("UserPhoto"));
        // Its outline, drawn over the photo.
        const QImage shot = focused()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(QColor(shot.pixel(2, shot.height() / 2)), TVqPngButton::FocusColor());

        // Space opens the photo dialog.
        QString seen;
        QTimer::singleShot(0, [&seen] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                seen = QString::fromLatin1(dialog->metaObject()->className());
                dialog->close();
            }
        });
        QTest::keyClick(focused(), Qt::Key_Space);
        QCOMPARE(seen, QStringLiteral("QFileDialog"));
    }

    void enterInThePlayerWindowIsPlay_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("name field") << "EUserName";
        QTest::newRow("country list") << "ECountry";
        QTest::newRow("a player's plate") << "BtnUser3";
        QTest::newRow("the settings button") << "BtnUSetting";
    }
    void enterInThePlayerWindowIsPlay()
    {
        QFETCH(QString, from);
        open(Player);
        // The score list shows the other players' view until "Graj!" turns it to the player's.
        w->Form1.BtnListClick(2);
        QVERIFY(tabTo(from));
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(w->FormUser.isHidden());
        QVERIFY(w->FrmSet.isHidden());
        QVERIFY(w->Form1.findChild<TVqPngButton *>("BtnListOne")->Down());
        QTRY_VERIFY(w->Form1.isActiveWindow());
    }

    void theBoardTakesTheKeyboardBack()
    {
        open(Main);
        pairBoard();
        QCOMPARE(focused(), &w->Form1);

        // Onto a button the board's cursor goes; an arrow brings the keyboard back to the board.
        QTest::keyClick(focused(), Qt::Key_Left);
        QVERIFY(g().ui().CursorVisible);
        tab();
        QCOMPARE(focusedName(), QStringLiteral("BtnListOnline"));
        QVERIFY(!g().ui().CursorVisible);
        QTest::keyClick(focused(), Qt::Key_Right);
        QCOMPARE(focused(), &w->Form1);
        QVERIFY(g().ui().CursorVisible);
        QVERIFY(!w->Form1.findChild<TVqPngButton *>("BtnListOnline")->FocusShown());

        // Backtab from the first button comes back to the board, the cursor on the lowest ball.
        tab();
        QTest::keyClick(focused(), Qt::Key_Backtab);
        QCOMPARE(focused(), &w->Form1);
        QVERIFY(g().ui().CursorVisible);
        QCOMPARE(g().ui().CursorCol, 1);
        QCOMPARE(g().ui().CursorRow, 12);

        // Shift+Tab off the board takes the preview Shift began with the cursor.
        QTest::keyPress(focused(), Qt::Key_Shift);
        QCOMPARE(g().cell(1, 12).Hinted, 1);
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusedName(), QStringLiteral("BtnClose"));
        QTest::keyRelease(focused(), Qt::Key_Shift);
        QCOMPARE(g().cell(1, 12).Hinted, 0);
        tab();
        QCOMPARE(focused(), &w->Form1);

        // A mouse click on a button leaves the keyboard on the board: Space presses the cell.
        auto *all = w->Form1.findChild<TVqPngButton *>("BtnListALL");
        QTest::mouseClick(all, Qt::LeftButton, {}, all->rect().center());
        QVERIFY(all->Down());
        QCOMPARE(focused(), &w->Form1);
        QTest::keyClick(focused(), Qt::Key_Space);
        QCOMPARE(g().score(), 4);
    }
};

} // namespace pomble

QTEST_MAIN(pomble::KeyboardFocusTest)
#include "tst_keyboardfocus.moc"

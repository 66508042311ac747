// The main and player windows together, as they start and close: players, their saved
// games, the score list and what reaches the registry file.

#include "BoardSurface.h"
#include "ErrorReportingApplication.h"
#include "Registry.h"
#include "SavedGame.h"
#include "StartUp.h"
#include "TVqPngButton.h"
#include "UserDialogs.h"
#include "../online/ScriptedHttpServer.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QStringList reported;
void collect(const QString &text) { reported << text; }

struct Asked {
    QString caption, text;
    UserDialogs::Buttons buttons;
};
QList<Asked> asked;
bool answer = true;
QStringList opened;

} // namespace

class GameWindowsTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    std::unique_ptr<GameWindows> w;

    QString dataDir() const { return home.path() + "/data/Pomble/"; }
    pomble::Game &g() { return w->Form1.game(); }

    QString programDir() const { return home.path() + "/program/"; }
    void start()
    {
        w = std::make_unique<GameWindows>(programDir());
        w->FrmSet.FormCreate();
        w->FormUser.FormCreate();
        w->Form1.ZmienGrafTimer();
    }
    void closeGame()
    {
        w->Form1.close();
        w.reset();
    }
    void useScoreServer(const QString &base)
    {
        Registry reg;
        reg.OpenKey(Registry::MainKey, true);
        reg.WriteString("ScoreServer", base);
        reg.CloseKey();
    }
    // Twelve score lines best first, places tag + "0".. and scores 50, 40, .. -60, then the count 7.
    static QByteArray onlineReply(const QString &tag)
    {
        QStringList lines;
        for (int i = 0; i < 12; ++i)
            lines << QStringLiteral("%1%2,%3,Name%2,x,pl,y").arg(tag).arg(i).arg(50 - 10 * i, 7);
        lines << "7";
        return lines.join("\r\n").toLatin1();
    }
    // A web score record of 500 for player 1, to send.
    void recordToSend()
    {
        pairBoard();
        move(1, 12);
        g().Punkty = 500; // tops the default table
        w->Form1.Kursor_Na_Wynik();
        w->Form1.BtnRestartClick();
    }
    // Typing as a keyboard layout would: one key event per character, any script.
    static void type(QWidget *target, const QString &text)
    {
        for (const uint c : text.toUcs4()) {
            const char32_t point = c;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&point, 1));
            QCoreApplication::sendEvent(target, &press);
        }
    }
    QLabel *onlineLabel() const { return w->Form1.findChild<QLabel *>("LOnline"); }
    QList<int> boardKinds()
    {
        QList<int> kinds;
        for (int i = 1; i <= pomble::CellCount; ++i)
            kinds << g().Cells[i].Kind;
        return kinds;
    }

    // Two adjacent balls of one colour at the bottom left, the rest empty.
    void pairBoard()
    {
        for (int i = 1; i <= pomble::CellCount; ++i)
            g().Cells[i].Kind = 0;
        g().cell(1, 12).Kind = 3;
        g().cell(2, 12).Kind = 3;
        g().cell(4, 12).Kind = 1;
        g().cell(4, 11).Kind = 1;
    }
    // A move to its end: the vanish timer, the vanishing frame, the collapse.
    void move(int c, int r)
    {
        g().DXDrawMouseUp(pomble::MouseButton::Left, 8 + (c - 1) * 43 + 10, 8 + (r - 1) * 43 + 10);
        QTRY_COMPARE(g().AnimPhase, 1);
        w->Form1.DXTimerTimer();
        w->Form1.DXTimerTimer();
        QCOMPARE(g().AnimPhase, 0);
    }

private slots:
    void init()
    {
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
        QDir(home.path()).removeRecursively();
        QDir().mkpath(dataDir());
        QDir().mkpath(programDir());
        reported.clear();
        ErrorReportingApplication::setReporter(collect);
        asked.clear();
        opened.clear();
        answer = true;
        UserDialogs::setAskHandler([](const QString &caption, const QString &text, UserDialogs::Buttons b) {
            asked.append({caption, text, b});
            return answer;
        });
        UserDialogs::setOpenHandler([](const QString &url) { opened << url; });
    }
    void cleanup() { w.reset(); }

    void firstStartAndCloseWriteTheRegistry()
    {
        start();
        QCOMPARE(w->Form1.CurrentUser(), 1);
        QCOMPARE(w->FormUser.slotButton(1)->property("Down").toBool(), true);
        QCOMPARE(w->FormUser.slotButton(5)->property("Caption").toString(), QStringLiteral("Gość"));
        QCOMPARE(g().ColourCount, 5);
        QVERIFY(QFile::exists(dataDir() + "Users/1.jpg")); // the default photo is written
        closeGame();

        Registry reg;
        QVERIFY(reg.OpenKey(Registry::MainKey, false));
        QCOMPARE(reg.ReadString("User1Name"), QStringLiteral("Player1"));
        QCOMPARE(reg.ReadString("User4Year"), QStringLiteral("1980"));
        QVERIFY(!reg.ValueExists("User5Name"));
        QCOMPARE(reg.ReadInteger("LastUser"), 1);
        QCOMPARE(reg.ReadBool("GrafikError"), false);
        QVERIFY(!reg.ReadString("ECountry").isEmpty());
        QVERIFY(reg.OpenKey(Registry::PlayerKey(1), false));
        QVERIFY(reg.ValueExists("N1"));
        QVERIFY(reg.ValueExists("UserSkin"));
        QVERIFY(QFile::exists(dataDir() + "Users/Save1.cls"));
        QVERIFY(reported.isEmpty());
    }

    void playerComesBackToTheSameGameAndHistory()
    {
        start();
        pairBoard();
        move(1, 12);
        move(1, 12); // the other pair, moved into column 1 by the closing columns
        QCOMPARE(g().Punkty, 8);
        w->Form1.BCofnijClick(); // a redo chain to keep
        QCOMPARE(g().Punkty, 4);
        QVERIFY(g().BtnNextEnabled);
        const auto board = g().Cells;
        closeGame();

        start();
        QCOMPARE(g().Punkty, 4);
        QCOMPARE(g().UndoTop, 1);
        QVERIFY(g().BtnNextEnabled);
        QVERIFY(g().BtnBackEnabled);
        for (int i = 1; i <= pomble::CellCount; ++i)
            QCOMPARE(g().Cells[i].Kind, board[i].Kind);
        w->Form1.BtnNextClick();
        QCOMPARE(g().Punkty, 8);
    }

    void damagedSavedGameIsKeptAsideAndANewGameStarts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("too short") << QByteArray(100, '\1');
        QByteArray level(250, '\0');
        level[0] = 3;
        level[3] = 18;
        level[4] = 12;
        QTest::newRow("level out of range") << level;
        QTest::newRow("empty") << QByteArray();
    }
    void damagedSavedGameIsKeptAsideAndANewGameStarts()
    {
        QFETCH(QByteArray, bytes);
        start();
        closeGame(); // player 1 now has a key, so the saved game is read next time
        QFile f(dataDir() + "Users/Save1.cls");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();

        start();
        QCOMPARE(reported.size(), 1);
        QVERIFY2(reported[0].contains("Save1.cls"), qPrintable(reported[0]));
        const QStringList aside = QDir(dataDir() + "Users").entryList({"Save1.cls.damaged-*"});
        QCOMPARE(aside.size(), 1);
        QFile kept(dataDir() + "Users/" + aside[0]);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
        QCOMPARE(g().LevelIndex, 1);
        QCOMPARE(g().UndoTop, 0);
        QCOMPARE(g().Punkty, 0);
    }

    void qualifyingScoreEntersTheTableWithApplause()
    {
        start();
        pairBoard();
        move(1, 12);
        QVERIFY(w->Form1.ScoreQualifies()); // 4 beats the default row of 0
        QCOMPARE(w->Form1.scoreList().highlightedRow, 9);
        const QImage list = w->Form1.scorePicture();
        QCOMPARE(list.pixelColor(2, 9 * 22 + 2), QColor(253, 207, 156));
        QCOMPARE(list.pixelColor(2, 8 * 22 + 2), QColor(252, 251, 250));

        w->Form1.BtnRestartClick();
        QCOMPARE(w->Form1.scoreTable().Score(9), 4);
        QCOMPARE(w->Form1.scoreTable().Row(9).level, QStringLiteral("5"));
        QVERIFY(!w->Form1.ScoreQualifies());
        Registry reg;
        QVERIFY(reg.OpenKey(Registry::PlayerKey(1), false));
        QCOMPARE(reg.ReadInteger("P9"), 4);
    }

    void clearingAsksFirst_data()
    {
        QTest::addColumn<int>("level");   // 0: all levels
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("scoreLeftInRow9");
        QTest::newRow("all, No") << 0 << false << 4;
        QTest::newRow("all, OK") << 0 << true << 0;
        QTest::newRow("5 colours, OK") << 5 << true << 0;
        QTest::newRow("7 colours, OK") << 7 << true << 4;
    }
    void clearingAsksFirst()
    {
        QFETCH(int, level);
        QFETCH(bool, confirm);
        QFETCH(int, scoreLeftInRow9);
        start();
        pairBoard();
        move(1, 12);
        w->Form1.BtnRestartClick(); // 4 points at 5 colours enter row 9
        QCOMPARE(w->Form1.scoreTable().Score(9), 4);
        answer = confirm;
        if (level == 0)
            w->Form1.KasujWszystkieWyniki1Click();
        else
            w->Form1.WyborMenuKasuj(level);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].buttons, UserDialogs::Buttons::OkNo);
        QVERIFY(asked[0].text.startsWith("Naciśnij >OK<"));
        if (level != 0)
            QVERIFY(asked[0].text.endsWith(QString::number(level)));
        QCOMPARE(w->Form1.scoreTable().Score(9), scoreLeftInRow9);
        Registry reg;
        QVERIFY(reg.OpenKey(Registry::PlayerKey(1), false));
        QCOMPARE(reg.ReadInteger("P9"), scoreLeftInRow9);
    }

    void sendingScores_data()
    {
        QTest::addColumn<bool>("withRecord");
        QTest::addColumn<bool>("serverUp");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("opens");
        QTest::newRow("nothing to send") << false << true << QByteArray("ok")
                                         << "Aby wysłać Swoje wyniki musisz wpisać się na pierwszym miejscu w swojej grze" << 0;
        QTest::newRow("sent, top list wanted") << true << true << QByteArray("ok")
                                               << "Wyniki Wysłane - Chcesz zobaczyć Top Liste?" << 1;
        QTest::newRow("server says no") << true << true << QByteArray("error:Wynik odrzucony") << "Wynik odrzucony" << 0;
        QTest::newRow("server says no in UTF-8") << true << true << QByteArray("\xEF\xBB\xBF" "error:za mało punktów")
                                                 << "za mało punktów" << 0;
        QTest::newRow("no server") << true << false << QByteArray()
                                   << "Błąd podczas wysyłania wyniku - spróbuj ponownie później" << 0;
    }
    void sendingScores()
    {
        QFETCH(bool, withRecord);
        QFETCH(bool, serverUp);
        QFETCH(QByteArray, reply);
        QFETCH(QString, shown);
        QFETCH(int, opens);
        auto server = std::make_unique<ScriptedHttpServer>(QList<ScriptedReply>{ScriptedReply::ok(reply)});
        const QString base = server->base();
        if (!serverUp)
            server.reset();
        useScoreServer(base);
        start();
        if (withRecord)
            recordToSend();
        w->Form1.BtnSendScoreClick();
        QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, 10000);
        QCOMPARE(asked[0].text, shown);
        QCOMPARE(opened.size(), opens);
        if (opens)
            QVERIFY2(opened[0].startsWith(base + "/Score/toplistPomble.php?country="), qPrintable(opened[0]));
        if (withRecord && serverUp) {
            QCOMPARE(server->requests().size(), 1);
            const QByteArray request = server->requests()[0];
            QVERIFY(request.startsWith("POST /Score/setScorePomble.php HTTP/1.0"));
            QVERIFY(request.contains("\r\n\r\nWWWScore5=500|1|3.0|"));
            QVERIFY(request.contains("&mac="));
        }
    }

    void onlineFetchLeavesTheBoardToThePlayer()
    {
        ScriptedReply late = ScriptedReply::ok(onlineReply("S"));
        late.delayMs = 500;
        ScriptedHttpServer server({late});
        useScoreServer(server.base());
        start();
        pairBoard();

        bool otherEventsRan = false;
        QTimer::singleShot(0, [&] { otherEventsRan = true; });
        w->Form1.BtnListClick(1);
        QVERIFY2(!otherEventsRan, "the view switch waited for the server");
        QCOMPARE(w->Form1.scoreList().view, ScoreView::Online);
        QVERIFY(onlineLabel()->isVisibleTo(&w->Form1));
        QCOMPARE(onlineLabel()->text(), QStringLiteral("Pobieranie listy..."));
        for (const TScore &row : w->Form1.scoreList().shown.Rows())
            QVERIFY(row.name.isEmpty() && row.country.isEmpty());

        // A scoring move during the fetch plays out in full; a press on its group meanwhile
        // is refused rather than taking a ball out of it.
        QTimer::singleShot(20, [&] {
            g().DXDrawMouseUp(pomble::MouseButton::Left, 8 + 10, 8 + 11 * 43 + 10);
        });
        otherEventsRan = false;
        QTimer::singleShot(0, [&] { otherEventsRan = true; });
        g().DXDrawMouseUp(pomble::MouseButton::Left, 8 + 10, 8 + 11 * 43 + 10);
        QVERIFY2(!otherEventsRan, "the move waited for the server");
        QTRY_COMPARE(g().AnimPhase, 1);
        QTest::qWait(50);
        w->Form1.DXTimerTimer();
        w->Form1.DXTimerTimer();
        QCOMPARE(g().AnimPhase, 0);
        QCOMPARE(g().Punkty, 4);
        QCOMPARE(g().cell(1, 12).Kind, 1);   // the pair is gone, the other column closed up
        QCOMPARE(g().cell(2, 12).Kind, 0);

        const QList<int> before = boardKinds();
        QTRY_COMPARE_WITH_TIMEOUT(w->Form1.scoreList().shown.Row(1).place, QStringLiteral("S0"), 10000);
        QCOMPARE(boardKinds(), before);
        QCOMPARE(w->Form1.scoreList().view, ScoreView::Online);
        QCOMPARE(onlineLabel()->text(), QStringLiteral("Liczba osób Online:  7"));
        QCOMPARE(w->Form1.scoreList().shown.Row(10).place, QStringLiteral("S9"));
        QCOMPARE(w->Form1.scoreList().highlightedRow, 5); // 0 is the first score below 4
        QCOMPARE(server.requests().size(), 1);
    }

    void deadServerCostsOneTimeOutAndShowsTheFailure()
    {
        ScriptedHttpServer server({ScriptedReply::silent()});
        useScoreServer(server.base());
        start();
        w->Form1.httpClient().setTimeoutMs(700);
        w->Form1.BtnListClick(1);
        QTRY_COMPARE_WITH_TIMEOUT(w->Form1.scoreList().view, ScoreView::All, 10000);
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(onlineLabel()->text(), QStringLiteral("Liczba osób Online:  ???"));
        QVERIFY(onlineLabel()->isVisibleTo(&w->Form1));
        QCOMPARE(w->Form1.findChild<TVqPngButton *>("BtnListALL")->property("Down").toBool(), true);
        QCOMPARE(w->Form1.findChild<TVqPngButton *>("BtnListOnline")->property("Down").toBool(), false);
        QCOMPARE(w->Form1.scoreList().shown.Row(1).name, QStringLiteral("------"));
        QTest::qWait(300);
        QCOMPARE(server.requests().size(), 1);
    }

    void replyForAnOldLevelIsDropped()
    {
        ScriptedReply old = ScriptedReply::ok(onlineReply("A"));
        old.delayMs = 400;
        ScriptedHttpServer server({old, ScriptedReply::ok(onlineReply("B"))});
        useScoreServer(server.base());
        start();
        w->Form1.BtnListClick(1);
        QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 1, 10000);
        const int level = g().LevelIndex;
        w->Form1.BtnLevelClick(level == 0 ? 2 : 1);
        // The old level's rows are not shown: the list asks for the level being played.
        QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 2, 10000);
        QVERIFY(server.requests()[1].startsWith(
            QStringLiteral("GET /Score/getScorePomble.php?level=%1&").arg(g().LevelIndex).toLatin1()));
        QTRY_COMPARE_WITH_TIMEOUT(w->Form1.scoreList().shown.Row(1).place, QStringLiteral("B0"), 10000);
        QCOMPARE(w->Form1.scoreList().view, ScoreView::Online);
        QCOMPARE(server.requests().size(), 2);
    }

    void onePressSendsOnce()
    {
        ScriptedReply late = ScriptedReply::ok("ok");
        late.delayMs = 400;
        ScriptedHttpServer server({late});
        useScoreServer(server.base());
        start();
        recordToSend();
        auto *button = w->FrmSet.findChild<TVqPngButton *>("BtnSendScore");
        QTimer::singleShot(50, [&] { w->Form1.BtnSendScoreClick(); }); // pressed again meanwhile
        w->Form1.BtnSendScoreClick();
        QVERIFY(!button->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, 10000);
        QCOMPARE(asked[0].text, QStringLiteral("Wyniki Wysłane - Chcesz zobaczyć Top Liste?"));
        QVERIFY(button->isEnabled());
        QTest::qWait(200);
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(asked.size(), 1);
    }

    void closingDuringASendShowsNothing()
    {
        ScriptedReply late = ScriptedReply::ok("ok");
        late.delayMs = 300;
        ScriptedHttpServer server({late});
        useScoreServer(server.base());
        start();
        recordToSend();
        QTimer::singleShot(50, [&] { w->Form1.close(); });
        w->Form1.BtnSendScoreClick();
        QTest::qWait(700);
        QVERIFY(asked.isEmpty());
    }

    void nameOutsideTheCodePageIsSentAsNearestLetters()
    {
        ScriptedHttpServer server({ScriptedReply::ok("ok")});
        useScoreServer(server.base());
        start();
        auto *edit = w->FormUser.findChild<QLineEdit *>("EUserName");
        edit->selectAll();
        type(edit, QStringLiteral("Ala"));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(asked.isEmpty());
        type(edit, QString::fromUtf8("Ёлка"));
        type(edit, QString::fromUtf8("ж\U0001F600"));
        QVERIFY(asked.isEmpty()); // not in the middle of typing
        QCOMPARE(w->FormUser.CurrentUserName, QString::fromUtf8("AlaЁлкаж\U0001F600"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].text.contains(QStringLiteral("„AlaElkaz?”")), qPrintable(asked[0].text));
        QTest::keyClick(edit, Qt::Key_Return);
        w->FormUser.BtnUPlayClick();
        QCOMPARE(asked.size(), 1); // once

        asked.clear();
        recordToSend();
        w->Form1.BtnSendScoreClick();
        QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, 10000);
        QCOMPARE(server.requests().size(), 1);
        QVERIFY2(server.requests()[0].contains("|AlaElkaz?|"), server.requests()[0].constData());
    }

    void soundSwitchAndBallSetThroughTheSettingsWindow()
    {
        start();
        QVERIFY(w->FrmSet.soundOn());
        QCOMPARE(w->FrmSet.ballsList()->itemText(0), QStringLiteral("WBUDOWANE"));
        // A set file beside the program would be listed after the built-in one; here there is
        // none, so choosing the first entry keeps the built-in set drawing.
        w->FrmSet.ballsList()->setCurrentIndex(0);
        w->FrmSet.BallsListChange();
        QVERIFY(w->Form1.surface()->isInitialized());
        closeGame();
        Registry reg;
        QVERIFY(reg.OpenKey(Registry::PlayerKey(1), false));
        QCOMPARE(reg.ReadInteger("UserBalls"), 0);
        QCOMPARE(reg.ReadInteger("UserSkin"), -1); // no skin folder, so no skin chosen
    }

    void skinRestylesTheWindowsAndTheBoard()
    {
        QDir().mkpath(programDir() + "Skins/Zielona");
        QFile f(programDir() + "Skins/Zielona/skin.all");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Version=1\r\nAutor=Test\r\n[Board]\r\nWidth=520\r\n[BtnRestart]\r\nCaption=Od nowa\r\nLeft=500\r\n"
                "Top=600\r\n[Messages]\r\n1=Brawo!\r\n[BtnUser2]\r\nCaption=Ala\r\n");
        f.close();
        QDir().mkpath(programDir() + "Skins/Zepsuta");
        QFile bad(programDir() + "Skins/Zepsuta/skin.all");
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("[BtnNext]\r\nLeft=12\r\nGlyphUp=missing.png\r\nTop=99\r\n");
        bad.close();

        start();
        QCOMPARE(w->FrmSet.skinList()->count(), 2);
        w->FrmSet.skinList()->setCurrentIndex(w->FrmSet.skinList()->findText("Zielona"));
        w->FrmSet.SkinListChange();
        auto *restart = w->Form1.findChild<QWidget *>("BtnRestart");
        QCOMPARE(restart->pos(), QPoint(500, 600));
        QCOMPARE(restart->property("Caption").toString(), QStringLiteral("Od nowa"));
        QCOMPARE(w->Form1.Komunikat(1), std::string("Brawo!"));
        QCOMPARE(g().CellSize, 520 / 18);                    // the board follows the skin
        QCOMPARE(w->Form1.surface()->width(), 28 * 18 + 4);
        // The player window's names come back from the registry after a skin change.
        QCOMPARE(w->FormUser.slotButton(2)->property("Caption").toString(), QStringLiteral("Player2"));

        w->FrmSet.skinList()->setCurrentIndex(w->FrmSet.skinList()->findText("Zepsuta"));
        QVERIFY_THROWS_EXCEPTION(std::exception, w->FrmSet.SkinListChange());
        auto *next = w->Form1.findChild<QWidget *>("BtnNext");
        QCOMPARE(next->pos().x(), 12);   // what came before the fault stays
        QCOMPARE(next->pos().y(), 65);   // what came after it does not
        QCOMPARE(restart->pos(), QPoint(500, 600));
    }

    void photosAreJpegsAndNeverLost()
    {
        QDir().mkpath(dataDir() + "Users");
        QFile broken(dataDir() + "Users/1.jpg");
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        start();
        // The unreadable photo is kept aside; the default photo takes its place.
        const QStringList aside = QDir(dataDir() + "Users").entryList({"1.jpg.damaged-*"});
        QCOMPARE(aside.size(), 1);
        QVERIFY(!QImage(dataDir() + "Users/1.jpg").isNull());

        QTemporaryDir pictures;
        QImage red(40, 30, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(pictures.filePath("red.png")));
        QVERIFY(red.save(pictures.filePath("red.jpg")));
        QFile::rename(pictures.filePath("red.png"), pictures.filePath("disguised.jpg"));
        const QByteArray before = [&] { QFile f(dataDir() + "Users/1.jpg"); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        QVERIFY_THROWS_EXCEPTION(std::exception, w->FormUser.setPhotoFromFile(pictures.filePath("disguised.jpg")));
        QFile same(dataDir() + "Users/1.jpg");
        QVERIFY(same.open(QIODevice::ReadOnly));
        QCOMPARE(same.readAll(), before);

        w->FormUser.setPhotoFromFile(pictures.filePath("red.jpg"));
        QCOMPARE(QImage(dataDir() + "Users/1.jpg").size(), QSize(40, 30));
        QCOMPARE(w->FormUser.shownPhoto().size(), QSize(40, 30));
    }

    void ballSetListOffersEveryReadableSet()
    {
        QDir().mkpath(programDir() + "Balls");
        QImage strip(405, 45, QImage::Format_RGB32);
        strip.fill(QColor(255, 0, 255));
        QVERIFY(strip.save(programDir() + "Balls/Moje.png"));
        QFile junk(programDir() + "Balls/Zepsuty.png");
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("no picture here");
        junk.close();
        start();
        QCOMPARE(w->FrmSet.ballsList()->count(), 2);
        QCOMPARE(w->FrmSet.ballsList()->itemText(0), QStringLiteral("WBUDOWANE"));
        QCOMPARE(w->FrmSet.ballsList()->itemText(1), QStringLiteral("Moje.png"));
        // The preview leaves the cells' transparent colour out.
        const QImage preview = w->FrmSet.ballsList()->itemIcon(1).pixmap(180, 30).toImage();
        QCOMPARE(qAlpha(preview.pixel(15, 15)), 0);
        w->FrmSet.ballsList()->setCurrentIndex(1);
        w->FrmSet.BallsListChange();
        w->Form1.DXTimerTimer();
        QCOMPARE(w->Form1.surface()->sprite(1).pixelColor(20, 20).alpha(), 0);
    }

    void guestNeverSaves()
    {
        start();
        w->FormUser.BtnUserChange(5);
        QCOMPARE(w->FormUser.CurrentUserYear, QStringLiteral("-"));
        QCOMPARE(w->FormUser.yearField()->text(), QStringLiteral("-"));
        closeGame();
        QVERIFY(!QFile::exists(dataDir() + "Users/Save5.cls"));
        Registry reg;
        QVERIFY(reg.OpenKey(Registry::MainKey, false));
        QVERIFY(!reg.ValueExists("LastUser")); // nothing was saved for player 1 either
        QVERIFY(!reg.KeyExists(Registry::PlayerKey(5)));
    }

    void editorSetsCodesAndTheXMark()
    {
        start();
        w->Form1.BtnEditClick(); // the Edit button is up: nothing to show
        QVERIFY(!g().PanelEditVisible);
        g().PanelEditVisible = true;
        w->Form1.setPaletteDown(8);
        g().DXDrawMouseUp(pomble::MouseButton::Left, 8 + 10, 8 + 10);
        QCOMPARE(g().kindAt(1, 1), 8);
        w->Form1.setPaletteDown(9);
        g().DXDrawMouseUp(pomble::MouseButton::Right, 8 + 10, 8 + 10);
        QCOMPARE(g().kindAt(1, 1), 24);
        g().DXDrawMouseUp(pomble::MouseButton::Left, 8 + 10, 8 + 10);
        QCOMPARE(g().kindAt(1, 1), 24); // a second X is ignored
        w->Form1.setPaletteDown(0);
        g().DXDrawMouseUp(pomble::MouseButton::Left, 8 + 10, 8 + 10);
        QCOMPARE(g().kindAt(1, 1), 0);
        QCOMPARE(g().UndoTop, 0); // editing records no move
    }
};

QTEST_MAIN(GameWindowsTest)
#include "GameWindowsTest.moc"

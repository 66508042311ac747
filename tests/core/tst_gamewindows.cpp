// The main and player windows together, as they start and close: players, their saved
// games, the score list and what reaches the registry file.

#include "../online/ScriptedHttpServer.h"
#include "BoardSurface.h"
#include "ErrorReportingApplication.h"
#include "GameFixture.h"
#include "NestedLoopProbe.h"
#include "ProofReplay.h"
#include "Registry.h"
#include "SavedGame.h"
#include "StartUp.h"
#include "TForm1.h"
#include "TVqPngButton.h"
#include "UserDialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace pomble {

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
        GameFixture::position(g()).Punkty = 500; // tops the default table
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
            kinds << g().position().Cells[i].Kind;
        return kinds;
    }

    // The skins the build ships, copied into the program's "Skins/".
    void copyShippedSkins(const QStringList &names)
    {
        for (const QString &shipped : names) {
            const QString from = QStringLiteral(SHIPPED_SKINS "/") + shipped;
            const QString to = programDir() + "Skins/" + shipped;
            QDir().mkpath(to);
            for (const QString &file : QDir(from).entryList(QDir::Files))
                QVERIFY(QFile::copy(from + "/" + file, to + "/" + file));
        }
    }
    void writeSkin(const QString &name, const QByteArray &text)
    {
        QDir().mkpath(programDir() + "Skins/" + name);
        QFile f(programDir() + "Skins/" + name + "/skin.all");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Two adjacent balls of one colour at the bottom left, the rest empty.
    void pairBoard()
    {
        for (int i = 1; i <= pomble::CellCount; ++i)
            GameFixture::position(g()).Cells[i].Kind = 0;
        GameFixture::cell(g(), 1, 12).Kind = 3;
        GameFixture::cell(g(), 2, 12).Kind = 3;
        GameFixture::cell(g(), 4, 12).Kind = 1;
        GameFixture::cell(g(), 4, 11).Kind = 1;
    }
    // A move to its end: the vanish timer, the vanishing frame, the collapse.
    void move(int c, int r)
    {
        g().DXDrawMouseUp(pomble::MouseButton::Left, 8 + (c - 1) * 43 + 10, 8 + (r - 1) * 43 + 10);
        QTRY_COMPARE(g().drawing().AnimPhase, 1);
        w->Form1.DXTimerTimer();
        w->Form1.DXTimerTimer();
        for (int i = 0; i < 100 && g().collapseRunning(); ++i)
            w->Form1.DXTimerTimer();
        QCOMPARE(g().drawing().AnimPhase, 0);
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
        QCOMPARE(g().position().ColourCount, 5);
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
        QCOMPARE(g().score(), 8);
        w->Form1.BCofnijClick(); // a redo chain to keep
        QCOMPARE(g().score(), 4);
        QVERIFY(g().position().BtnNextEnabled);
        const auto board = g().position().Cells;
        closeGame();

        start();
        QCOMPARE(g().score(), 4);
        QCOMPARE(g().position().UndoTop, 1);
        QVERIFY(g().position().BtnNextEnabled);
        QVERIFY(g().position().BtnBackEnabled);
        for (int i = 1; i <= pomble::CellCount; ++i)
            QCOMPARE(g().position().Cells[i].Kind, board[i].Kind);
        w->Form1.BtnNextClick();
        QCOMPARE(g().score(), 8);
    }

    // clang-format off
    void damagedSavedGameIsKeptAsideAndANewGameStarts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("told");
        const QString damaged = QStringLiteral("Plik zapisu gry jest uszkodzony: ");
        QTest::newRow("too few columns") << QByteArray(100, '\1') << damaged + "liczba kolumn 1 poza zakresem 3–20.";
        QByteArray level(250, '\0');
        level[0] = 3;
        level[3] = 18;
        level[4] = 12;
        QTest::newRow("level out of range") << level << damaged + "nieznany poziom gry 3 (dozwolone 0–2).";
        QTest::newRow("empty") << QByteArray() << damaged + "plik ma 0 bajtów, mniej niż nagłówek.";
        QTest::newRow("header cut short") << QByteArray(2, '\1') << damaged + "plik ma 2 bajty, mniej niż nagłówek.";
        QByteArray cut(251, '\0');
        cut[0] = 1;
        cut[3] = 18;
        cut[4] = 12;
        QTest::newRow("one byte long") << cut << damaged + "plik ma 251 bajtów, a powinien mieć 250 bajtów albo 258 bajtów.";
        // A whole file of one position, but with a code the game never writes on its board.
        for (const int code : {9, 11, 15, 200, 255}) {
            QByteArray game(250, '\0');
            game[0] = 1;
            game[3] = 18;
            game[4] = 12;
            game[5 + 5 + 239] = char(1);
            game[5 + 5 + 238] = char(code);
            QTest::addRow("cell code %d", code) << game << damaged + QStringLiteral("nieznany kod pola %1 (pole 239 pozycji 0).").arg(code);
        }
    }
    // clang-format on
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
        QFETCH(QString, told);
        QCOMPARE(reported[0].section(QLatin1Char('\n'), 0, 0), told);
        const QStringList aside = QDir(dataDir() + "Users").entryList({"Save1.cls.damaged-*"});
        QCOMPARE(aside.size(), 1);
        QFile kept(dataDir() + "Users/" + aside[0]);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
        QCOMPARE(g().position().LevelIndex, 1);
        QCOMPARE(g().position().UndoTop, 0);
        QCOMPARE(g().score(), 0);
    }

    // Values that the game reads as one kind but that hold another: the game starts with
    // the value's default, says so once, and its next write puts the right kind back.
    // clang-format off
    void wrongKindValuesReadAsTheirDefault_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("wrong");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("LastUser as text") << "LastUser" << QVariant(QStringLiteral("2")) << true;
        QTest::newRow("GrafikError as text") << "GrafikError" << QVariant(QStringLiteral("1")) << true;
        QTest::newRow("ECountry as a number") << "ECountry" << QVariant(7) << true;
        QTest::newRow("SkinDefault as text") << "SkinDefault" << QVariant(QStringLiteral("0")) << false;
    }
    // clang-format on
    void wrongKindValuesReadAsTheirDefault()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, wrong);
        QFETCH(bool, rewritten);
        start();
        const QString country = w->FormUser.countryName();
        closeGame();
        {
            Registry reg;
            QVERIFY(reg.OpenKey(Registry::MainKey, false));
            if (wrong.typeId() == QMetaType::QString)
                reg.WriteString(name, wrong.toString());
            else
                reg.WriteInteger(name, wrong.toInt());
            reg.CloseKey();
        }

        start();
        QCOMPARE(w->Form1.CurrentUser(), 1);
        QCOMPARE(w->FrmSet.grafikError(), false);
        QCOMPARE(w->FormUser.countryName(), country);
        QTest::qWait(20);
        QVERIFY(asked.isEmpty()); // not before the game's windows are on screen
        w->Form1.showPendingNotices();
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].text.contains(name), qPrintable(asked[0].text));
        QVERIFY(reported.isEmpty());
        closeGame();
        QCOMPARE(asked.size(), 1);

        Registry reg;
        QVERIFY(reg.OpenKey(Registry::MainKey, false));
        QCOMPARE(name == "ECountry" ? reg.HasString(name) : reg.HasInteger(name), rewritten);
    }

    // The list has two rows named "Korea" and two named "Congo".
    // clang-format off
    void countryComesBackAsChosen_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("first Korea") << "kr";
        QTest::newRow("second Korea") << "kp";
        QTest::newRow("first Congo") << "cd";
        QTest::newRow("second Congo") << "cg";
        QTest::newRow("Aruba, the first row") << "aw";
    }
    // clang-format on
    void countryComesBackAsChosen()
    {
        QFETCH(QString, code);
        start();
        int index = 0;
        while (w->FormUser.selectCountry(index), w->FormUser.countryCode() != code)
            ++index;
        closeGame();
        start();
        QCOMPARE(w->FormUser.countryIndex(), index);
        QCOMPARE(w->FormUser.countryCode(), code);
    }

    // clang-format off
    void storedCountryOfAnOlderGame_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("storedCode"); // empty: not stored
        QTest::addColumn<QString>("code");
        QTest::newRow("name alone, as older games store it") << "Korea" << "" << "kr";
        QTest::newRow("name alone, case-blind") << "poland" << "" << "pl";
        QTest::newRow("code of the second row of that name") << "Korea" << "KP" << "kp";
        // The name was changed by a game that writes no code: the name counts.
        QTest::newRow("code of another country") << "Poland" << "KP" << "pl";
    }
    // clang-format on
    void storedCountryOfAnOlderGame()
    {
        QFETCH(QString, name);
        QFETCH(QString, storedCode);
        QFETCH(QString, code);
        {
            Registry reg;
            reg.OpenKey(Registry::MainKey, true);
            reg.WriteBool("GrafikError", false);
            reg.WriteString("ECountry", name);
            if (!storedCode.isEmpty())
                reg.WriteString("ECountryCode", storedCode);
            reg.CloseKey();
        }
        start();
        QCOMPARE(w->FormUser.countryCode(), code);
    }

    void closingWritesEverythingWhenTheGameCannotBeSaved()
    {
        start();
        w->FormUser.nameField()->setText("Ala");
        w->FormUser.yearField()->setText("2001");
        int index = 0;
        while (w->FormUser.selectCountry(index), w->FormUser.countryCode() != "kp")
            ++index;
        w->FrmSet.setGrafikError(true);
        // A folder where the saved game belongs: saving it fails.
        QVERIFY(QDir().mkpath(dataDir() + "Users/Save1.cls"));
        closeGame();

        QCOMPARE(reported.size(), 1);
        QVERIFY2(reported[0].contains("Save1.cls"), qPrintable(reported[0]));
        Registry reg;
        QVERIFY(reg.OpenKey(Registry::MainKey, false));
        QCOMPARE(reg.ReadString("User1Name"), QStringLiteral("Ala"));
        QCOMPARE(reg.ReadString("User1Year"), QStringLiteral("2001"));
        QCOMPARE(reg.ReadString("ECountry"), QStringLiteral("Korea"));
        QCOMPARE(reg.ReadString("ECountryCode"), QStringLiteral("KP"));
        QCOMPARE(reg.ReadBool("GrafikError"), true);
        QCOMPARE(reg.ReadInteger("LastUser"), 1);
    }

    // Links planted in the data folder: the game reads through them but replaces a link
    // with a file of its own before it writes, so nothing outside the folder changes.
    void writesNeverFollowLinks()
    {
        start();
        closeGame();
        QTemporaryDir outside;
        const QString users = dataDir() + "Users/";
        QVERIFY(QFile::copy(users + "Save1.cls", outside.filePath("precious.cls")));
        QVERIFY(QFile::copy(users + "1.jpg", outside.filePath("precious.jpg")));
        const auto bytes = [](const QString &path) {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        };
        const QByteArray game = bytes(users + "Save1.cls"), photo = bytes(users + "1.jpg");
        QVERIFY(QFile::remove(users + "Save1.cls"));
        QVERIFY(QFile::link(outside.filePath("precious.cls"), users + "Save1.cls"));
        QVERIFY(QFile::remove(users + "1.jpg"));
        QVERIFY(QFile::link(outside.filePath("missing.jpg"), users + "1.jpg")); // dangling

        start();
        QVERIFY(!QFile::exists(outside.filePath("missing.jpg")));
        QVERIFY(!QFileInfo(users + "1.jpg").isSymLink());
        QVERIFY(!QImage(users + "1.jpg").isNull());
        QVERIFY(QFile::remove(users + "1.jpg"));
        QVERIFY(QFile::link(outside.filePath("precious.jpg"), users + "1.jpg"));
        QImage red(40, 30, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(outside.filePath("red.jpg")));
        w->FormUser.setPhotoFromFile(outside.filePath("red.jpg"));
        pairBoard();
        move(1, 12);
        closeGame();

        QVERIFY(reported.isEmpty());
        QCOMPARE(bytes(outside.filePath("precious.cls")), game);
        QCOMPARE(bytes(outside.filePath("precious.jpg")), photo);
        for (const QString name : {"Save1.cls", "1.jpg"})
            QVERIFY2(!QFileInfo(users + name).isSymLink(), qPrintable(name));
        QVERIFY(bytes(users + "Save1.cls") != game);
        QCOMPARE(QImage(users + "1.jpg").size(), QSize(40, 30));
        QCOMPARE(QDir(users).entryList({"*.writing-*"}, QDir::Files), QStringList());
    }

    void savedGameLinkedToAnEndlessFileIsRefused()
    {
        start();
        closeGame();
        QVERIFY(QFile::remove(dataDir() + "Users/Save1.cls"));
        QVERIFY(QFile::link("/dev/zero", dataDir() + "Users/Save1.cls"));
        start();
        QCOMPARE(reported.size(), 1);
        QVERIFY2(reported[0].contains("Save1.cls"), qPrintable(reported[0]));
        QCOMPARE(g().position().UndoTop, 0);
        QCOMPARE(g().position().LevelIndex, 1);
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

    // clang-format off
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
    // clang-format on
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

    // clang-format off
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
    // clang-format on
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
            // No translation installed here: the game speaks Polish, and says so.
            QVERIFY(request.contains("\r\nAccept-Language: pl\r\n"));
        }
    }

    // A best score of a dealt game keeps its proof beside the record, and the proof goes
    // with it to the server and replays to the same score.
    void aBestScoreIsProvedAndSentWithItsProof()
    {
        ScriptedHttpServer server({ScriptedReply::ok("ok")});
        useScoreServer(server.base());
        {
            Registry reg;
            reg.Update([&] {
                reg.OpenKey(Registry::PlayerKey(1), true);
                for (int i = 0; i < 10; ++i) {
                    reg.WriteString(QStringLiteral("N%1").arg(i), "------");
                    reg.WriteInteger(QStringLiteral("P%1").arg(i), 0);
                    reg.WriteString(QStringLiteral("NP%1").arg(i), " ");
                }
                reg.CloseKey();
            });
        }
        start();
        QVERIFY(g().proof());
        for (int moves = 0; moves < 3; ++moves) {
            int column = 0, row = 0;
            for (int c = 1; c < 18 && column == 0; ++c)
                for (int r = 1; r <= 12 && column == 0; ++r)
                    if (g().kindAt(c, r) != 0 && g().kindAt(c, r) == g().kindAt(c + 1, r)) {
                        column = c;
                        row = r;
                    }
            if (column == 0)
                break;
            move(column, row);
        }
        const int score = g().score();
        QVERIFY(score > 0);
        w->Form1.BtnRestartClick();

        Registry reg;
        QVERIFY(reg.OpenKey(Registry::PlayerKey(1), false));
        const QString record = reg.ReadString("WWWScore5");
        const QString proof = reg.ReadString("WWWProof5");
        reg.CloseKey();
        QCOMPARE(record.section('|', 0, 0).toInt(), score);
        const ProofVerdict verdict = CheckProof(proof.toStdString(), 1);
        QVERIFY(verdict.ok());
        QCOMPARE(verdict.score, score);

        w->Form1.BtnSendScoreClick();
        QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 1, 10000);
        QVERIFY(server.requests()[0].contains("&WWWProof5=" + proof.toLatin1() + "&mac="));
    }

    // Ball sets come from the shipped folder and the player's own; a set of a shipped name
    // shows once and is the player's.
    void ownBallSetsJoinTheShippedOnes()
    {
        const auto strip = [](const QString &file, QColor colour) {
            QImage image(405, 45, QImage::Format_RGB32);
            image.fill(colour);
            for (int cell = 0; cell < 9; ++cell)
                image.setPixel(cell * 45, 0, qRgb(0, 0, 0)); // each cell's transparent colour
            QDir().mkpath(QFileInfo(file).path());
            QVERIFY(image.save(file, "PNG"));
        };
        strip(programDir() + "Balls/Kropki.png", Qt::red);
        strip(dataDir() + "Balls/Kropki.png", Qt::blue);
        strip(dataDir() + "Balls/Arbuz.png", Qt::green);
        w = std::make_unique<GameWindows>(programDir(), dataDir());
        w->FrmSet.FormCreate();
        QComboBox *list = w->FrmSet.ballsList();
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->itemText(1), QStringLiteral("Kropki"));
        QCOMPARE(list->itemText(2), QStringLiteral("Arbuz"));
        QCOMPARE(w->FrmSet.ballSetNames(), (QStringList{"WBUDOWANE", "Kropki.png", "Arbuz.png"}));
        const QImage preview = list->itemIcon(1).pixmap(QSize(180, 30)).toImage();
        QCOMPARE(QColor(preview.pixel(15, 15)), QColor(Qt::blue));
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
        QTimer::singleShot(20,
                           [&] { g().DXDrawMouseUp(pomble::MouseButton::Left, 8 + 10, 8 + 11 * 43 + 10); });
        otherEventsRan = false;
        QTimer::singleShot(0, [&] { otherEventsRan = true; });
        g().DXDrawMouseUp(pomble::MouseButton::Left, 8 + 10, 8 + 11 * 43 + 10);
        QVERIFY2(!otherEventsRan, "the move waited for the server");
        QTRY_COMPARE(g().drawing().AnimPhase, 1);
        QTest::qWait(50);
        w->Form1.DXTimerTimer();
        w->Form1.DXTimerTimer();
        for (int i = 0; i < 100 && g().collapseRunning(); ++i)
            w->Form1.DXTimerTimer();
        QCOMPARE(g().drawing().AnimPhase, 0);
        QCOMPARE(g().score(), 4);
        QCOMPARE(g().cell(1, 12).Kind, 1); // the pair is gone, the other column closed up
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
        // No count stays over the local list; a line in its place says what went wrong.
        QVERIFY(!onlineLabel()->isVisibleTo(&w->Form1));
        QLabel *failed = w->Form1.findChild<QLabel *>("LOnlineFailed");
        QVERIFY(failed && failed->isVisibleTo(&w->Form1));
        QCOMPARE(failed->text(), QStringLiteral("Lista światowa niedostępna"));
        QCOMPARE(failed->geometry(), onlineLabel()->geometry());
        QVERIFY(QFontMetrics(failed->font()).horizontalAdvance(failed->text()) <= failed->width());
        QCOMPARE(w->Form1.findChild<TVqPngButton *>("BtnListALL")->property("Down").toBool(), true);
        QCOMPARE(w->Form1.findChild<TVqPngButton *>("BtnListOnline")->property("Down").toBool(), false);
        QCOMPARE(w->Form1.scoreList().shown.Row(1).name, QStringLiteral("------"));
        // The line stays while the list is played against, and goes with the next view chosen.
        pairBoard();
        move(1, 12);
        QVERIFY(failed->isVisibleTo(&w->Form1));
        w->Form1.BtnListClick(3);
        QVERIFY(!failed->isVisibleTo(&w->Form1));
        QVERIFY(!onlineLabel()->isVisibleTo(&w->Form1));
        QTest::qWait(300);
        QCOMPARE(server.requests().size(), 1);
    }

    // The count's label holds its longest text whole, whatever the font gives.
    void onlineCountFitsItsLabel()
    {
        start();
        QLabel *label = onlineLabel();
        const QFontMetrics metrics(label->font());
        for (const QString &text :
             {QStringLiteral("Liczba osób Online:  ???"), QStringLiteral("Liczba osób Online:  9999")})
            QVERIFY2(metrics.horizontalAdvance(text) <= label->width(), qPrintable(text));
        // and stays inside the frame around the list
        const QRect list = w->Form1.findChild<QLabel *>("ImageScore")->geometry();
        QVERIFY(label->geometry().right() <= list.right());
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
        const int level = g().position().LevelIndex;
        w->Form1.BtnLevelClick(level == 0 ? 2 : 1);
        // The old level's rows are not shown: the list asks for the level being played.
        QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 2, 10000);
        QVERIFY(server.requests()[1].startsWith(QStringLiteral("GET /Score/getScorePomble.php?level=%1&")
                                                    .arg(g().position().LevelIndex)
                                                    .toLatin1()));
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
        // A green set, and one with an alpha channel, which the game refuses.
        QDir().mkpath(programDir() + "Balls");
        QImage green(405, 45, QImage::Format_RGB32);
        green.fill(QColor(20, 160, 40));
        for (int i = 0; i < 9; ++i)
            green.setPixelColor(45 * i, 0, QColor(255, 0, 255));
        QVERIFY(green.save(programDir() + "Balls/Zielone.png"));
        QImage alpha(405, 45, QImage::Format_ARGB32);
        alpha.fill(QColor(200, 0, 0, 128));
        QVERIFY(alpha.save(programDir() + "Balls/Alfa.png"));
        start();
        QVERIFY(w->FrmSet.soundOn());
        QCOMPARE(w->FrmSet.ballsList()->itemText(0), QStringLiteral("WBUDOWANE"));
        const QColor builtIn = w->Form1.surface()->sprite(1).pixelColor(22, 22);

        const int zielone = w->FrmSet.ballsList()->findText("Zielone");
        w->FrmSet.ballsList()->setCurrentIndex(zielone);
        w->FrmSet.BallsListChange();
        QVERIFY(w->Form1.surface()->isInitialized());
        QCOMPARE(w->Form1.surface()->sprite(1).pixelColor(22, 22), QColor(20, 160, 40));
        QVERIFY(builtIn != QColor(20, 160, 40));

        // The refused set goes back out of the list: the green set is shown, drawn and stored.
        w->FrmSet.ballsList()->setCurrentIndex(w->FrmSet.ballsList()->findText("Alfa"));
        QVERIFY(w->FrmSet.BallsListChange().has_value());
        QCOMPARE(w->FrmSet.ballsList()->currentText(), QStringLiteral("Zielone"));
        QCOMPARE(w->Form1.surface()->sprite(1).pixelColor(22, 22), QColor(20, 160, 40));
        closeGame();
        Registry reg;
        QVERIFY(reg.OpenKey(Registry::PlayerKey(1), false));
        QCOMPARE(reg.ReadInteger("UserBalls"), zielone);
        QCOMPARE(reg.ReadString("UserBallsName"), QStringLiteral("Zielone.png"));
        QCOMPARE(reg.ReadInteger("UserSkin"), -1); // no skin folder, so no skin chosen
    }

    void skinRestylesTheWindowsAndTheBoard()
    {
        QDir().mkpath(programDir() + "Skins/Zielona");
        QFile f(programDir() + "Skins/Zielona/skin.all");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(
            "Version=1\r\nAutor=Test\r\n[Board]\r\nWidth=520\r\n[BtnRestart]\r\nCaption=Od nowa\r\nLeft=500\r\n"
            "Top=600\r\n[Messages]\r\n1=Brawo!\r\n[BtnUser2]\r\nCaption=Ala\r\n");
        f.close();
        QDir().mkpath(programDir() + "Skins/Zniszczona");
        QFile bad(programDir() + "Skins/Zniszczona/skin.all");
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("[BtnNext]\r\nLeft=12\r\nGlyphUp=missing.png\r\nTop=99\r\n");
        bad.close();

        start();
        // Listed by name, so a new player's first skin is the same on every file system.
        QCOMPARE(w->FrmSet.skinList()->count(), 2);
        QCOMPARE(w->FrmSet.skinList()->itemText(0), QStringLiteral("Zielona"));
        w->FrmSet.skinList()->setCurrentIndex(w->FrmSet.skinList()->findText("Zielona"));
        w->FrmSet.SkinListChange();
        auto *restart = w->Form1.findChild<QWidget *>("BtnRestart");
        QCOMPARE(restart->pos(), QPoint(500, 600));
        QCOMPARE(restart->property("Caption").toString(), QStringLiteral("Od nowa"));
        QCOMPARE(w->Form1.Komunikat(1), std::string("Brawo!"));
        QCOMPARE(g().drawing().CellSize, 520 / 18); // the board follows the skin
        QCOMPARE(w->Form1.surface()->width(), 28 * 18 + 4);
        // The player window's names win over a skin's captions.
        QCOMPARE(w->FormUser.slotButton(2)->property("Caption").toString(), QStringLiteral("Player2"));

        // Chosen in the list, the fault reaches the player from the list's own handler.
        const int broken = w->FrmSet.skinList()->findText("Zniszczona");
        w->FrmSet.skinList()->setCurrentIndex(broken);
        emit w->FrmSet.skinList()->activated(broken);
        QCOMPARE(reported.size(), 1);
        QVERIFY2(reported.first().contains("Zniszczona") && reported.first().contains("missing.png"),
                 qPrintable(reported.first()));
        auto *next = w->Form1.findChild<QWidget *>("BtnNext");
        QCOMPARE(next->pos().x(), 12); // what came before the fault stays
        QCOMPARE(next->pos().y(), 65); // what came after it does not
        QCOMPARE(restart->pos(), QPoint(500, 600));

        // The player comes back to the skin that fails: the game starts all the same and
        // tells why once its windows are up.
        closeGame();
        reported.clear();
        start();
        QCOMPARE(w->FrmSet.skinList()->currentText(), QStringLiteral("Zniszczona"));
        QVERIFY(asked.isEmpty());
        w->Form1.showPendingNotices();
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.first().text.contains("missing.png"), qPrintable(asked.first().text));
        QVERIFY(reported.isEmpty());
    }

    // Each step does its whole job before it returns and runs no other handler inside.
    void stepsRunNothingInside_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("the board's first drawing") << "first drawing";
        QTest::newRow("showing the player window") << "show players";
        QTest::newRow("a new player's board") << "new player";
        QTest::newRow("\"Zmień Gracza\"") << "change player";
    }
    void stepsRunNothingInside()
    {
        QFETCH(QString, step);
        w = std::make_unique<GameWindows>(programDir());
        w->FrmSet.FormCreate();
        w->FormUser.FormCreate();
        w->Form1.show();
        BoardSurface *surface = w->Form1.surface();
        if (step == "first drawing") {
            QVERIFY(!surface->isVisibleTo(&w->Form1));
            QVERIFY(!deliversWaitingEvents([&] { w->Form1.ZmienGrafTimer(); }));
            QVERIFY(surface->isVisibleTo(&w->Form1));
            QCOMPARE(surface->geometry().topLeft(),
                     QPoint(g().drawing().Board.Left, g().drawing().Board.Top));
            return;
        }
        w->Form1.ZmienGrafTimer();
        if (step == "show players") {
            w->FormUser.hide();
            QVERIFY(!deliversWaitingEvents([&] { w->FormUser.show(); }));
            QVERIFY(w->FormUser.isVisible());
        } else if (step == "new player") {
            pairBoard();
            GameFixture::position(g()).Punkty = 120;
            QVERIFY(!Registry().KeyExists(Registry::PlayerKey(3)));
            QVERIFY(!deliversWaitingEvents([&] { w->Form1.WczytajUsera(3); }));
            // The old balls are gone and a new board of five colours is dealt.
            QCOMPARE(g().position().Punkty, 0);
            QCOMPARE(g().position().ColourCount, 5);
            const QList<int> kinds = boardKinds();
            QCOMPARE(kinds.count(0), pomble::CellCount - g().newGameColumns() * g().newGameRows());
            QVERIFY(Registry().KeyExists(Registry::PlayerKey(3)));
            QVERIFY(w->Form1.isEnabled());
        } else {
            w->FormUser.hide();
            QVERIFY(!deliversWaitingEvents([&] { w->Form1.BtnUserChangeClick(); }));
            QVERIFY(w->FormUser.isVisible());
            QCOMPARE(w->FormUser.pos(), w->Form1.pos());
            QTest::qWait(20); // the raise waiting for its turn comes and goes
            QVERIFY(w->FormUser.isVisible());
        }
    }

    void boardThatDoesNotFitIsRefusedOnceAtEveryStart()
    {
        writeSkin("Ogromna", "[Board]\r\nWidth=40000");
        start();
        // The only skin, so the first start applies it and says so once it is up.
        QTRY_COMPARE(asked.size(), 1);
        asked.clear();
        const pomble::TRect before = g().drawing().Board;
        const QSize surface = w->Form1.surface()->size();
        w->FrmSet.skinList()->setCurrentIndex(w->FrmSet.skinList()->findText("Ogromna"));
        w->FrmSet.SkinListChange();
        QTRY_COMPARE(asked.size(), 1);
        QVERIFY2(asked[0].text.contains("\"Ogromna\""), qPrintable(asked[0].text));
        QCOMPARE(g().drawing().Board.Width, before.Width);
        QCOMPARE(g().drawing().Board.Height, before.Height);
        QCOMPARE(w->Form1.surface()->size(), surface);
        closeGame();

        // The choice is remembered: the next start says so again, once, and plays on.
        asked.clear();
        start();
        QCOMPARE(w->FrmSet.skinList()->currentText(), QStringLiteral("Ogromna"));
        QTRY_COMPARE(asked.size(), 1);
        QTest::qWait(50);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(w->Form1.surface()->size(), surface);
        QVERIFY(reported.isEmpty());
    }

    // clang-format off
    void choicesAreFoundByNameFirst_data()
    {
        QTest::addColumn<QString>("list");       // "skin" or "balls"
        QTest::addColumn<QString>("name");       // stored name; "-": none stored
        QTest::addColumn<QString>("positionOf"); // the entry whose position is stored; "-": none, "#7": out of range
        QTest::addColumn<QString>("expected");   // "": the first entry
        QTest::newRow("skin: name wins over a moved position") << "skin" << "B" << "C" << "B";
        QTest::newRow("skin: older registry keeps the position") << "skin" << "-" << "C" << "C";
        QTest::newRow("skin: empty name keeps the position") << "skin" << "" << "B" << "B";
        QTest::newRow("skin: vanished name, first entry") << "skin" << "Usunieta" << "C" << "";
        QTest::newRow("skin: position past the end, first entry") << "skin" << "-" << "#7" << "";
        QTest::newRow("balls: name wins over a moved position") << "balls" << "Moje.png" << "Twoje.png" << "Moje.png";
        QTest::newRow("balls: older registry keeps the position") << "balls" << "-" << "Twoje.png" << "Twoje.png";
        QTest::newRow("balls: vanished name, first entry") << "balls" << "Stare.png" << "Twoje.png" << "";
        // The built-in set in an English game's words, as it was stored: the first entry too.
        QTest::newRow("balls: built-in set stored in English") << "balls" << "BUILT-IN" << "Twoje.png" << "";
        QTest::newRow("balls: the built-in set") << "balls" << "WBUDOWANE" << "Twoje.png" << "WBUDOWANE";
    }
    // clang-format on
    void choicesAreFoundByNameFirst()
    {
        QFETCH(QString, list);
        QFETCH(QString, name);
        QFETCH(QString, positionOf);
        QFETCH(QString, expected);
        for (const char *skin : {"A", "B", "C"})
            writeSkin(skin, "[BtnRestart]\r\nLeft=500\r\n");
        QDir().mkpath(programDir() + "Balls");
        QImage strip(405, 45, QImage::Format_RGB32);
        strip.fill(QColor(255, 0, 255));
        QVERIFY(strip.save(programDir() + "Balls/Moje.png"));
        QVERIFY(strip.save(programDir() + "Balls/Twoje.png"));
        start();
        // Ball sets are stored by their file names, which the list shows without ".png".
        const auto names = [&] {
            if (list != "skin")
                return w->FrmSet.ballSetNames();
            QStringList skins;
            for (int i = 0; i < w->FrmSet.skinList()->count(); ++i)
                skins << w->FrmSet.skinList()->itemText(i);
            return skins;
        };
        const auto chosen = [&] {
            QComboBox *combo = list == "skin" ? w->FrmSet.skinList() : w->FrmSet.ballsList();
            return names().value(combo->currentIndex());
        };
        const int position = positionOf == "-"    ? -2
                             : positionOf == "#7" ? 7
                                                  : int(names().indexOf(positionOf));
        const QString first = names().value(0);
        closeGame();
        {
            const QString key = list == "skin" ? "UserSkin" : "UserBalls";
            Registry reg;
            QVERIFY(reg.OpenKey(Registry::PlayerKey(1), false));
            reg.DeleteValue(key + "Name");
            reg.DeleteValue(key);
            if (name != "-")
                reg.WriteString(key + "Name", name);
            if (position != -2)
                reg.WriteInteger(key, position);
            reg.CloseKey();
        }
        asked.clear();
        start();
        QCOMPARE(chosen(), expected.isEmpty() ? first : expected);
        QVERIFY(asked.isEmpty());
        QVERIFY(reported.isEmpty());
        closeGame();

        // Both ways of finding it are written again.
        Registry reg;
        QVERIFY(reg.OpenKey(Registry::PlayerKey(1), false));
        const QString key = list == "skin" ? "UserSkin" : "UserBalls";
        QCOMPARE(reg.ReadString(key + "Name"), expected.isEmpty() ? first : expected);
        QVERIFY(reg.ValueExists(key));
    }

    // clang-format off
    void skinChangeKeepsWhatThePlayerTyped_data()
    {
        QTest::addColumn<int>("slot");
        QTest::newRow("first player") << 1;
        QTest::newRow("player whose button the skin captions") << 2;
    }
    // clang-format on
    void skinChangeKeepsWhatThePlayerTyped()
    {
        QFETCH(int, slot);
        writeSkin("Zielona", "[BtnUser2]\r\nCaption=Ala\r\n");
        start();
        w->FormUser.BtnUserChange(slot);
        w->FormUser.nameField()->setText("Zenek");
        w->FormUser.yearField()->setText("1999");

        w->FrmSet.skinList()->setCurrentIndex(w->FrmSet.skinList()->findText("Zielona"));
        w->FrmSet.SkinListChange();

        QCOMPARE(w->FormUser.nameField()->text(), QStringLiteral("Zenek"));
        QCOMPARE(w->FormUser.slotButton(slot)->property("Caption").toString(), QStringLiteral("Zenek"));
        QCOMPARE(w->FormUser.UserSlots[std::size_t(slot)].name, QStringLiteral("Zenek"));
        QCOMPARE(w->FormUser.UserSlots[std::size_t(slot)].year, QStringLiteral("1999"));
        closeGame();
        Registry reg;
        QVERIFY(reg.OpenKey(Registry::MainKey, false));
        QCOMPARE(reg.ReadString(QStringLiteral("User%1Name").arg(slot)), QStringLiteral("Zenek"));
        QCOMPARE(reg.ReadString(QStringLiteral("User%1Year").arg(slot)), QStringLiteral("1999"));
    }

    // clang-format off
    void outlinesFollowTheSkinsBackgrounds_data()
    {
        QTest::addColumn<QStringList>("skins"); // applied in this order to windows shown cut out
        QTest::addColumn<bool>("cornerShown");  // (0, 0)
        QTest::addColumn<bool>("stretchedCornerShown"); // (60, 60): inside the rounded skin's cut-out as shown
        QTest::newRow("no alpha") << QStringList{"Prosta"} << true << true;
        QTest::newRow("cut-out corner after no alpha") << QStringList{"Prosta", "Wycieta"} << false << false;
        QTest::newRow("no alpha after a cut-out corner") << QStringList{"Wycieta", "Prosta"} << true << true;
    }
    // clang-format on
    void outlinesFollowTheSkinsBackgrounds()
    {
        QFETCH(QStringList, skins);
        QFETCH(bool, cornerShown);
        QFETCH(bool, stretchedCornerShown);
        // Half the window's size, so a 40-pixel cut-out corner is shown 80 pixels wide.
        QImage cut(512, 384, QImage::Format_ARGB32);
        cut.fill(QColor(30, 90, 200));
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                cut.setPixelColor(x, y, Qt::transparent);
        QImage plain(512, 384, QImage::Format_RGB32);
        plain.fill(QColor(200, 90, 30));
        const QByteArray skinAll = "[ImageBgn]\r\nImage=tlo.png\r\n[ImageSBgn]\r\nImage=tlo.png\r\n"
                                   "[ImageUBgn]\r\nImage=tlo.png\r\n";
        for (const auto &[name, picture] :
             {std::pair{QString("Wycieta"), cut}, std::pair{QString("Prosta"), plain}}) {
            writeSkin(name, skinAll);
            QVERIFY(picture.save(programDir() + "Skins/" + name + "/tlo.png"));
        }
        start();
        w->FrmSet.skinList()->setCurrentIndex(w->FrmSet.skinList()->findText("Wycieta"));
        w->FrmSet.SkinListChange();
        w->Form1.show();
        w->FormUser.show();
        w->FrmSet.show();
        for (const QString &skin : skins) {
            w->FrmSet.skinList()->setCurrentIndex(w->FrmSet.skinList()->findText(skin));
            w->FrmSet.SkinListChange();
        }
        for (QWidget *window : QList<QWidget *>{&w->Form1, &w->FormUser, &w->FrmSet}) {
            const QRegion mask = window->mask();
            auto shown = [&mask](QPoint p) { return mask.isEmpty() || mask.contains(p); };
            QVERIFY2(shown(QPoint(0, 0)) == cornerShown, qPrintable(window->objectName()));
            QVERIFY2(shown(QPoint(60, 60)) == stretchedCornerShown, qPrintable(window->objectName()));
            QVERIFY(shown(QPoint(512, 384)));
        }
    }

    void boardBackgroundIsTheWindowBackgroundAsShown()
    {
        // Half the window's size, red on the left half and blue on the right: shown
        // stretched, the window is red up to x 511.
        QImage half(512, 384, QImage::Format_RGB32);
        half.fill(Qt::blue);
        for (int y = 0; y < 384; ++y)
            for (int x = 0; x < 256; ++x)
                half.setPixelColor(x, y, Qt::red);
        writeSkin("Mala", "[ImageBgn]\r\nImage=tlo.png\r\n");
        QVERIFY(half.save(programDir() + "Skins/Mala/tlo.png"));
        start();
        w->FrmSet.skinList()->setCurrentIndex(w->FrmSet.skinList()->findText("Mala"));
        w->FrmSet.SkinListChange();
        const QImage board = w->Form1.surface()->boardBackground();
        const int left = g().drawing().Board.Left;
        QCOMPARE(board.pixelColor(480 - left, 200 - g().drawing().Board.Top), QColor(Qt::red));
        QCOMPARE(board.pixelColor(800 - left, 600 - g().drawing().Board.Top), QColor(Qt::blue));
    }

    // clang-format off
    void dziennaAfterAnySkinLooksLikeAFreshStart_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::newRow("after Nocna") << QStringList{"Nocna"};
        QTest::newRow("after a made skin") << QStringList{"Zrobiona"};
        QTest::newRow("after a made skin and Nocna") << QStringList{"Zrobiona", "Nocna"};
        QTest::newRow("after Warsztat, its editor open") << QStringList{"Warsztat"};
    }
    // clang-format on
    void dziennaAfterAnySkinLooksLikeAFreshStart()
    {
        QFETCH(QStringList, before);
        copyShippedSkins({"Dzienna", "Nocna", "Warsztat"});
        // What a skin author may change in each window, none of which Dzienna mentions.
        QImage stripes(300, 200, QImage::Format_ARGB32);
        stripes.fill(Qt::transparent);
        for (int y = 0; y < 200; y += 4)
            for (int x = 20; x < 300; ++x)
                stripes.setPixelColor(x, y, Qt::darkMagenta);
        writeSkin("Zrobiona",
                  "Version=1\r\nAutor=Ktos\r\n[Board]\r\nLeft=20\r\nTop=20\r\nWidth=600\r\nHeight=400\r\n"
                  "[ImageBgn]\r\nImage=paski.png\r\n[BtnRestart]\r\nLeft=30\r\nTop=40\r\nWidth=90\r\n"
                  "Caption=Jeszcze raz\r\nTextPos=3\r\nFlat=1\r\nFontName=Times New Roman\r\nFontSize=20\r\n"
                  "FontBold=0\r\nFontColor=255\r\nGlyphUp=paski.png\r\n[BtnHide2]\r\nVisible=0\r\n"
                  "[Punkty]\r\nLeft=400\r\nFontSize=30\r\nFontColor=65280\r\n[LRuchVal]\r\nFontBold=0\r\n"
                  "[ImageUBgn]\r\nImage=paski.png\r\n[BtnUPlay]\r\nLeft=10\r\nTop=10\r\n[EUserName]\r\n"
                  "Color=255\r\nFontSize=22\r\nWidth=300\r\n[ImageSBgn]\r\nImage=paski.png\r\n[SkinList]\r\n"
                  "Left=600\r\nColor=65535\r\n[BtnSSound]\r\nTop=100\r\nBorder=0\r\nTransparent=0\r\n"
                  "[Messages]\r\n1=Hurra\r\n");
        QVERIFY(stripes.save(programDir() + "Skins/Zrobiona/paski.png"));

        start();
        auto choose = [this](const QString &skin) {
            w->FrmSet.skinList()->setCurrentIndex(w->FrmSet.skinList()->findText(skin));
            w->FrmSet.SkinListChange();
        };
        auto looks = [this] {
            for (int i = 1; i <= pomble::CellCount; ++i)
                GameFixture::position(g()).Cells[i].Kind = 0; // no drifting balls in the picture
            g().invalidateFrame();
            w->Form1.DXTimerTimer();
            QList<QImage> shots;
            for (QWidget *window : QList<QWidget *>{&w->Form1, &w->FormUser, &w->FrmSet})
                shots << window->grab().toImage();
            return shots;
        };
        choose("Dzienna");
        w->Form1.show();
        w->FormUser.show();
        w->FrmSet.show();
        const QList<QImage> fresh = looks();
        const std::string congratulation = w->Form1.Komunikat(1);

        for (const QString &skin : before) {
            choose(skin);
            if (auto *edit = w->Form1.findChild<TVqPngButton *>("BtnEdit"); edit->isVisibleTo(&w->Form1))
                QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        }
        QVERIFY(looks() != fresh); // the skins before do change the look
        choose("Dzienna");

        const QList<QImage> back = looks();
        for (int i = 0; i < 3; ++i)
            QVERIFY2(back[i] == fresh[i], qPrintable(QString("window %1").arg(i)));
        QCOMPARE(w->Form1.Komunikat(1), congratulation);
        QCOMPARE(g().drawing().Board.Left, 224);
        QCOMPARE(g().drawing().Board.Width, 778);
        QVERIFY(!g().ui().PanelEditVisible); // the board plays again
    }

    // The frame left of the score list is the background's own: nothing lying under the list
    // (a plate's rounded end, say) peeks out beside it.
    void scoreListFrameIsTheBackgrounds_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::newRow("built-in look") << QString();
        for (const char *shipped : {"Dzienna", "Nocna", "Warsztat"})
            QTest::newRow(shipped) << QString::fromLatin1(shipped);
    }
    void scoreListFrameIsTheBackgrounds()
    {
        QFETCH(QString, skin);
        if (!skin.isEmpty())
            copyShippedSkins({skin});
        start();
        if (!skin.isEmpty()) {
            w->FrmSet.skinList()->setCurrentIndex(w->FrmSet.skinList()->findText(skin));
            w->FrmSet.SkinListChange();
        }
        const QImage window = w->Form1.grab().toImage();
        const QImage background = w->Form1.findChild<QWidget *>("ImageBgn")->grab().toImage();
        const QRect list = w->Form1.findChild<QLabel *>("ImageScore")->geometry();
        QCOMPARE(list.left(), 13);
        for (int y = list.top(); y <= list.bottom(); ++y)
            for (int x = 4; x < list.left(); ++x)
                if (window.pixel(x, y) != background.pixel(x, y))
                    QFAIL(qPrintable(
                        QString("at %1, %2: %3 over the frame's %4")
                            .arg(x)
                            .arg(y)
                            .arg(window.pixelColor(x, y).name(), background.pixelColor(x, y).name())));
    }

    // With the shipped "Warsztat" a player reaches the editor and the saved game with the
    // mouse alone: a bomb, an X mark and a line go on the board, the game is saved, changed,
    // loaded back, and the next moves score as those cells say.
    void workshopSkinOpensTheEditorToThePlayer()
    {
        copyShippedSkins({"Dzienna", "Nocna", "Warsztat"});
        QDir().mkpath(dataDir() + "Users");
        start();
        QComboBox *skins = w->FrmSet.skinList();
        QCOMPARE(skins->itemText(0), QStringLiteral("Dzienna")); // still the first, and a new player's
        skins->setCurrentIndex(skins->findText("Warsztat"));
        w->FrmSet.SkinListChange();
        w->Form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w->Form1));
        QVERIFY(reported.isEmpty());

        TForm1 &form = w->Form1;
        const auto shown = [&form](const char *name) {
            QWidget *c = form.findChild<QWidget *>(QString::fromLatin1(name));
            return c && c->isVisibleTo(&form);
        };
        for (const char *name : {"BtnEdit", "BtnLoad", "BtnSave", "LRow7", "LRow11"})
            QVERIFY2(shown(name), name);
        QVERIFY(!shown("PanelEdit"));
        QVERIFY(!shown("BtnHide2"));
        // A new game keeps the line tabs; the other coordinates stay hidden.
        form.BtnRestartClick();
        QVERIFY(shown("LRow9"));
        QVERIFY(!shown("LRow12") && !shown("LKol1"));

        const auto press = [&form](const char *name) {
            QWidget *c = form.findChild<QWidget *>(QString::fromLatin1(name));
            QVERIFY2(c && c->isVisible(), name);
            QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
        };
        const int cell = g().drawing().CellSize;
        QCOMPARE(cell, 42);
        const auto at = [cell](int c, int r) {
            return QPoint(8 + (c - 1) * cell + cell / 2, 8 + (r - 1) * cell + cell / 2);
        };
        // Frames until the board rests with `done` true: a move starts vanishing 10 ms after
        // the release, so a board at rest right after it says nothing yet.
        const auto settle = [this](const std::function<bool()> &done) {
            for (int i = 0; i < 400 && (!done() || g().drawing().AnimPhase > 0 || g().collapseRunning());
                 ++i) {
                QTest::qWait(5);
                w->Form1.DXTimerTimer();
            }
            QVERIFY(done());
            QCOMPARE(g().drawing().AnimPhase, 0);
        };
        for (int i = 1; i <= pomble::CellCount; ++i)
            GameFixture::position(g()).Cells[i].Kind = 0;
        GameFixture::cell(g(), 1, 12).Kind = 1;
        GameFixture::cell(g(), 2, 12).Kind = 1;
        GameFixture::cell(g(), 3, 12).Kind = 3;
        GameFixture::cell(g(), 4, 12).Kind = 3;
        GameFixture::cell(g(), 5, 12).Kind = 2;

        press("BtnEdit");
        QVERIFY(shown("PanelEdit"));
        press("B8");
        QTest::mouseClick(form.surface(), Qt::LeftButton, {}, at(2, 11));
        press("B9");
        QTest::mouseClick(form.surface(), Qt::LeftButton, {}, at(3, 12));
        press("BtnEdit");
        QVERIFY(!shown("PanelEdit"));
        QCOMPARE(g().cell(2, 11).Kind, 8);
        QCOMPARE(g().cell(3, 12).Kind, 3 + 16);
        QCOMPARE(g().score(), 0); // editing is no move

        press("LRow9"); // a line across row 13 - 9
        settle([] { return true; });
        for (int c = 1; c <= g().position().ColumnCount; ++c)
            QCOMPARE(g().cell(c, 4).Kind, 10);
        QCOMPARE(g().cell(2, 11).Kind, 8);

        press("BtnSave");
        QVERIFY(reported.isEmpty());
        QVERIFY(QFile::exists(dataDir() + "Users/Save1.cls"));
        const QList<int> saved = boardKinds();
        GameFixture::cell(g(), 3, 12).Kind = 0;
        GameFixture::cell(g(), 2, 11).Kind = 0;
        press("BtnLoad");
        QCOMPARE(boardKinds(), saved);

        // Playing on: the marked pair scores double, the bomb takes the block around it.
        QTest::mouseClick(form.surface(), Qt::LeftButton, {}, at(4, 12));
        settle([this] { return g().cell(3, 12).Kind != 3 + 16; });
        QCOMPARE(g().score(), 2 * 2 * 2);
        const int before = g().score();
        QCOMPARE(g().cell(2, 11).Kind, 8);
        QTest::mouseClick(form.surface(), Qt::LeftButton, {}, at(2, 11));
        settle([this] { return g().cell(2, 11).Kind != 8; });
        QCOMPARE(g().score(), before + 30);
        for (int c = 1; c <= 3; ++c)
            QCOMPARE(g().cell(c, 12).Kind, 0);
        QVERIFY(reported.isEmpty());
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
        const QByteArray before = [&] {
            QFile f(dataDir() + "Users/1.jpg");
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 w->FormUser.setPhotoFromFile(pictures.filePath("disguised.jpg")));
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
        QCOMPARE(w->FrmSet.ballsList()->itemText(1), QStringLiteral("Moje"));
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
        QVERIFY(!g().ui().PanelEditVisible);
        g().setEditorShown(true);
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
        QCOMPARE(g().position().UndoTop, 0); // editing records no move
    }
};

} // namespace pomble

QTEST_MAIN(pomble::GameWindowsTest)
#include "tst_gamewindows.moc"

// The contract between the two programs: a skin the creator saves is one the game lists and
// applies, with the creator's changes arriving on the game's windows.

#include "ErrorReportingApplication.h"
#include "GameFixture.h"
#include "ReplicaComponents.h"
#include "SkinComponent.h"
#include "SkinKind.h"
#include "StartUp.h"
#include "TFormEdytor.h"
#include "TVqPngButton.h"
#include "UserDialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace pomble {

namespace {

const QString ShippedSkins = QStringLiteral(SHIPPED_SKINS "/");

// A program folder and a user of its own: its skins, its registry, its data folder.
struct Machine {
    QTemporaryDir home;
    QString program() const { return home.path() + "/program/"; }
    QString skins() const { return program() + "Skins/"; }
    void enter() const
    {
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
        QDir().mkpath(home.path() + "/data/Pomble");
        QDir().mkpath(skins());
    }
    bool writeSkin(const QString &name, const QByteArray &text) const
    {
        QDir().mkpath(skins() + name);
        QFile file(skins() + name + "/skin.all");
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }
};

bool copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QString &file : source.entryList(QDir::Files))
        if (!QFile::copy(source.filePath(file), to + "/" + file))
            return false;
    return !source.entryList(QDir::Files).isEmpty();
}

QImage picture(QWidget &window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The three windows of a game whose only skin is the folder skinFolder, listed as skinName,
// once that skin is applied: the board dealt the same way every time, so only the skin can
// make two of them differ.
QList<QImage> windowsWithSkin(const QString &skinFolder, const QString &skinName)
{
    Machine machine;
    machine.enter();
    if (!copyFolder(skinFolder, machine.skins() + skinName))
        return {};
    GameWindows game(machine.program());
    game.FrmSet.FormCreate();
    game.FormUser.FormCreate();
    game.Form1.ZmienGrafTimer();
    game.FrmSet.skinList()->setCurrentIndex(game.FrmSet.skinList()->findText(skinName));
    game.FrmSet.SkinListChange();
    pomble::Game &g = game.Form1.game();
    for (int i = 1; i <= pomble::CellCount; ++i)
        GameFixture::position(g).Cells[i].Kind = 1 + i % 5;
    GameFixture::ui(g).Kom = {};
    g.CzyJestRuch();
    g.invalidateFrame();
    game.Form1.DXTimerTimer();
    game.FrmSet.show(); // it reads its own background when first shown
    // A saved skin's preview is drawn anew from the creator's page; the rest is compared.
    if (QWidget *preview = game.FrmSet.findChild<QWidget *>(QStringLiteral("SkinScreenShot")))
        preview->hide();
    return {picture(game.Form1), picture(game.FormUser), picture(game.FrmSet)};
}

} // namespace

class CreatorToGameTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        UserDialogs::setAskHandler(
            [](const QString &, const QString &, UserDialogs::Buttons) { return true; });
        ErrorReportingApplication::setReporter([](const QString &text) { QFAIL(qPrintable(text)); });
    }
    void cleanup() { UserDialogs::setAskHandler({}); }

    // The creator saves into the player's own folder; the running game offers the skin when
    // its settings open next and applies it.
    void savedSkinAppliesInTheGame()
    {
        Machine machine;
        machine.enter();
        const QString program = machine.program();
        const QString user = machine.home.path() + "/data/Pomble/";
        GameWindows game(program, user);
        game.FrmSet.FormCreate();
        game.FormUser.FormCreate();
        QCOMPARE(game.FrmSet.skinList()->findText("Nowa"), -1);
        {
            TFormEdytor creator(program, user);
            creator.FormCreate();
            auto *restart = creator.findChild<TVqPngButton *>("BtnRestart");
            QVERIFY(restart);
            restart->move(480, 610);
            restart->setProperty("Caption", QStringLiteral("Zagraj\r\nznowu"));
            creator.EDEditAutor->setText(QStringLiteral("Ala"));
            creator.EDSkinSelect->setText(QStringLiteral("Nowa"));
            creator.ButtonSaveClick();
        }
        QVERIFY(QFile::exists(user + "Skins/Nowa/skin.all"));
        QVERIFY(!QFile::exists(program + "Skins/Nowa"));

        game.FrmSet.show();
        const int index = game.FrmSet.skinList()->findText("Nowa");
        QVERIFY(index >= 0);
        game.FrmSet.skinList()->setCurrentIndex(index);
        game.FrmSet.SkinListChange();
        auto *restart = game.Form1.findChild<TVqPngButton *>("BtnRestart");
        QCOMPARE(restart->pos(), QPoint(480, 610));
        QCOMPARE(restart->property("Caption").toString(), QStringLiteral("Zagraj\r\nznowu"));
        // The board keeps 18 x 12 whole cells after the creator's "[Board]".
        QCOMPARE(game.Form1.game().drawing().CellSize * 18 + 4, game.Form1.game().drawing().Board.Width);
    }

    // What belongs to the player stays on the game's windows after a skin from the creator,
    // which writes its own caption for the list button and its own picture for the photo.
    void playersOwnDataSurvivesASkin()
    {
        Machine machine;
        machine.enter();
        {
            TFormEdytor creator(machine.program());
            creator.EDSkinSelect->setText(QStringLiteral("Nowa"));
            creator.ButtonSaveClick();
        }
        QImage photo(81, 81, QImage::Format_RGB32);
        photo.fill(QColor(200, 30, 40));
        QDir().mkpath(machine.home.path() + "/data/Pomble/Users");
        QVERIFY(photo.save(machine.home.path() + "/data/Pomble/Users/1.jpg", "JPEG", 100));

        GameWindows game(machine.program());
        game.FrmSet.FormCreate();
        game.FormUser.FormCreate();
        game.FormUser.nameField()->setText(QStringLiteral("Ania"));
        game.FormUser.BtnUPlayClick();
        game.FrmSet.skinList()->setCurrentIndex(game.FrmSet.skinList()->findText("Nowa"));
        game.FrmSet.SkinListChange();
        QCOMPARE(game.Form1.findChild<TVqPngButton *>("BtnListOne")->property("Caption").toString(),
                 QStringLiteral("Ania"));
        const QLabel *frame = game.FormUser.findChild<QLabel *>("UserPhoto");
        QVERIFY(frame);
        const QColor shown = frame->pixmap().toImage().pixelColor(40, 40);
        QVERIFY2(qAbs(shown.red() - 200) < 8 && shown.green() < 40, qPrintable(shown.name()));
    }

    // The creator's pages are the game's windows as designed: every component a page holds
    // stands where the window has it, with its caption, hint, font and style, but for the
    // board tile, which the preview keeps one designed cell large.
    void replicaPagesAreTheGamesWindowsAsDesigned()
    {
        Machine machine;
        machine.enter();
        GameWindows game(machine.program());
        TFormEdytor creator(machine.program());
        const auto look = [](const QWidget *w) {
            const auto *label = qobject_cast<const QLabel *>(w);
            return QStringList{w->font().toString(), pomble::skin::SkinHint(w),
                               label ? label->text() : w->property("Caption").toString(),
                               w->property("ButtonStyle").toString()};
        };
        const std::pair<QWidget *, QWidget *> pairs[] = {{creator.Page.PanelMain, &game.Form1},
                                                         {creator.Page.PanelUser, &game.FormUser},
                                                         {creator.Page.PanelSetting, &game.FrmSet}};
        int compared = 0;
        for (const auto &[page, window] : pairs) {
            for (const QWidget *copy : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (pomble::skin::SkinKindOf(copy) == pomble::skin::TSkinKind::None ||
                    copy->objectName() == "Board")
                    continue;
                const QWidget *original = window->findChild<QWidget *>(copy->objectName());
                QVERIFY2(original, qPrintable(copy->objectName()));
                const bool tile = copy->objectName() == "ImageQuad";
                QCOMPARE(copy->pos(), original->pos());
                if (!tile)
                    QCOMPARE(copy->size(), original->size());
                QCOMPARE(look(copy), look(original));
                ++compared;
            }
        }
        QVERIFY(compared > 40);
    }

    // The two programs read a section through the same keys, so a component both have ends up
    // alike; and a fault of the file reads the same, in the game's words, in both.
    // clang-format off
    void bothProgramsReadASectionAlike_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QString>("component");
        QTest::newRow("button bounds") << QByteArray("[btnrestart]\r\nLeft=400\r\nTop=600\r\nWidth=150\r\n")
                                       << "BtnRestart";
        QTest::newRow("button caption, position, flat")
            << QByteArray("[BtnSetting]\r\nCaption=Raz\r\nDwa\r\nTextPos=1\r\nFlat=1\r\nBorder=1\r\n") << "BtnSetting";
        QTest::newRow("button hidden") << QByteArray("[BtnUser3]\r\nVisible=0\r\n") << "BtnUser3";
        QTest::newRow("styled label bold italic") << QByteArray("[Punkty]\r\nFontBold=1\r\nFontItalic=1\r\n")
                                                  << "Punkty";
        QTest::newRow("styled label colour and angle")
            << QByteArray("[LRuchVal]\r\nFontColor=255\r\nFontOrientation=900\r\n") << "LRuchVal";
        QTest::newRow("edit colour") << QByteArray("[EUserName]\r\nColor=65280\r\nFontSize=15\r\n") << "EUserName";
        QTest::newRow("edit see-through") << QByteArray("[EUserYear]\r\nColor=536870911\r\n") << "EUserYear";
        QTest::newRow("list font in pixels") << QByteArray("[SkinList]\r\nFontName=Arial\r\nFontPixelSize=17\r\n")
                                             << "SkinList";
        QTest::newRow("size beyond the limit") << QByteArray("[BtnNext]\r\nWidth=5000\r\nLeft=3\r\n") << "BtnNext";
    }
    // clang-format on

    void bothProgramsReadASectionAlike()
    {
        QFETCH(QByteArray, section);
        QFETCH(QString, component);
        Machine machine;
        machine.enter();
        QVERIFY(machine.writeSkin("Jedna", {})); // empty while the game starts with it

        const auto facts = [](const QWidget *w) {
            const QPalette pal = w->palette();
            return QStringList{QString::number(w->x()),
                               QString::number(w->y()),
                               QString::number(w->width()),
                               QString::number(w->isHidden()),
                               w->font().toString(),
                               pal.color(QPalette::Active, QPalette::WindowText).name(QColor::HexArgb),
                               pal.color(QPalette::Active, QPalette::Base).name(QColor::HexArgb),
                               w->property("Caption").toString(),
                               w->property("TextPosition").toString(),
                               w->property("ButtonStyle").toString(),
                               w->property("Border").toString(),
                               w->property("fontOrientation").toString()};
        };
        // The look both start from differs; what the section sets must not.
        const auto changed = [](const QStringList &before, const QStringList &after) {
            QStringList list;
            for (qsizetype i = 0; i < after.size(); ++i)
                list << (after[i] == before[i] ? QStringLiteral("-") : after[i]);
            return list;
        };

        GameWindows game(machine.program());
        game.FrmSet.FormCreate();
        game.FormUser.FormCreate();
        QWidget *inGame = nullptr;
        for (QWidget *window : QList<QWidget *>{&game.Form1, &game.FormUser, &game.FrmSet})
            if (!inGame)
                inGame = window->findChild<QWidget *>(component);
        QVERIFY(inGame);
        const QStringList gameBefore = facts(inGame);
        QVERIFY(machine.writeSkin("Jedna", section));
        game.FrmSet.skinList()->setCurrentIndex(game.FrmSet.skinList()->findText("Jedna"));
        game.FrmSet.SkinListChange();

        TFormEdytor creator(machine.program());
        creator.FormCreate();
        QWidget *inCreator = creator.findChild<QWidget *>(component);
        QVERIFY(inCreator);
        const QStringList creatorBefore = facts(inCreator);
        creator.ListSkinClick(creator.ListSkin->findItems("Jedna", Qt::MatchExactly).value(0));

        QCOMPARE(changed(creatorBefore, facts(inCreator)), changed(gameBefore, facts(inGame)));
    }

    void bothProgramsTellAFaultAlike()
    {
        Machine machine;
        machine.enter();
        QVERIFY(machine.writeSkin("Zla", {})); // empty while the game starts with it
        QString inGame;
        QString inCreator;
        {
            GameWindows game(machine.program());
            game.FrmSet.FormCreate();
            game.FormUser.FormCreate();
            QVERIFY(machine.writeSkin("Zla", "[BtnBack]\r\nLeft=7\r\nTop=abc\r\n"));
            game.FrmSet.skinList()->setCurrentIndex(game.FrmSet.skinList()->findText("Zla"));
            inGame = game.FrmSet.SkinListChange().value_or(QString());
        }
        TFormEdytor creator(machine.program());
        creator.FormCreate();
        try {
            creator.ListSkinClick(creator.ListSkin->findItems("Zla", Qt::MatchExactly).value(0));
        } catch (const std::exception &e) {
            inCreator = QString::fromUtf8(e.what());
        }
        QVERIFY2(inGame.contains(QStringLiteral("nie jest liczbą całkowitą")), qPrintable(inGame));
        QCOMPARE(inCreator, inGame);
    }

    // The creator's board preview shows the board the game draws for the same "[Board]", and
    // the skin it saves gives that board again.
    // clang-format off
    void boardPreviewIsTheGamesBoard_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::newRow("designed") << QRect(225, 105, 787, 532);
        QTest::newRow("whole cells for the old preview") << QRect(225, 105, 790, 532);
        QTest::newRow("small") << QRect(300, 200, 500, 400);
        QTest::newRow("cells of 42") << QRect(225, 105, 772, 520);
    }
    // clang-format on

    void boardPreviewIsTheGamesBoard()
    {
        QFETCH(QRect, rect);
        Machine machine;
        machine.enter();
        QDir().mkpath(machine.skins() + "Plansza");
        QFile file(machine.skins() + "Plansza/skin.all");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[Board]\r\nLeft=%1\r\nTop=%2\r\nWidth=%3\r\nHeight=%4\r\n")
                       .arg(rect.x())
                       .arg(rect.y())
                       .arg(rect.width())
                       .arg(rect.height())
                       .toLatin1());
        file.close();

        QRect preview;
        {
            TFormEdytor creator(machine.program());
            creator.FormCreate();
            creator.ListSkinClick(creator.ListSkin->findItems("Plansza", Qt::MatchExactly).value(0));
            preview = creator.Page.ImageBoard->geometry();
            creator.EDSkinSelect->setText(QStringLiteral("Zapisana"));
            creator.ButtonSaveClick();
        }
        for (const char *skin : {"Plansza", "Zapisana"}) {
            GameWindows game(machine.program());
            game.FrmSet.FormCreate();
            game.FormUser.FormCreate();
            game.FrmSet.skinList()->setCurrentIndex(game.FrmSet.skinList()->findText(skin));
            game.FrmSet.SkinListChange();
            const pomble::Game &g = game.Form1.game();
            QCOMPARE(QRect(g.drawing().Board.Left, g.drawing().Board.Top, g.drawing().Board.Width,
                           g.drawing().Board.Height),
                     preview);
            QCOMPARE(g.drawing().CellSize * 18 + 4, preview.width());
        }
    }

    // Loading a skin into the creator and saving it unchanged gives a skin the game shows
    // exactly as the original, in all three windows.
    // clang-format off
    void roundTripKeepsTheLook_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QByteArray>("handMade"); // a skin.all of its own instead of a shipped skin
        QTest::newRow("Dzienna") << "Dzienna" << QByteArray();
        QTest::newRow("Nocna") << "Nocna" << QByteArray();
        QTest::newRow("Warsztat") << "Warsztat" << QByteArray(); // its editor is the game's alone
        // Says almost nothing, so the creator's own look shows in what it writes.
        QTest::newRow("hand-made") << "Mala" << QByteArray("[LRuchVal]\r\nFontColor=255\r\n");
        QTest::newRow("hand-made, several kinds")
            << "Rozne"
            << QByteArray("[BtnRestart]\r\nLeft=500\r\nCaption=Nowa gra\r\nTextPos=1\r\n[EUserName]\r\nColor=65280\r\n"
                          "[SkinList]\r\nFontBold=1\r\nFontSize=11\r\n[Punkty]\r\nFontItalic=1\r\n[Board]\r\nLeft=240\r\n"
                          "Width=700\r\n[BtnUser3]\r\nVisible=0\r\n");
    }
    // clang-format on

    void roundTripKeepsTheLook()
    {
        QFETCH(QString, skin);
        QFETCH(QByteArray, handMade);
        QTemporaryDir made;
        QString source = ShippedSkins + skin;
        if (!handMade.isEmpty()) {
            source = made.path();
            QFile file(source + "/skin.all");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(handMade);
        }
        const QList<QImage> original = windowsWithSkin(source, skin);
        QCOMPARE(original.size(), 3);

        Machine author;
        author.enter();
        QVERIFY(copyFolder(source, author.skins() + skin));
        {
            TFormEdytor creator(author.program());
            creator.FormCreate();
            const QList<QListWidgetItem *> items = creator.ListSkin->findItems(skin, Qt::MatchExactly);
            QCOMPARE(items.size(), 1);
            creator.ListSkinClick(items.first());
            creator.EDSkinSelect->setText(QStringLiteral("Kopia"));
            creator.ButtonSaveClick();
        }
        const QList<QImage> copy = windowsWithSkin(author.skins() + "Kopia", skin);
        QCOMPARE(copy.size(), 3);

        const char *windows[] = {"main", "player", "settings"};
        QStringList differing;
        for (int w = 0; w < 3; ++w) {
            if (copy[w] == original[w])
                continue;
            const QString stem = QDir::tempPath() + QStringLiteral("/roundtrip-%1-%2").arg(skin, windows[w]);
            original[w].save(stem + "-original.png");
            copy[w].save(stem + "-copy.png");
            differing << stem;
        }
        QVERIFY2(differing.isEmpty(), qPrintable("differs: " + differing.join(", ")));
    }
};

} // namespace pomble

QTEST_MAIN(pomble::CreatorToGameTest)
#include "tst_creator_to_game.moc"

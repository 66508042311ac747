// The game's windows speak the system's language: Polish texts, as they always were, on a
// Polish system, English ones elsewhere. Run with LC_ALL=en_US.UTF-8 and with
// LC_ALL=pl_PL.UTF-8 (see CMakeLists.txt).

#include "../common/VisibleTexts.h"
#include "../players/TestHome.h"
#include "ErrorReportingApplication.h"
#include "GameMessageBox.h"
#include "Komunikaty.h"
#include "PictureLabel.h"
#include "ProgramTranslation.h"
#include "SavedGameProblemText.h"
#include "StartUp.h"
#include "TVqPngButton.h"
#include "UserDialogs.h"

#include <QDir>
#include <QtTest>

namespace pomble {

namespace {

// Data shown in the windows, not texts of the game: player names and years, country
// names, skin names.
const QStringList PlayerData{
    QStringLiteral("BtnUser1"), QStringLiteral("BtnUser2"),  QStringLiteral("BtnUser3"),
    QStringLiteral("BtnUser4"), QStringLiteral("EUserName"), QStringLiteral("EUserYear"),
    QStringLiteral("ECountry"), QStringLiteral("SkinList"),  QStringLiteral("BtnListOne")};

QString caption(QWidget &window, const char *name, const char *property)
{
    auto *w = window.findChild<QWidget *>(QLatin1String(name));
    return w ? w->property(property).toString() : QStringLiteral("(no %1)").arg(QLatin1String(name));
}

// Whether each window shows its built-in background in the system's language.
bool backgroundsInLanguage(const QList<QWidget *> &windows, bool polish)
{
    const struct {
        const char *name, *picture;
    } backgrounds[] = {{"ImageBgn", ":/skin/main/ImageBgn"},
                       {"ImageUBgn", ":/skin/user/ImageUBgn"},
                       {"ImageSBgn", ":/skin/set/ImageSBgn"}};
    for (const auto &b : backgrounds) {
        PictureLabel *shown = nullptr;
        for (QWidget *window : windows)
            if (!shown)
                shown = window->findChild<PictureLabel *>(QLatin1String(b.name));
        const QImage expected(QLatin1String(b.picture) + (polish ? "" : "En") + ".png");
        if (!shown || expected.isNull() ||
            shown->picture().toImage().convertToFormat(QImage::Format_ARGB32) !=
                expected.convertToFormat(QImage::Format_ARGB32)) {
            qWarning("%s does not show %s", b.name, qPrintable(expected.text()));
            return false;
        }
    }
    return true;
}

void copyShippedSkin(const QString &name, const QString &to)
{
    const QString from = QStringLiteral(SHIPPED_SKINS "/") + name;
    QDir().mkpath(to);
    for (const QString &file : QDir(from).entryList(QDir::Files))
        QVERIFY(QFile::copy(from + "/" + file, to + "/" + file));
}

} // namespace

class WindowLanguageTest : public QObject {
    Q_OBJECT

    TestHome home;
    std::unique_ptr<GameWindows> w;
    bool polish = false;
    QList<QPair<QString, QString>> asked;

    QList<QWidget *> windows() { return {&w->Form1, &w->FormUser, &w->FrmSet, &w->FormInfo}; }

private slots:
    void initTestCase()
    {
        QDir().mkpath(home.path() + "/data/Pomble");
        QDir().mkpath(home.path() + "/program");
        polish = QLocale::system().name().startsWith(QLatin1String("pl"));
        QCOMPARE(pomble::SystemSpeaksPolish(), polish);
        pomble::InstallProgramTranslation(*QCoreApplication::instance());
        ErrorReportingApplication::setReporter([](const QString &text) { QFAIL(qPrintable(text)); });
        UserDialogs::setAskHandler([this](const QString &c, const QString &text, UserDialogs::Buttons) {
            asked.append({c, text});
            return false;
        });
    }
    void init()
    {
        w = std::make_unique<GameWindows>(home.path() + "/program/");
        w->FrmSet.FormCreate();
        w->FormUser.FormCreate();
        for (QWidget *window : windows())
            window->show();
        asked.clear();
    }
    void cleanup() { w.reset(); }

    void noPolishTextLeftOnAnEnglishSystem()
    {
        if (polish)
            QSKIP("the system speaks Polish");
        QStringList found;
        for (QWidget *window : windows())
            found << polishTexts(visibleTexts(window, PlayerData));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        // A text of each window read back, so an empty scan cannot pass.
        QCOMPARE(caption(w->Form1, "BtnUserChange", "Caption"), QStringLiteral("Change Player"));
        QCOMPARE(caption(w->FrmSet, "BtnSSound", "Caption"), QStringLiteral("Sound"));
        QCOMPARE(w->FormUser.windowTitle(), QStringLiteral("Choose Player"));
    }

    // The backgrounds carry painted words too: the built-in ones come in the system's language.
    void backgroundsFollowTheLanguage() { QVERIFY(backgroundsInLanguage(windows(), polish)); }

    // Texts as the Polish game has always shown them, from every window and kind of text.
    // clang-format off
    void polishTextsAreUnchanged_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("text");
        QTest::newRow("main caption") << 0 << "BtnUserChange" << "Caption" << "Zmień Gracza";
        QTest::newRow("main hint") << 0 << "BtnRestart" << "Hint" << "Gram od nowa !";
        QTest::newRow("main label") << 0 << "Label2" << "text" << "Wierszy:";
        QTest::newRow("online label") << 0 << "LOnline" << "text" << "Liczba osób Online: 1";
        QTest::newRow("score tooltip") << 0 << "ImageScore" << "toolTip" << "Kliknij aby zobaczyć miedzynarodową listę wyników";
        QTest::newRow("player window") << 1 << "BtnUPlay" << "Hint" << "Włączaj! już chce grać!";
        QTest::newRow("guest") << 1 << "BtnUser5" << "Caption" << "Gość";
        QTest::newRow("settings") << 2 << "BtnSendScore" << "Caption" << "Wyślij moje wyniki na Top Liste Internetową!";
        QTest::newRow("settings title") << 2 << "FrmSet" << "windowTitle" << "Ustawienia";
    }
    // clang-format on
    void polishTextsAreUnchanged()
    {
        QFETCH(int, window);
        QFETCH(QString, name);
        QFETCH(QString, property);
        QFETCH(QString, text);
        if (!polish)
            QSKIP("the system does not speak Polish");
        QWidget *top = windows()[window];
        QWidget *widget = top->objectName() == name ? top : top->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->property(property.toLatin1().constData()).toString(), text);
    }

    // The default messages follow the language; a skin's own replace them in every language.
    void messagesFollowTheLanguageUnlessTheSkinHasItsOwn()
    {
        QCOMPARE(QString::fromStdString(w->Form1.Komunikat(1)),
                 polish ? QStringLiteral("Gratulacje!") : QStringLiteral("Congratulations!"));
        auto *clearAll = w->FrmSet.findChild<TVqPngButton *>(QStringLiteral("BtnSClearScoreALL"));
        emit clearAll->OnClick();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].second, Komunikaty().text(14));
        QCOMPARE(looksPolish(asked[0].second), polish);

        QDir().mkpath(home.path() + "/program/Skins/Pytanie");
        QFile f(home.path() + "/program/Skins/Pytanie/skin.all");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Version=1\r\nAutor=Test\r\n[Messages]\r\n14=Na pewno?\r\n");
        f.close();
        w->FrmSet.FormCreate();
        w->FrmSet.skinList()->setCurrentIndex(w->FrmSet.skinList()->findText("Pytanie"));
        w->FrmSet.SkinListChange();
        emit clearAll->OnClick();
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[1].second, QStringLiteral("Na pewno?"));
        QCOMPARE(QString::fromStdString(w->Form1.Komunikat(1)), Komunikaty().text(1));
    }

    // The shipped built-in look leaves the messages to the language, where a new player starts.
    void shippedDayLookKeepsTheBuiltInMessages()
    {
        const QString to = home.path() + "/program/Skins/Dzienna";
        copyShippedSkin(QStringLiteral("Dzienna"), to);
        w->FrmSet.FormCreate();
        w->FrmSet.skinList()->setCurrentIndex(w->FrmSet.skinList()->findText("Dzienna"));
        w->FrmSet.SkinListChange();
        QCOMPARE(QString::fromStdString(w->Form1.Komunikat(1)),
                 polish ? QStringLiteral("Gratulacje!") : QStringLiteral("Congratulations!"));
        QVERIFY(backgroundsInLanguage(windows(), polish));
        QDir(to).removeRecursively();
    }

    // "Nocna", chosen as a player would: every window, the texts built on the spot and the
    // questions asked speak the system's language, and each painted picture is the skin's own
    // in that language ("<name>.en.png" in English, "<name>.en@2x.png" at 200 %).
    void nightSkinSpeaksTheLanguage()
    {
        const QString to = home.path() + "/program/Skins/Nocna";
        copyShippedSkin(QStringLiteral("Nocna"), to);
        w->FrmSet.FormCreate();
        w->FrmSet.skinList()->setCurrentIndex(w->FrmSet.skinList()->findText("Nocna"));
        w->FrmSet.SkinListChange();
        for (QWidget *window : windows())
            window->show();

        const char *const pictures[][2] = {{"ImageBgn", "ImageBgn"},
                                           {"ImageUBgn", "ImageUBgn"},
                                           {"ImageSBgn", "ImageSBgn"},
                                           {"SkinScreenShot", "SkinScreenShot"}};
        for (const auto &picture : pictures) {
            PictureLabel *shown = nullptr;
            for (QWidget *window : windows())
                if (!shown)
                    shown = window->findChild<PictureLabel *>(QLatin1String(picture[0]));
            QVERIFY2(shown, picture[0]);
            QString file = to + "/" + picture[1] + (polish ? ".png" : ".en.png");
            // At 200 % (run so by CMakeLists.txt) the finer picture of the same language.
            if (const QString finer = QString(file).replace(".png", "@2x.png");
                shown->devicePixelRatioF() > 1.0 && QFile::exists(finer))
                file = finer;
            const QImage expected(file);
            QVERIFY2(!expected.isNull(), qPrintable(file));
            QVERIFY2(shown->picture().toImage().convertToFormat(QImage::Format_ARGB32) ==
                         expected.convertToFormat(QImage::Format_ARGB32),
                     qPrintable(QStringLiteral("%1 does not show %2").arg(picture[0], file)));
        }

        // The "Online" view while it waits for a server that is not there.
        w->Form1.BtnListClick(1);
        auto *online = w->Form1.findChild<QLabel *>(QStringLiteral("LOnline"));
        QVERIFY(online);
        QCOMPARE(online->text(),
                 polish ? QStringLiteral("Pobieranie listy...") : QStringLiteral("Fetching the list..."));
        // A question asked from the settings window.
        emit w->FrmSet.findChild<TVqPngButton *>(QStringLiteral("BtnSClearScoreALL"))->OnClick();
        QCOMPARE(asked.size(), 1);

        QStringList found;
        for (QWidget *window : windows())
            found << polishTexts(visibleTexts(window, PlayerData));
        QList<VisibleText> built{{"LOnline", online->text()},
                                 {"question", asked[0].first + " " + asked[0].second}};
        // Every reason a saved game is refused for, as the player reads it.
        for (int code = 1; code <= int(SavedGameProblemCode::MissingPositions); ++code) {
            const SavedGameProblem problem{SavedGameProblemCode(code), {2, 5, 12}};
            built.append({QStringLiteral("damaged saved game %1").arg(code), DamagedSavedGameText(problem)});
            built.append({QStringLiteral("unsavable game %1").arg(code), UnsavableGameText(problem)});
        }
        found << polishTexts(built);
        if (polish)
            QCOMPARE(found.isEmpty(), false);
        else
            QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        QDir(to).removeRecursively();
    }

    // The game's own message box: the question and its buttons in the language of the windows.
    void messageBoxSpeaksTheLanguage()
    {
        using A = GameMessageBox::Answer;
        GameMessageBox box(&w->Form1, Komunikaty().text(12), Komunikaty().text(14), {A::Yes, A::No}, A::No);
        box.show();
        const QList<VisibleText> texts = visibleTexts(&box);
        QStringList captions;
        for (const VisibleText &t : texts)
            if (t.where.endsWith(QLatin1String(".Caption")))
                captions << t.text;
        const QStringList expected = polish ? QStringList{"Tak", "Nie"} : QStringList{"Yes", "No"};
        QCOMPARE(captions, expected);
        QCOMPARE(polishTexts(texts).isEmpty(), !polish);
    }
};

} // namespace pomble

QTEST_MAIN(pomble::WindowLanguageTest)
#include "tst_windowlanguage.moc"

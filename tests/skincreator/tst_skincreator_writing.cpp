#include "ReplicaComponents.h"
#include "SkinFileText.h"
#include "SkinFixture.h"
#include "SkinValues.h"
#include "SkinWriter.h"
#include "SplitSkinLine.h"
#include "TFormEdytor.h"
#include "TVqPngButton.h"
#include "UserDialogs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>

namespace pomble {

class WritingTest : public QObject {
    Q_OBJECT

    static TVqPngButton *button(TFormEdytor &w, const char *name)
    {
        return w.findChild<TVqPngButton *>(QString::fromLatin1(name));
    }
    static QByteArray bytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        UserDialogs::setAskHandler(
            [](const QString &, const QString &, UserDialogs::Buttons) { return true; });
    }
    void cleanup() { UserDialogs::setAskHandler({}); }

    void exactBytesOfATinyPage()
    {
        QWidget page;
        auto *b = new TVqPngButton(&page);
        b->setObjectName(QStringLiteral("BtnX"));
        b->setGeometry(1, 2, 30, 40);
        b->setCaption(QStringLiteral("Zmień\r\nto"));
        b->setBorder(false);
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(10);
        f.setBold(true);
        b->setFont(f);
        b->setFontColor(QColor(1, 2, 3));
        b->setTextPosition(TVqPngButton::tpOnGlyph);
        b->setButtonStyle(TVqPngButton::btSpeedFlat);
        QImage red(4, 4, QImage::Format_ARGB32);
        red.fill(Qt::red);
        b->setGlyphDown(red);
        auto *l = new ReplicaLabel(&page, QStringLiteral("Lab"), false);
        l->setGeometry(5, 6, 7, 8);
        l->setFont(f);
        l->setFontColor(Qt::black);
        l->hide();
        QTemporaryDir dir;
        QStringList lines{QStringLiteral("Version=1"), QStringLiteral("Autor=Ja")};
        AppendBoardSection(QRect(3, 4, 484, 328), lines);
        SaveComp(&page, dir.path() + QLatin1Char('/'), lines);
        const QByteArray expected =
            "Version=1\r\nAutor=Ja\r\n[Board]\r\nLeft=3\r\nTop=4\r\nWidth=484\r\nHeight=328\r\n"
            "[BtnX]\r\nLeft=1\r\nTop=2\r\nWidth=30\r\nHeight=40\r\nCaption=Zmie\xf1\r\nto\r\n"
            "Visible=1\r\nTransparent=1\r\nBorder=0\r\nGlyphTransparent=1\r\nFontName=Arial\r\n"
            "FontSize=10\r\nFontColor=197121\r\nFontOrientation=0\r\nFontBold=1\r\nFontItalic=0\r\n"
            "FontUnderline=0\r\nFontStrikeOut=0\r\nHint=\r\n"
            "TextPos=5\r\nFlat=1\r\nGlyphDown=BtnX_GlyphDown.png\r\n"
            "[Lab]\r\nLeft=5\r\nTop=6\r\nWidth=7\r\nHeight=8\r\nVisible=0\r\nHint=\r\n"
            "FontName=Arial\r\nFontColor=0\r\nFontSize=10\r\nFontOrientation=0\r\nFontBold=1\r\n"
            "FontItalic=0\r\nFontUnderline=0\r\nFontStrikeOut=0\r\n";
        QCOMPARE(EncodeSkinFile(lines), expected);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("BtnX_GlyphDown.png")});
        QCOMPARE(QImage(dir.path() + QStringLiteral("/BtnX_GlyphDown.png")).pixelColor(1, 1),
                 QColor(Qt::red));
    }

    void saveThenReadBackGivesTheSamePages()
    {
        SkinFixture fx;
        TFormEdytor first(fx.program());
        button(first, "BtnRestart")->move(111, 222);
        button(first, "BtnRestart")->setCaption(QStringLiteral("Nowa\r\nGra"));
        button(first, "BtnClose")->setGlyphDisable(QImage());
        QStringList memo = first.Page.MemoKom->toPlainText().split(QLatin1Char('\n'));
        memo[4] = QStringLiteral("Piąty");
        first.Page.MemoKom->setPlainText(memo.join(QLatin1Char('\n')));
        first.EDEditAutor->setText(QStringLiteral("Łucja"));
        first.EDSkinSelect->setText(QStringLiteral("Kopia"));
        first.ButtonSaveClick();

        const QString folder = fx.skin(QStringLiteral("Kopia"));
        QVERIFY(QFile::exists(folder + QStringLiteral("BtnRestart_GlyphUp.png")));
        QVERIFY(!QFile::exists(folder + QStringLiteral("BtnClose_GlyphDisable.png")));
        QVERIFY(QFile::exists(folder + QStringLiteral("ImageBgn.png")));
        const QByteArray file = bytes(folder + QStringLiteral("skin.all"));
        QVERIFY(file.startsWith("Version=1\r\nAutor=\xa3ucja\r\n[Board]\r\n"));
        QVERIFY(file.endsWith("15=Naci\x9cnij >OK< je\xbf"
                              "eli chcesz skasowa\xe6 wyniki w grze o liczbie kulek: \r\n"));
        QVERIFY(!file.contains("[ECountry]"));
        QVERIFY(!file.contains("[Board]\r\nLeft=225\r\nTop=105\r\nWidth=772\r\nHeight=520\r\n[Board]"));

        TFormEdytor second(fx.program());
        second.ListSkinClick(second.ListSkin->findItems(QStringLiteral("Kopia"), Qt::MatchExactly).value(0));
        QCOMPARE(button(second, "BtnRestart")->pos(), QPoint(111, 222));
        QCOMPARE(button(second, "BtnRestart")->Caption(), QStringLiteral("Nowa\r\nGra"));
        QVERIFY(button(second, "BtnClose")->GlyphDisable().isNull());
        QCOMPARE(button(second, "BtnClose")->GlyphUp().convertToFormat(QImage::Format_ARGB32),
                 button(first, "BtnClose")->GlyphUp().convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(second.Page.MemoKom->toPlainText(), first.Page.MemoKom->toPlainText());
        QCOMPARE(second.EDEditAutor->text(), QStringLiteral("Łucja"));
        QCOMPARE(second.Page.ImageBoard->geometry(), first.Page.ImageBoard->geometry());
        for (const char *n : {"BtnUser3", "EUserYear", "SkinList", "Punkty", "BtnSHide"}) {
            QWidget *a = first.findChild<QWidget *>(QString::fromLatin1(n));
            QWidget *b = second.findChild<QWidget *>(QString::fromLatin1(n));
            QCOMPARE(b->geometry(), a->geometry());
        }
    }

    // Sections for components only the game has come back unchanged, with their pictures.
    void sectionsTheCreatorCannotHoldAreHandedOn()
    {
        SkinFixture fx;
        fx.writeSkin(QStringLiteral("Stara"),
                     "[PunktyPanel]\r\nGlyphUp=pod/Plyta.png\r\nCaption=Dwie\r\nlinie\r\n"
                     "Left=7\r\n[ECountry]\r\nColor=255\r\n");
        QDir().mkpath(fx.skin(QStringLiteral("Stara")) + QStringLiteral("pod"));
        fx.writePicture(QStringLiteral("Stara"), QStringLiteral("pod/Plyta.png"), Qt::green);
        TFormEdytor w(fx.program());
        w.ListSkinClick(w.ListSkin->findItems(QStringLiteral("Stara"), Qt::MatchExactly).value(0));
        w.EDSkinSelect->setText(QStringLiteral("Nowa"));
        w.ButtonSaveClick();

        const QByteArray file = bytes(fx.skin(QStringLiteral("Nowa")) + QStringLiteral("skin.all"));
        QVERIFY(
            file.contains("[PunktyPanel]\r\nGlyphUp=pod/Plyta.png\r\nCaption=Dwie\r\nlinie\r\nLeft=7\r\n"));
        QVERIFY(file.contains("[ECountry]\r\nColor=255\r\n"));
        QVERIFY(file.indexOf("[PunktyPanel]") < file.indexOf("[Messages]"));
        QCOMPARE(QImage(fx.skin(QStringLiteral("Nowa")) + QStringLiteral("pod/Plyta.png")).pixelColor(1, 1),
                 QColor(Qt::green));
    }

    // The files beside a picture read (for 200 % and in English) go along with it, named after
    // the file written; a picture replaced in the creator leaves the old one's behind.
    void picturesKeepTheirCompanions()
    {
        SkinFixture fx;
        const QString old = QStringLiteral("Stara");
        fx.writeSkin(old,
                     "[ImageBgn]\r\nImage=tlo.png\r\n[BtnRestart]\r\nGlyphUp=r.png\r\nGlyphDown=r.png\r\n"
                     "GlyphOver=r.png\r\nGlyphDisable=r.png\r\n[BtnClose]\r\nGlyphUp=z.png\r\n"
                     "[PunktyPanel]\r\nGlyphUp=pod/p.png\r\n");
        QDir().mkpath(fx.skin(old) + "pod");
        const struct {
            const char *file;
            QColor colour;
        } files[] = {{"tlo.png", Qt::blue},     {"tlo@2x.png", Qt::darkBlue},
                     {"tlo.en.png", Qt::green}, {"tlo.en@2x.png", Qt::darkGreen},
                     {"r.png", Qt::red},        {"r.en.png", Qt::yellow},
                     {"z.png", Qt::gray},       {"z.en.png", Qt::cyan},
                     {"pod/p.png", Qt::black},  {"pod/p.en.png", Qt::white},
                     {"tlo.txt", Qt::black}};
        for (const auto &f : files)
            fx.writePicture(old, QString::fromLatin1(f.file), f.colour);
        TFormEdytor w(fx.program());
        w.ListSkinClick(w.ListSkin->findItems(old, Qt::MatchExactly).value(0));
        QImage other(10, 10, QImage::Format_ARGB32);
        other.fill(Qt::magenta);
        button(w, "BtnClose")->setProperty("GlyphUp", other);
        w.EDSkinSelect->setText(QStringLiteral("Nowa"));
        w.ButtonSaveClick();

        const QString saved = fx.skin(QStringLiteral("Nowa"));
        for (const auto &[from, to] : std::initializer_list<std::pair<const char *, const char *>>{
                 {"tlo@2x.png", "ImageBgn@2x.png"},
                 {"tlo.en.png", "ImageBgn.en.png"},
                 {"tlo.en@2x.png", "ImageBgn.en@2x.png"},
                 {"r.en.png", "BtnRestart_GlyphUp.en.png"},
                 {"r.en.png", "BtnRestart_GlyphOver.en.png"},
                 {"pod/p.en.png", "pod/p.en.png"}})
            QVERIFY2(bytes(saved + to) == bytes(fx.skin(old) + from) && !bytes(saved + to).isEmpty(), to);
        QVERIFY(!QFile::exists(saved + "BtnClose_GlyphUp.en.png"));
        QVERIFY(!QFile::exists(saved + "ImageBgn.txt"));
        // Read back by the game's rules: the English pictures stand beside the ones named.
        QCOMPARE(PictureCompanions(saved + "ImageBgn.png"),
                 (QStringList{".en.png", ".en@2x.png", "@2x.png"}));
    }

    // A skin that starts from the game's own look still does after a round trip; others do not.
    void resetLineIsKeptFromTheSkinReadLast()
    {
        SkinFixture fx;
        fx.writeSkin(QStringLiteral("Od nowa"), "Version=1\r\nAutor=A\r\nReset=1\r\n[BtnBack]\r\nLeft=7\r\n");
        fx.writeSkin(QStringLiteral("Zwykla"), "Version=1\r\nAutor=B\r\n[BtnBack]\r\nLeft=8\r\n");
        TFormEdytor w(fx.program());
        for (const char *skin : {"Od nowa", "Zwykla"}) {
            w.ListSkinClick(w.ListSkin->findItems(QString::fromUtf8(skin), Qt::MatchExactly).value(0));
            w.EDSkinSelect->setText(QStringLiteral("Kopia"));
            UserDialogs::setAskHandler(
                [](const QString &, const QString &, UserDialogs::Buttons) { return true; });
            w.ButtonSaveClick();
            const QByteArray file = bytes(fx.skin(QStringLiteral("Kopia")) + QStringLiteral("skin.all"));
            QCOMPARE(file.left(file.indexOf('[')).contains("\r\nReset=1\r\n"), QByteArray(skin) == "Od nowa");
        }
    }

    // The creator takes "Reset=1" from the header as the game does, and only from there.
    void resetLineIsReadAsTheGameReadsIt_data()
    {
        QTest::addColumn<QByteArray>("skin");
        QTest::addColumn<bool>("reset");
        QTest::newRow("Reset=1") << QByteArray("Reset=1\r\n[BtnBack]\r\nLeft=7\r\n") << true;
        QTest::newRow("blanks and case") << QByteArray("reset = 1\r\n[BtnBack]\r\nLeft=7\r\n") << true;
        QTest::newRow("Reset=0") << QByteArray("Reset=0\r\n[BtnBack]\r\nLeft=7\r\n") << false;
        QTest::newRow("inside a section handed on") << QByteArray("[BtnEdit]\r\nReset=1\r\n") << false;
    }
    void resetLineIsReadAsTheGameReadsIt()
    {
        QFETCH(QByteArray, skin);
        QFETCH(bool, reset);
        SkinFixture fx;
        fx.writeSkin(QStringLiteral("S"), skin);
        TFormEdytor w(fx.program());
        w.ListSkinClick(w.ListSkin->findItems(QStringLiteral("S"), Qt::MatchExactly).value(0));
        w.EDSkinSelect->setText(QStringLiteral("Kopia"));
        w.ButtonSaveClick();
        const QByteArray file = bytes(fx.skin(QStringLiteral("Kopia")) + QStringLiteral("skin.all"));
        QCOMPARE(file.left(file.indexOf('[')).contains("\r\nReset=1\r\n"), reset);
    }

    // The saved skin's preview is a picture of the main page as saved, not the copy of the
    // preview the skin it was made from brought along.
    void previewShowsTheSavedPages()
    {
        SkinFixture fx;
        fx.writeSkin(QStringLiteral("Zrodlo"),
                     "[ImageBgn]\r\nImage=tlo.png\r\n[SkinScreenShot]\r\nImage=podglad.png\r\n");
        fx.writePicture(QStringLiteral("Zrodlo"), QStringLiteral("tlo.png"), Qt::red, QSize(1024, 768));
        fx.writePicture(QStringLiteral("Zrodlo"), QStringLiteral("podglad.png"), Qt::green, QSize(205, 155));
        fx.writePicture(QStringLiteral("Zrodlo"), QStringLiteral("podglad.en.png"), Qt::blue,
                        QSize(205, 155));
        TFormEdytor w(fx.program());
        w.ListSkinClick(w.ListSkin->findItems(QStringLiteral("Zrodlo"), Qt::MatchExactly).value(0));
        w.EDSkinSelect->setText(QStringLiteral("Nowa"));
        w.ButtonSaveClick();

        const QString file = fx.skin(QStringLiteral("Nowa")) + QStringLiteral("SkinScreenShot.png");
        QVERIFY(bytes(fx.skin(QStringLiteral("Nowa")) + QStringLiteral("skin.all"))
                    .contains("[SkinScreenShot]\r\nLeft=120\r\nTop=250\r\nWidth=205\r\nHeight=155\r\n"));
        const QImage first(file);
        QCOMPARE(first.size(), QSize(205, 155));
        // The source's English preview would show the old skin in English.
        QVERIFY(
            !QFileInfo::exists(fx.skin(QStringLiteral("Nowa")) + QStringLiteral("SkinScreenShot.en.png")));
        const QPoint open(102, 4); // the background, where no component lies: x 512, y 20
        QCOMPARE(first.pixelColor(open), QColor(Qt::red));
        // The score list and the board preview are in it, as the page shows them.
        const QImage page = w.Page.PanelMain->grab().toImage().scaled(205, 155);
        QCOMPARE(QColor(first.pixel(30, 90)).red() < 200, QColor(page.pixel(30, 90)).red() < 200);

        // A change on the page shows in the next save's preview, and the page stays as it was.
        button(w, "BtnRestart")->move(462, 0);
        const QImage before = w.Page.PanelMain->grab().toImage();
        w.ButtonSaveClick();
        QVERIFY(QImage(file).pixelColor(open) != QColor(Qt::red));
        QCOMPARE(w.Page.PanelMain->grab().toImage(), before);
    }

    void savedSkinIsListedAtOnce()
    {
        SkinFixture fx;
        fx.writeSkin(QStringLiteral("Stara"), "[BtnClose]\r\nLeft=1\r\n");
        TFormEdytor w(fx.program());
        const auto listed = [&w] {
            QStringList names;
            for (int i = 0; i < w.ListSkin->count(); ++i)
                names << w.ListSkin->item(i)->text();
            names.sort();
            return names;
        };
        for (const char *name : {"Nowa", "Stara", "Nowa"}) {
            w.EDSkinSelect->setText(QString::fromLatin1(name));
            w.ButtonSaveClick();
            QCOMPARE(listed(), (QStringList{QStringLiteral("Nowa"), QStringLiteral("Stara")}));
            QVERIFY(w.ListSkin->currentItem());
            QCOMPARE(w.ListSkin->currentItem()->text(), QString::fromLatin1(name));
        }
    }

    void overwriteIsAskedAndNoLeavesTheFolder()
    {
        SkinFixture fx;
        fx.writeSkin(QStringLiteral("Stara"), "Version=1\r\n");
        {
            QFile font(fx.skin(QStringLiteral("Stara")) + QStringLiteral("MyFont.TTF"));
            QVERIFY(font.open(QIODevice::WriteOnly));
            font.write("not really a font");
        }
        TFormEdytor w(fx.program());
        w.EDSkinSelect->setText(QStringLiteral("Stara"));
        QString question;
        bool answer = false;
        UserDialogs::setAskHandler([&](const QString &, const QString &text, UserDialogs::Buttons buttons) {
            question = text;
            return buttons == UserDialogs::Buttons::YesNo && answer;
        });
        w.ButtonSaveClick();
        QCOMPARE(question, QStringLiteral("Skin \"Stara\" allready exists, Overwrite?"));
        QCOMPARE(bytes(fx.skin(QStringLiteral("Stara")) + QStringLiteral("skin.all")),
                 QByteArray("Version=1\r\n"));
        QCOMPARE(QDir(fx.skin(QStringLiteral("Stara"))).count(), uint(4)); // ".", "..", two files

        answer = true;
        w.ButtonSaveClick();
        QVERIFY(bytes(fx.skin(QStringLiteral("Stara")) + QStringLiteral("skin.all")).contains("[Messages]"));
        QVERIFY(QFile::exists(fx.skin(QStringLiteral("Stara")) + QStringLiteral("MyFont.TTF")));
    }

    void unsafeFolderNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *n : {"", ".", "..", "../Uciekinier", "a/b", "a\\b", "/tmp/x"})
            QTest::newRow(n[0] ? n : "empty") << QString::fromLatin1(n);
    }
    void unsafeFolderNamesAreRefused()
    {
        QFETCH(QString, name);
        SkinFixture fx;
        QDir().mkpath(fx.skins());
        TFormEdytor w(fx.program());
        w.EDSkinSelect->setText(name);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, w.ButtonSaveClick());
        QCOMPARE(QDir(fx.program()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Skins")});
        QVERIFY(QDir(fx.skins()).isEmpty());
        QVERIFY(!SkinNameProblem(name).isEmpty());
    }

    void theGamesReadingRulesUnderstandTheWrittenSkin()
    {
        SkinFixture fx;
        TFormEdytor w(fx.program());
        button(w, "BtnBack")->setCaption(QStringLiteral("Wróć\r\nteraz"));
        button(w, "BtnBack")->setFontColor(QColor(10, 20, 30));
        w.EDSkinSelect->setText(QStringLiteral("Gra"));
        w.ButtonSaveClick();

        const std::optional<QStringList> lines =
            pomble::skin::ReadSkinLines(fx.skin(QStringLiteral("Gra")) + QStringLiteral("skin.all"));
        QVERIFY(lines);
        QString section;
        QHash<QString, QHash<QString, QString>> sections;
        QStringList order;
        for (int i = 0; i < lines->size();) {
            if (lines->at(i).startsWith(QLatin1Char('['))) {
                section = lines->at(i).mid(1, lines->at(i).indexOf(QLatin1Char(']')) - 1);
                order << section;
                ++i;
                continue;
            }
            const pomble::skin::TSkinKeyLine line = pomble::skin::SplitSkinLine(*lines, i);
            sections[section][line.Key] = line.Value;
        }
        QCOMPARE(order.first(), QStringLiteral("Board"));
        QCOMPARE(order.last(), QStringLiteral("Messages"));
        QVERIFY(order.indexOf(QStringLiteral("ImageBgn")) < order.indexOf(QStringLiteral("ImageUBgn")));
        QVERIFY(order.indexOf(QStringLiteral("ImageUBgn")) < order.indexOf(QStringLiteral("ImageSBgn")));
        const auto &back = sections.value(QStringLiteral("BtnBack"));
        QCOMPARE(back.value(QStringLiteral("Caption")), QStringLiteral("Wróć\r\nteraz"));
        QCOMPARE(pomble::skin::ParseWholeNumber(back.value(QStringLiteral("Left"))), std::optional<int>(692));
        QCOMPARE(pomble::skin::ParseSkinColour(back.value(QStringLiteral("FontColor"))),
                 std::optional<QColor>(QColor(10, 20, 30)));
        QCOMPARE(pomble::skin::TextPositionForCode(
                     *pomble::skin::ParseWholeNumber(back.value(QStringLiteral("TextPos")))),
                 std::optional<QString>(QStringLiteral("tpOnGlyph")));
        QCOMPARE(pomble::skin::ButtonStyleAfterFlat(QStringLiteral("btNormal"),
                                                    back.value(QStringLiteral("Flat"))),
                 QStringLiteral("btNormal"));
        QVERIFY(pomble::skin::ParseSwitch(back.value(QStringLiteral("Visible"))));
        const auto &board = sections.value(QStringLiteral("Board"));
        const int width = *pomble::skin::ParseWholeNumber(board.value(QStringLiteral("Width")));
        QCOMPARE((width - 4) % 18, 0);
        QCOMPARE(sections.value(QStringLiteral("Messages")).size(), 15);
        QCOMPARE(sections.value(QStringLiteral("Messages")).value(QStringLiteral("1")),
                 QStringLiteral("Gratulacje!"));
        QVERIFY(QFile::exists(fx.skin(QStringLiteral("Gra")) + back.value(QStringLiteral("GlyphUp"))));
    }
};

} // namespace pomble

QTEST_MAIN(pomble::WritingTest)
#include "tst_skincreator_writing.moc"

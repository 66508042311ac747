#include "ReplicaComponents.h"
#include "SkinError.h"
#include "SkinFixture.h"
#include "TFormEdytor.h"
#include "TVqPngButton.h"
#include "UserDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>

namespace pomble {

class ReadingTest : public QObject {
    Q_OBJECT

    static QListWidgetItem *item(TFormEdytor &w, const QString &name)
    {
        const auto found = w.ListSkin->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    template <typename T = QWidget>
    static T *comp(TFormEdytor &w, const char *name)
    {
        return w.findChild<T *>(QString::fromLatin1(name));
    }

private slots:
    void readsASkinIntoThePages()
    {
        SkinFixture fx;
        fx.writePicture(QStringLiteral("Zielona"), QStringLiteral("up.png"), Qt::green);
        fx.writeSkin(QStringLiteral("Zielona"),
                     "Version=1\r\nAutor=Ala\r\n[btnrestart]\r\nLeft=10\r\nTop=20\r\nCaption=Raz\r\nDwa\r\n"
                     "Visible=1\r\nGlyphUp=up.png\r\n[Messages]\r\n3=Nowy tekst\r\n20=nic\r\n"
                     "[Board]\r\nWidth=500\r\n");
        QDir().mkpath(fx.skins() + QStringLiteral("NotASkin"));
        TFormEdytor w(fx.program());
        QCOMPARE(w.ListSkin->count(), 1);
        QVERIFY(w.EDPanel->isHidden());
        w.ListSkinClick(item(w, QStringLiteral("Zielona")));

        auto *restart = comp<TVqPngButton>(w, "BtnRestart");
        QCOMPARE(restart->pos(), QPoint(10, 20));
        QCOMPARE(restart->Caption(), QStringLiteral("Raz\r\nDwa"));
        QCOMPARE(restart->GlyphUp().pixelColor(3, 3), QColor(Qt::green));
        QVERIFY(restart->GlyphDown().isNull()); // a section empties all four pictures first
        QCOMPARE(w.EDEditAutor->text(), QStringLiteral("Ala"));
        const QStringList memo = w.Page.MemoKom->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(memo.size(), 15);
        QCOMPARE(memo.at(2), QStringLiteral("Nowy tekst"));
        QCOMPARE(memo.at(0), QStringLiteral("Gratulacje!"));
        // Width 500 holds 27 whole cells; the preview stands where the game draws the frame.
        QCOMPARE(w.Page.Board->size(), QSize(27 * 18 + 4, 27 * 12 + 4));
        QCOMPARE(w.Page.ImageBoard->geometry(), w.Page.Board->geometry().translated(-1, -1));
        QVERIFY(!w.EDPanel->isHidden());
        QCOMPARE(w.EDSkinSelect->text(), QStringLiteral("Zielona"));

        QStringList names;
        for (int i = 0; i < w.ComboComp->count(); ++i)
            names << w.ComboComp->itemText(i);
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(names, sorted);
        for (const char *n : {"ImageBgn", "Board", "SkinList", "BallsList", "EUserName", "ImageQuad"})
            QVERIFY2(names.contains(QLatin1String(n)), n);
        for (const char *n : {"ImageBoard", "ECountry", "Lista", "BtnEdit"})
            QVERIFY2(!names.contains(QLatin1String(n)), n);
    }

    void authorOnlyFromTheFirstFiveLines_data()
    {
        QTest::addColumn<int>("blankLinesBefore");
        QTest::addColumn<QString>("author");
        QTest::newRow("fifth line") << 4 << "Ola";
        QTest::newRow("sixth line") << 5 << "";
    }
    void authorOnlyFromTheFirstFiveLines()
    {
        QFETCH(int, blankLinesBefore);
        QFETCH(QString, author);
        SkinFixture fx;
        fx.writeSkin(QStringLiteral("S"),
                     QByteArray("x\r\n").repeated(blankLinesBefore) + "Autor=Ola\r\n[Board]\r\n");
        TFormEdytor w(fx.program());
        w.EDEditAutor->clear();
        w.ListSkinClick(item(w, QStringLiteral("S")));
        QCOMPARE(w.EDEditAutor->text(), author);
    }

    void aFaultyValueStopsAtItsLine()
    {
        SkinFixture fx;
        fx.writeSkin(QStringLiteral("Zla"), "[BtnBack]\r\nLeft=7\r\nTop=abc\r\n[BtnNext]\r\nLeft=9\r\n");
        TFormEdytor w(fx.program());
        const int nextLeft = comp(w, "BtnNext")->x();
        QVERIFY_THROWS_EXCEPTION(pomble::skin::SkinError, w.ListSkinClick(item(w, QStringLiteral("Zla"))));
        QCOMPARE(comp(w, "BtnBack")->x(), 7);
        QCOMPARE(comp(w, "BtnNext")->x(), nextLeft);
        QVERIFY(w.EDPanel->isHidden());
    }

    void creatorOnlyKeys()
    {
        // The creator also takes ImageScore's picture, a plain label's style keys... and
        // an edit box's hint; the country list is skipped.
        SkinFixture fx;
        fx.writePicture(QStringLiteral("K"), QStringLiteral("score.png"), Qt::red, {190, 230});
        fx.writeSkin(QStringLiteral("K"),
                     "[ImageScore]\r\nImage=score.png\r\n[EUserName]\r\nHint=Imie\r\nVisible=1\r\n"
                     "[ECountry]\r\nLeft=1\r\n[Punkty]\r\nFontOrientation=900\r\nLeft = 5\r\n");
        TFormEdytor w(fx.program());
        const int countryLeft = comp(w, "ECountry")->x();
        const int punktyLeft = comp(w, "Punkty")->x();
        w.ListSkinClick(item(w, QStringLiteral("K")));
        const QImage score = comp<ReplicaPicture>(w, "ImageScore")->Picture();
        QCOMPARE(score.pixelColor(189, 229), QColor(Qt::red)); // the demo list leaves this corner alone
        QCOMPARE(comp(w, "EUserName")->toolTip(), QStringLiteral("Imie"));
        QCOMPARE(comp(w, "ECountry")->x(), countryLeft);
        QCOMPARE(comp(w, "Punkty")->property("FontOrientation").toInt(), 900);
        QCOMPARE(comp(w, "Punkty")->x(), punktyLeft);
    }

    void oversizedOrOutsideLinesArePassedOver_data()
    {
        QTest::addColumn<QByteArray>("skin");
        QTest::addColumn<int>("refusals");
        QTest::newRow("component 30000 x 30000")
            << QByteArray("[ImageBgn]\r\nWidth=30000\r\nHeight=30000\r\n") << 2;
        QTest::newRow("board 40000 wide") << QByteArray("[Board]\r\nWidth=40000\r\n") << 1;
        QTest::newRow("board frame's own section out of the window")
            << QByteArray("[board]\r\nWidth=2000\r\n") << 1;
        QTest::newRow("picture over 4096 wide") << QByteArray("[ImageBgn]\r\nImage=duzy.png\r\n") << 1;
        QTest::newRow("button state over 4096 wide")
            << QByteArray("[BtnRestart]\r\nGlyphUp=duzy.png\r\n") << 1;
        QTest::newRow("picture climbing out")
            << QByteArray("[ImageBgn]\r\nImage=..\\..\\secret.png\r\n") << 0;
        QTest::newRow("picture through a link") << QByteArray("[ImageBgn]\r\nImage=link.png\r\n") << 0;
        QTest::newRow("button state climbing out")
            << QByteArray("[BtnRestart]\r\nGlyphUp=../../secret.png\r\n") << 0;
    }
    void oversizedOrOutsideLinesArePassedOver()
    {
        QFETCH(QByteArray, skin);
        QFETCH(int, refusals);
        SkinFixture fx;
        fx.writePicture(QStringLiteral("Duza"), QStringLiteral("duzy.png"), Qt::cyan, {4097, 1});
        QImage secret(10, 10, QImage::Format_ARGB32);
        secret.fill(Qt::cyan);
        QVERIFY(secret.save(fx.program() + QStringLiteral("secret.png")));
        fx.writeSkin(QStringLiteral("Duza"), skin + "[BtnNext]\r\nLeft=9\r\n");
        QVERIFY(QFile::link(fx.program() + QStringLiteral("secret.png"),
                            fx.skin(QStringLiteral("Duza")) + "link.png"));
        QStringList shown;
        UserDialogs::setAskHandler([&shown](const QString &, const QString &text, UserDialogs::Buttons) {
            shown << text;
            return true;
        });
        TFormEdytor w(fx.program());
        const QRect bgn = comp(w, "ImageBgn")->geometry();
        const QImage bgnPicture = comp<ReplicaPicture>(w, "ImageBgn")->Picture();
        const QRect board = w.Page.Board->geometry();

        w.ListSkinClick(item(w, QStringLiteral("Duza")));
        UserDialogs::setAskHandler({});

        QCOMPARE(comp(w, "BtnNext")->x(), 9);
        QCOMPARE(comp(w, "ImageBgn")->geometry(), bgn);
        QCOMPARE(comp<ReplicaPicture>(w, "ImageBgn")->Picture(), bgnPicture);
        QCOMPARE(w.Page.Board->geometry(), board);
        const QImage glyph = comp<TVqPngButton>(w, "BtnRestart")->GlyphUp();
        QVERIFY(glyph.isNull() || glyph.pixelColor(0, 0) != QColor(Qt::cyan));
        // One message, naming the skin once for every line passed over.
        QCOMPARE(shown.size(), refusals > 0 ? 1 : 0);
        if (refusals > 0)
            QCOMPARE(shown.first().count(QStringLiteral("\"Duza\"")), refusals);
    }
};

} // namespace pomble

QTEST_MAIN(pomble::ReadingTest)
#include "tst_skincreator_reading.moc"

// The skin creator speaks the system's language: its replica of the game's windows and its
// default messages are Polish on a Polish system, English elsewhere. Run with
// LC_ALL=en_US.UTF-8 and with LC_ALL=pl_PL.UTF-8 (see CMakeLists.txt).

#include "../common/VisibleTexts.h"
#include "ProgramTranslation.h"
#include "SkinFixture.h"
#include "TFormEdytor.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>

namespace pomble {

namespace {

// Names of components and skins, and the replica's player names and country.
const QStringList Data{QStringLiteral("ComboComp"), QStringLiteral("ListSkin"),    QStringLiteral("BtnUser1"),
                       QStringLiteral("BtnUser2"),  QStringLiteral("BtnUser3"),    QStringLiteral("BtnUser4"),
                       QStringLiteral("EUserName"), QStringLiteral("EUserYear"),   QStringLiteral("ECountry"),
                       QStringLiteral("SkinList"),  QStringLiteral("EDSkinSelect")};

} // namespace

class CreatorLanguageTest : public QObject {
    Q_OBJECT

    SkinFixture fx;
    bool polish = false;

private slots:
    void initTestCase()
    {
        polish = QLocale::system().name().startsWith(QLatin1String("pl"));
        pomble::InstallProgramTranslation(*QCoreApplication::instance());
        fx.writeSkin(QStringLiteral("Pusta"), "");
    }

    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<bool>("skinChosen");
        QTest::newRow("as it opens") << false;
        QTest::newRow("an empty skin chosen") << true;
    }
    void textsFollowTheLanguage()
    {
        QFETCH(bool, skinChosen);
        TFormEdytor w(fx.program());
        if (skinChosen)
            w.ListSkinClick(w.ListSkin->item(0));
        w.show();
        const QStringList found = polishTexts(visibleTexts(&w, Data));
        const QString memo = w.findChild<QPlainTextEdit *>(QStringLiteral("MemoKom"))->toPlainText();
        const QString hint =
            w.findChild<QWidget *>(QStringLiteral("BtnRestart"))->property("Hint").toString();
        if (polish) {
            QVERIFY(!found.isEmpty());
            QCOMPARE(hint, QStringLiteral("Gram od nowa !"));
            QVERIFY(memo.startsWith(QStringLiteral("Gratulacje!\nCzas\nLiczba osób Online: \n")));
        } else {
            QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
            QCOMPARE(hint, QStringLiteral("Start again!"));
            QVERIFY(memo.startsWith(QStringLiteral("Congratulations!\n")));
        }
    }
};

} // namespace pomble

QTEST_MAIN(pomble::CreatorLanguageTest)
#include "tst_creatorlanguage.moc"

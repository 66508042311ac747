// The contract between the two programs: a skin the creator saves is one the game lists and
// applies, with the creator's changes arriving on the game's windows.

#include "ErrorReportingApplication.h"
#include "StartUp.h"
#include "TFormEdytor.h"
#include "TVqPngButton.h"
#include "UserDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

class CreatorToGameTest : public QObject {
    Q_OBJECT

private slots:
    // The creator saves into the player's own folder; the running game offers the skin when
    // its settings open next and applies it.
    void savedSkinAppliesInTheGame()
    {
        QTemporaryDir home;
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
        const QString user = home.path() + "/data/Pomble/";
        const QString shipped = home.path() + "/share/";
        QDir().mkpath(user);
        QDir().mkpath(shipped + "Skins");
        UserDialogs::setAskHandler([](const QString &, const QString &, UserDialogs::Buttons) { return true; });
        ErrorReportingApplication::setReporter([](const QString &text) { QFAIL(qPrintable(text)); });

        GameWindows game(shipped, user);
        game.FrmSet.FormCreate();
        game.FormUser.FormCreate();
        QCOMPARE(game.FrmSet.skinList()->findText("Nowa"), -1);
        {
            TFormEdytor creator(shipped, user);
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
        QVERIFY(!QFile::exists(shipped + "Skins/Nowa"));

        game.FrmSet.show();
        const int index = game.FrmSet.skinList()->findText("Nowa");
        QVERIFY(index >= 0);
        game.FrmSet.skinList()->setCurrentIndex(index);
        game.FrmSet.SkinListChange();
        auto *restart = game.Form1.findChild<TVqPngButton *>("BtnRestart");
        QCOMPARE(restart->pos(), QPoint(480, 610));
        QCOMPARE(restart->property("Caption").toString(), QStringLiteral("Zagraj\r\nznowu"));
        // The board keeps 18 x 12 whole cells after the creator's "[Board]".
        QCOMPARE(game.Form1.game().CellSize * 18 + 4, game.Form1.game().Board.Width);
        UserDialogs::setAskHandler({});
    }
};

QTEST_MAIN(CreatorToGameTest)
#include "tst_creator_to_game.moc"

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
    void savedSkinAppliesInTheGame()
    {
        QTemporaryDir home;
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
        QDir().mkpath(home.path() + "/data/Pomble");
        const QString program = home.path() + "/program/";
        QDir().mkpath(program + "Skins");
        UserDialogs::setAskHandler([](const QString &, const QString &, UserDialogs::Buttons) { return true; });
        ErrorReportingApplication::setReporter([](const QString &text) { QFAIL(qPrintable(text)); });

        {
            TFormEdytor creator(program);
            creator.FormCreate();
            auto *restart = creator.findChild<TVqPngButton *>("BtnRestart");
            QVERIFY(restart);
            restart->move(480, 610);
            restart->setProperty("Caption", QStringLiteral("Zagraj\r\nznowu"));
            creator.EDEditAutor->setText(QStringLiteral("Ala"));
            creator.EDSkinSelect->setText(QStringLiteral("Nowa"));
            creator.ButtonSaveClick();
        }
        QVERIFY(QFile::exists(program + "Skins/Nowa/skin.all"));

        GameWindows game(program);
        game.FrmSet.FormCreate();
        game.FormUser.FormCreate();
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

// Saved games and the board editor.

#include "TForm1.h"

#include "BallSet.h"
#include "BoardSurface.h"
#include "DataFolder.h"
#include "ClipBank.h"
#include "ComputerId.h"
#include "CountryList.h"
#include "ErrorReportingApplication.h"
#include "PictureLabel.h"
#include "PngToRgn.h"
#include "SavedGame.h"
#include "SkinFont.h"
#include "WczytajSkorke.h"
#include "ScoreClearing.h"
#include "ScoreFetch.h"
#include "ScoreSaving.h"
#include "ScoreSend.h"
#include "ScoreServer.h"
#include "TFormInfo.h"
#include "TFormUser.h"
#include "TFrmSet.h"
#include "TVqPngButton.h"
#include "UserDialogs.h"
#include "WebScoreRecord.h"
#include "WholeFileWrite.h"
#include "WindowDrag.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <stdexcept>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSpinBox>

QString TForm1::saveFileName() const
{
    return dataFolder_ + QStringLiteral("Users/Save%1.cls").arg(CurrentUser_);
}

void TForm1::BtnSaveClick()
{
    const QString file = saveFileName();
    const std::vector<std::uint8_t> bytes = pomble::encodeSavedGame(game_->savedGame());

    // Never through a link planted in the data folder: the link is replaced.
    QString why;
    if (!WholeFileWrite::write(file, QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())), &why))
        throw std::runtime_error(QCoreApplication::translate("TForm1", "Nie można zapisać gry do pliku „%1”: %2")
                                     .arg(QDir::toNativeSeparators(file), why)
                                     .toStdString());
}

void TForm1::BtnLoadClick()
{
    const QString file = saveFileName();
    if (!QFile::exists(file)) {
        game_->startWithoutSavedGame();
        return;
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QCoreApplication::translate("TForm1", "Nie można odczytać zapisanej gry z pliku „%1”: %2")
                                     .arg(QDir::toNativeSeparators(file), f.errorString())
                                     .toStdString());
    // No saved game is longer than a full history; a link to an endless file stops there too.
    const QByteArray raw = f.read(qint64(pomble::savedGameSize(pomble::SavedGameMaxUndoMark)) + 1);
    f.close();
    const auto result = pomble::decodeSavedGame(std::vector<std::uint8_t>(raw.begin(), raw.end()));
    if (!result.ok) {
        // The broken file is kept for whoever wants to look at it; the player starts afresh.
        const QString aside =
            file + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QFile::rename(file, aside);
        game_->startWithoutSavedGame();
        ErrorReportingApplication::reportError(
            QCoreApplication::translate("TForm1", "%1\nPlik został zachowany jako „%2”. Zaczynasz nową grę.")
                .arg(QString::fromStdString(result.error), QDir::toNativeSeparators(aside)));
        return;
    }
    game_->loadSavedGame(result.data);
}

void TForm1::BtnEditClick()
{
    const bool show = BtnEdit->property("Down").toBool();
    PanelEdit->setVisible(show);
    game_->setEditorShown(show);
}

void TForm1::buildEditor()
{
    // Palette colours as designed: blue, yellow, red, lime, fuchsia, aqua, maroon, black, white.
    const QColor colours[10] = {QColor(0, 0, 0, 0), QColor(0, 0, 255), QColor(255, 255, 0), QColor(255, 0, 0),
                                QColor(0, 255, 0), QColor(255, 0, 255), QColor(0, 255, 255), QColor(128, 0, 0),
                                QColor(0, 0, 0), QColor(255, 255, 255)};
    for (int i = 0; i <= 9; ++i) {
        auto *b = new TVqPngButton(PanelEdit);
        b->setObjectName(QStringLiteral("B%1").arg(i));
        b->setGeometry(2 + i * 17, 3, 17, 28);
        b->setProperty("ButtonStyle", QStringLiteral("btSpeed"));
        b->setProperty("Border", true);
        b->setProperty("Tag", i);
        QImage face(13, 24, QImage::Format_ARGB32_Premultiplied);
        face.fill(colours[i]);
        b->setProperty("GlyphUp", face);
        if (i == 9) {
            b->setProperty("Caption", QStringLiteral("X"));
            b->setProperty("TextPosition", QStringLiteral("tpOnGlyph"));
            b->setProperty("FontColor", QColor(Qt::black));
        }
        connect(b, &TVqPngButton::OnClick, this, [this, i] { setPaletteDown(i); });
        B[std::size_t(i)] = b;
    }
    setPaletteDown(0);
    VqButton1 = makeButton("VqButton1", QRect(4, 34, 169, 27), QCoreApplication::translate("TForm1", "Czyść Planszę"), {});
    VqButton1->setParent(PanelEdit);
    VqButton1->setGeometry(4, 34, 169, 27);
    VqButton1->show();
    connect(VqButton1, &TVqPngButton::OnClick, this, [this] { game_->VqButton1Click(); });
}

int TForm1::paletteDown() const
{
    for (int i = 0; i <= 9; ++i)
        if (B[std::size_t(i)] && B[std::size_t(i)]->property("Down").toBool())
            return i;
    return 0;
}

void TForm1::setPaletteDown(int b)
{
    for (int i = 0; i <= 9; ++i)
        B[std::size_t(i)]->setProperty("Down", i == b);
}

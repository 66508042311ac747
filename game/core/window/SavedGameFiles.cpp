#include "SavedGameFiles.h"

#include "DamagedFile.h"
#include "ErrorReportingApplication.h"
#include "Game.h"
#include "SavedGame.h"
#include "SavedGameProblemText.h"
#include "WholeFileWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <stdexcept>

namespace pomble {

QString SavedGameFiles::fileName(int slot) const
{
    return dataFolder_ + QStringLiteral("Users/Save%1.cls").arg(slot);
}

void SavedGameFiles::save(pomble::Game &game, int slot) const
{
    const QString file = fileName(slot);
    std::vector<std::uint8_t> bytes;
    try {
        bytes = pomble::encodeSavedGame(game.savedGame());
    } catch (const SavedGameError &e) {
        throw std::runtime_error(UnsavableGameText(e.problem).toStdString());
    }

    // Never through a link planted in the data folder: the link is replaced.
    QString why;
    if (!WholeFileWrite::write(
            file, QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())), &why))
        throw std::runtime_error(
            QCoreApplication::translate("TForm1", "Nie można zapisać gry do pliku „%1”: %2")
                .arg(QDir::toNativeSeparators(file), why)
                .toStdString());
}

void SavedGameFiles::load(pomble::Game &game, int slot) const
{
    const QString file = fileName(slot);
    if (!QFile::exists(file)) {
        game.startWithoutSavedGame();
        return;
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QCoreApplication::translate("TForm1", "Nie można odczytać zapisanej gry z pliku „%1”: %2")
                .arg(QDir::toNativeSeparators(file), f.errorString())
                .toStdString());
    // No saved game is longer than a full history; a link to an endless file stops there too.
    const QByteArray raw = f.read(qint64(pomble::savedGameSize(pomble::SavedGameMaxUndoMark)) + 1);
    f.close();
    const auto result = pomble::decodeSavedGame(std::vector<std::uint8_t>(raw.begin(), raw.end()));
    if (!result.ok) {
        // The broken file is kept for whoever wants to look at it; the player starts afresh.
        QString aside = MoveDamagedFileAside(file);
        if (aside.isEmpty())
            aside = file;
        game.startWithoutSavedGame();
        ErrorReportingApplication::reportError(
            QCoreApplication::translate("TForm1", "%1\nPlik został zachowany jako „%2”. Zaczynasz nową grę.")
                .arg(DamagedSavedGameText(result.problem), QDir::toNativeSeparators(aside)));
        return;
    }
    game.loadSavedGame(result.data);
}

} // namespace pomble

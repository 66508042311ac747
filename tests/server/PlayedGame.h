#pragma once
// A game played through the real game core to its end, as a player's game is, and the proof
// it keeps: what the server is sent beside the record of its score.

#include "CoreHarness.h"
#include "GameProof.h"
#include "SeededDeal.h"
#include "ServerTestKit.h"

#include <QString>

#include <cstdint>
#include <string>

namespace pomble::kit {

struct PlayedGame {
    QString proof;
    qint32 score = 0;
    int presses = 0;
    std::string lastBoard; // as boardDigits gives it
};

// An 18 x 12 board as the replay gives it: row by row from the top, one digit a cell, 0 empty.
template <typename KindAt>
std::string boardDigits(KindAt kindAt)
{
    std::string board;
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 18; ++c)
            board += char('0' + kindAt(c, r));
    return board;
}

// The 18 x 12 board seed deals in colours.
inline std::string dealtBoard(std::uint64_t seed, int colours)
{
    const auto deal = DealFromSeed(seed, colours, 18, 12);
    return boardDigits([&deal](int c, int r) { return deal[std::size_t(Game::KtorySpeed(c, r) - 1)]; });
}

// Plays a new 18 x 12 game of level from seed to GAME OVER, pressing the first group in
// board order, or the last one with fromEnd.
inline PlayedGame playGame(std::uint64_t seed, int level, bool fromEnd = false)
{
    testing::Rig rig([seed] { return seed; });
    rig.game.BtnLevelClick(level + 1, false);
    rig.game.setNewGameSize(18, 12);
    rig.game.BtnRestartClick();
    const auto group = [&rig](int c, int r) {
        const int k = rig.game.kindAt(c, r);
        return k != 0 &&
               ((c < 18 && rig.game.kindAt(c + 1, r) == k) || (c > 1 && rig.game.kindAt(c - 1, r) == k) ||
                (r < 12 && rig.game.kindAt(c, r + 1) == k) || (r > 1 && rig.game.kindAt(c, r - 1) == k));
    };
    for (int guard = 0; guard < 240; ++guard) {
        int column = 0, row = 0;
        for (int r = 1; r <= 12 && (fromEnd || !column); ++r)
            for (int c = 1; c <= 18 && (fromEnd || !column); ++c)
                if (group(c, r)) {
                    column = c;
                    row = r;
                }
        if (!column)
            break;
        rig.move(column, row);
    }
    PlayedGame played;
    const auto proof = rig.game.proof();
    if (!proof)
        return played;
    played.proof = QString::fromStdString(ProofText(*proof));
    played.score = rig.game.score();
    played.presses = int(proof->presses.size());
    played.lastBoard = boardDigits([&rig](int c, int r) { return rig.game.kindAt(c, r); });
    return played;
}

// A player's records with the one of level and its proof, as the game keeps them.
inline TWebScoreRecords recordsOf(int level, const QString &record, const QString &proof)
{
    TWebScoreRecords records;
    switch (level) {
    case 0:
        records.WWWScore7 = record;
        records.WWWProof7 = proof;
        break;
    case 1:
        records.WWWScore5 = record;
        records.WWWProof5 = proof;
        break;
    default: records.WWWScore3 = record; records.WWWProof3 = proof;
    }
    return records;
}

// The records the game keeps for a player's best score of level and its proof.
inline TWebScoreRecords provenRecords(const PlayedGame &game, int level, const QString &name,
                                      const QString &code = QStringLiteral("pl"),
                                      const QString &countryName = QStringLiteral("Poland"))
{
    return recordsOf(level, kit::record(game.score, level, name, code, countryName), game.proof);
}

// The send body the game builds from them.
inline QByteArray provenBody(const PlayedGame &game, int level, const QString &name, const QString &computer,
                             const QString &code = QStringLiteral("pl"),
                             const QString &countryName = QStringLiteral("Poland"))
{
    return BuildSendBody(provenRecords(game, level, name, code, countryName), computer);
}

} // namespace pomble::kit

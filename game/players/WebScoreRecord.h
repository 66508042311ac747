#pragma once

#include <QImage>
#include <QString>

namespace pomble {

class Registry;

// What a web score record is made of.
struct WebScoreInput {
    qint32 lastScore = 0;
    int levelIndex = 0; // 0 for 7 colours, 1 for 5, 2 for 3
    QString countryName;
    QString countryCode; // alpha-2, any case
    QString userName;    // `CurrentUserName`
    QString userYear;    // `CurrentUserYear`
    QImage photo;        // the photo shown in the player window
    QString proof;       // the proof of the game (GameProof text); empty when it has none
};

// The eleven "|"-separated fields sent to the score server for one colour count.
namespace WebScoreRecord {

QString ValueName(int colourCount); // "WWWScore" + colour count
// "WWWProof" + colour count: the proof of the game the record of that colour count holds.
// Readers that know no proofs pass it over.
QString ProofValueName(int colourCount);
qint32 CheckA(qint32 score); // ~(score << 4): -16 score - 1
qint32 CheckB(qint32 score); // ~(score * 8): -8 score - 1
// "|" inside a free-text field would shift every later field; it becomes "¦".
QString FieldText(const QString &text);
QString Build(const WebScoreInput &input);
// The score in front of the first "|"; 0 for an empty or malformed record.
qint32 StoredBest(const QString &record);

} // namespace WebScoreRecord

} // namespace pomble

#include "WebScoreRecord.h"

#include "ScoreText.h"
#include "UserImageText.h"

#include <QStringList>

namespace pomble {

namespace WebScoreRecord {

QString ValueName(int colourCount) { return QStringLiteral("WWWScore") + QString::number(colourCount); }

QString ProofValueName(int colourCount) { return QStringLiteral("WWWProof") + QString::number(colourCount); }

qint32 CheckA(qint32 score) { return static_cast<qint32>(~(static_cast<quint32>(score) << 4)); }

qint32 CheckB(qint32 score) { return static_cast<qint32>(~(static_cast<quint32>(score) * 8u)); }

QString FieldText(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('|'), QChar(0x00A6));
    return t;
}

QString Build(const WebScoreInput &in)
{
    const QStringList fields = {
        QString::number(in.lastScore),
        QString::number(in.levelIndex),
        QStringLiteral("3.0"),
        FieldText(in.countryName),
        in.countryCode.toLower(),
        FieldText(in.userName),
        FieldText(in.userYear),
        QString::number(CheckA(in.lastScore)),
        QString::number(CheckB(in.lastScore)),
        QString(),
        UserImagetoStr(in.photo),
    };
    return fields.join(QLatin1Char('|'));
}

qint32 StoredBest(const QString &record)
{
    bool ok = false;
    const qint32 v = ScoreText::Read(record.section(QLatin1Char('|'), 0, 0), &ok);
    return ok ? v : 0;
}

} // namespace WebScoreRecord

} // namespace pomble

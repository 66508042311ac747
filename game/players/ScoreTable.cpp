#include "ScoreTable.h"

#include "Registry.h"
#include "ScoreText.h"

namespace pomble {

const QString ScoreTable::Placeholder = QStringLiteral("------");

namespace {
const QString ClearMark = QStringLiteral("-");
}

QString ScoreTable::PlaceText(int row) { return QStringLiteral(" %1.").arg(row + 1); }

ScoreRow ScoreTable::DefaultRow(int row)
{
    return {Placeholder, ScoreText::Format(450 - 50 * row), QStringLiteral(" ")};
}

ScoreRow ScoreTable::ClearedRow() { return {Placeholder, ScoreText::Format(0), QStringLiteral(" ")}; }

QString ScoreTable::DateText(const QDate &day)
{
    return QLatin1Char(' ') + day.toString(QStringLiteral("dd-MM-yyyy"));
}

ScoreTable::ScoreTable() { SetDefault(); }

void ScoreTable::SetDefault()
{
    for (int r = 0; r < RowCount; ++r)
        m_rows[r] = DefaultRow(r);
}

QString ScoreTable::Cell(int row, int column) const
{
    switch (column) {
    case 0: return PlaceText(row);
    case 1: return m_rows.at(row).name;
    case 2: return m_rows.at(row).score;
    case 3: return m_rows.at(row).level;
    default: return QString();
    }
}

qint32 ScoreTable::Score(int row) const
{
    bool ok = false;
    const qint32 v = ScoreText::Read(m_rows.at(row).score, &ok);
    return ok ? v : 450 - 50 * row;
}

int ScoreTable::InsertionRow(qint32 score) const
{
    for (int r = 0; r < RowCount; ++r)
        if (Score(r) < score)
            return r;
    return -1;
}

int ScoreTable::Insert(qint32 score, const QDate &today, int colourCount)
{
    const int r = InsertionRow(score);
    if (r < 0)
        return -1;
    for (int i = RowCount - 1; i > r; --i)
        m_rows[i] = m_rows[i - 1];
    m_rows[r] = {DateText(today), ScoreText::Format(score), QString::number(colourCount)};
    return r;
}

bool ScoreTable::HasRowBelow(qint32 runningScore) const
{
    for (int r = 0; r < RowCount; ++r)
        if (Score(r) < runningScore)
            return true;
    return false;
}

void ScoreTable::ClearLevel(int colourCount)
{
    const QString tag = QString::number(colourCount);
    auto goes = [&](int r) { return m_rows[r].level == tag || m_rows[r].level == ClearMark; };
    for (int r = 0; r < RowCount; ++r) {
        if (!goes(r))
            continue;
        for (int s = r; s < RowCount; ++s) {
            if (!goes(s)) {
                m_rows[r] = m_rows[s];
                m_rows[s].level = ClearMark;
                break;
            }
        }
    }
    for (int r = 0; r < RowCount; ++r)
        if (goes(r))
            m_rows[r] = ClearedRow();
}

void ScoreTable::Store(Registry &registry, int slot) const
{
    registry.OpenKey(Registry::PlayerKey(slot), true);
    for (int i = 0; i < RowCount; ++i) {
        const QString n = QString::number(i);
        registry.WriteString(QStringLiteral("N") + n, m_rows[i].name);
        registry.WriteInteger(QStringLiteral("P") + n, Score(i));
        registry.WriteString(QStringLiteral("NP") + n, m_rows[i].level);
    }
    registry.CloseKey();
}

qint32 ScoreTable::StoredScore(const Registry &registry, int row, bool *ok)
{
    const QString name = QStringLiteral("P") + QString::number(row);
    *ok = false;
    // A text where a score belongs reads as missing.
    if (!registry.HasInteger(name))
        return 0;
    *ok = true;
    return registry.ReadInteger(name);
}

void ScoreTable::ReloadStored(Registry &registry, int slot)
{
    if (!registry.OpenKey(Registry::PlayerKey(slot), false))
        return;
    const bool stored = registry.ValueExists(QStringLiteral("N1"));
    registry.CloseKey();
    if (stored)
        Load(registry, slot);
}

void ScoreTable::Load(Registry &registry, int slot)
{
    const QString key = Registry::PlayerKey(slot);
    if (!registry.KeyExists(key) || !registry.OpenKey(key, false)) {
        SetDefault();
        return;
    }
    if (!registry.ValueExists(QStringLiteral("N1"))) {
        registry.CloseKey();
        SetDefault();
        return;
    }
    for (int i = 0; i < RowCount; ++i) {
        const QString n = QString::number(i);
        bool scoreOk = false;
        const qint32 score = StoredScore(registry, i, &scoreOk);
        if (!scoreOk) {
            // A date without its score means nothing; the row's default stands in.
            m_rows[i] = DefaultRow(i);
            continue;
        }
        const QString nameValue = QStringLiteral("N") + n, levelValue = QStringLiteral("NP") + n;
        ScoreRow row;
        // A date of the wrong kind leaves a placeholder; a missing one reads as "".
        row.name = registry.ValueExists(nameValue) && !registry.HasString(nameValue)
                       ? Placeholder
                       : registry.ReadString(nameValue);
        row.score = ScoreText::Format(score);
        row.level = registry.HasString(levelValue) ? registry.ReadString(levelValue) : QStringLiteral(" ");
        m_rows[i] = row;
    }
    registry.CloseKey();
}

} // namespace pomble

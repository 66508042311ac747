#pragma once

#include <QDate>
#include <QString>
#include <array>

namespace pomble {

class Registry;

// One row of a player's own table, the columns 1..3 of the score grid.
struct ScoreRow {
    QString name;  // " dd-MM-yyyy", or "------" for a placeholder row
    QString score; // "%7.0d"
    QString level; // "7", "5", "3", or " " for a placeholder row

    bool operator==(const ScoreRow &o) const
    {
        return name == o.name && score == o.score && level == o.level;
    }
};

// A player's top-ten table, the contents of the score grid `Lista` (rows 0..9).
class ScoreTable {
public:
    static constexpr int RowCount = 10;
    static const QString Placeholder; // "------"

    static QString PlaceText(int row);         // " 1." .. " 10."
    static ScoreRow DefaultRow(int row);       // "------", 450 - 50 row, " "
    static ScoreRow ClearedRow();              // "------", 0, " "
    static QString DateText(const QDate &day); // " dd-MM-yyyy"

    ScoreTable(); // the default table

    const ScoreRow &Row(int row) const { return m_rows.at(row); }
    ScoreRow &Row(int row) { return m_rows.at(row); }
    // Column 0 is the place, 1..3 the row's texts.
    QString Cell(int row, int column) const;
    // The row's score; a text that does not read as an integer counts as that row's default.
    qint32 Score(int row) const;

    void SetDefault();
    // The first row whose score is strictly below; -1 when none is (an equal score stays above).
    int InsertionRow(qint32 score) const;
    // Inserts a new row dated today; returns its index or -1.
    int Insert(qint32 score, const QDate &today, int colourCount);
    // `ScoreQualifies`: some row is below the running score.
    bool HasRowBelow(qint32 runningScore) const;
    // Removes the rows of one colour count; the others move up, cleared rows collect below.
    void ClearLevel(int colourCount);

    // "N" + i, "P" + i and "NP" + i of the player key of `slot`, created when missing.
    void Store(Registry &registry, int slot) const;
    // The stored table when the player key holds "N1", else the default table.
    // A row whose score is missing or no integer becomes that row's default.
    void Load(Registry &registry, int slot);
    // Inside Registry::Update(): takes the table as stored now when the player key holds one
    // (another copy of the game may have changed it), else keeps this one.
    void ReloadStored(Registry &registry, int slot);
    // "P" + row of the open key; ok = false when it is missing or no integer.
    static qint32 StoredScore(const Registry &registry, int row, bool *ok);

private:
    std::array<ScoreRow, RowCount> m_rows;
};

} // namespace pomble

#pragma once

#include "TScore.h"

#include <QString>
#include <array>
#include <functional>

class Registry;
class ScoreTable;

// The three views of the score list; the values are the tags of the view buttons.
enum class ScoreView { Online = 1, All = 2, One = 3 };

// `ShownScores`: rows 1..10 behind the "ALL" and "Online" views.
class ShownScores
{
public:
    static constexpr int RowCount = 10;

    ShownScores();   // place i, "------", 500 - 50 i, level "-"

    TScore &Row(int i) { return m_rows.at(i - 1); }              // i = 1..10
    const TScore &Row(int i) const { return m_rows.at(i - 1); }
    std::array<TScore, RowCount> &Rows() { return m_rows; }
    const std::array<TScore, RowCount> &Rows() const { return m_rows; }

    // The best ten rows of all five slots (leaves no registry key open); on equal scores later slots (and later rows of
    // one slot) stand higher. slotNames[j - 1] is the name of slot j.
    void FillAll(Registry &registry, const std::array<QString, 5> &slotNames);
    void FillOne(const ScoreTable &grid);

private:
    void mergeRow(const QString &name, qint32 score, const QString &level);
    std::array<TScore, RowCount> m_rows;
};

// `ScoreFromNet`: refills the rows from the score server; false when that failed.
using OnlineFetch = std::function<bool(ShownScores &rows)>;

// What the score list shows and marks.
struct ScoreListState
{
    ScoreView view = ScoreView::One;
    ShownScores shown;
    int highlightedRow = 9;        // 0..9
    bool ScoreQualifies = false;
};

struct ScoreCursorInput
{
    qint32 runningScore = 0;                   // R
    const ScoreTable *grid = nullptr;          // the own table
    Registry *registry = nullptr;
    std::array<QString, 5> slotNames;          // `UserSlots` names
    OnlineFetch fetch;                         // empty: every fetch fails
};

// `Kursor_Na_Wynik` without the rendering: builds the rows, sets the highlighted row and
// `ScoreQualifies`. A failed fetch in the "Online" view switches the view to "ALL"; the
// caller re-renders and, when the view changed, updates the view buttons.
void Kursor_Na_Wynik(ScoreListState &state, const ScoreCursorInput &input);

// `BtnListClick` for the view button with tag 1..3: switches the view, fetches once in the
// "Online" view (the result is not looked at), then `Kursor_Na_Wynik`.
void BtnListClick(ScoreListState &state, int tag, const ScoreCursorInput &input);

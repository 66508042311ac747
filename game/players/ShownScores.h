#pragma once

#include "TScore.h"

#include <QString>
#include <array>
#include <functional>

namespace pomble {

class Registry;
class ScoreTable;

// The three views of the score list; the values are the tags of the view buttons.
enum class ScoreView { Online = 1, All = 2, One = 3 };

// `ShownScores`: rows 1..10 behind the "ALL" and "Online" views.
class ShownScores {
public:
    static constexpr int RowCount = 10;

    ShownScores(); // place i, "------", 500 - 50 i, level "-"

    TScore &Row(int i) { return m_rows.at(i - 1); } // i = 1..10
    const TScore &Row(int i) const { return m_rows.at(i - 1); }
    std::array<TScore, RowCount> &Rows() { return m_rows; }
    const std::array<TScore, RowCount> &Rows() const { return m_rows; }

    // The best ten rows of all five slots (leaves no registry key open); on equal scores later slots (and
    // later rows of one slot) stand higher. slotNames[j - 1] is the name of slot j.
    void FillAll(Registry &registry, const std::array<QString, 5> &slotNames);
    void FillOne(const ScoreTable &grid);

private:
    void mergeRow(const QString &name, qint32 score, const QString &level);
    std::array<TScore, RowCount> m_rows;
};

// `ScoreFromNet`: starts fetching the online rows, or keeps the fetch that runs for the same
// level; false when no fetch can run. The reply comes back through OnlineRowsArrived.
using OnlineFetch = std::function<bool()>;

// What the score list shows and marks.
struct ScoreListState {
    ScoreView view = ScoreView::One;
    ShownScores shown;
    int highlightedRow = 9; // 0..9
    bool ScoreQualifies = false;
    bool fetching = false; // the "Online" view waits for the server
};

struct ScoreCursorInput {
    qint32 runningScore = 0;          // R
    const ScoreTable *grid = nullptr; // the own table
    Registry *registry = nullptr;
    std::array<QString, 5> slotNames; // `UserSlots` names
    OnlineFetch fetch;                // empty: every fetch fails
};

// `Kursor_Na_Wynik` without the rendering: builds the rows, sets the highlighted row and
// `ScoreQualifies`. In the "Online" view, when the running score has left the rows, a fetch
// starts and the rows stay until its reply; when none can start the view switches to "ALL".
// The caller re-renders and, when the view changed, updates the view buttons.
void Kursor_Na_Wynik(ScoreListState &state, const ScoreCursorInput &input);

// The fetch has ended; `refilled` when the rows now hold the server's rows around the
// running score. A failure switches the view to "ALL". False when the list no longer waits
// for this reply (the view changed meanwhile): nothing was touched.
bool OnlineRowsArrived(ScoreListState &state, bool refilled, const ScoreCursorInput &input);

// `BtnListClick` for the view button with tag 1..3: switches the view, then
// `Kursor_Na_Wynik`. Entering the "Online" view fetches once, with empty rows meanwhile, so
// that nothing from another view passes for server rows; leaving it stops waiting.
void BtnListClick(ScoreListState &state, int tag, const ScoreCursorInput &input);

} // namespace pomble

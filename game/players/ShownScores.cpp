#include "ShownScores.h"

#include "Registry.h"
#include "ScoreTable.h"
#include "ScoreText.h"

namespace pomble {

namespace {

// Server texts that are no integer never count as below the running score.
bool scoreOf(const TScore &row, qint32 *value)
{
    bool ok = false;
    *value = ScoreText::Read(row.score, &ok);
    return ok;
}

void allPlaceholders(ShownScores &shown)
{
    for (int i = 1; i <= ShownScores::RowCount; ++i) {
        TScore &row = shown.Row(i);
        row.name = ScoreTable::Placeholder;
        row.score = ScoreText::Format(500 - 50 * i);
        row.level = QStringLiteral("-");
    }
}

} // namespace

ShownScores::ShownScores()
{
    allPlaceholders(*this);
    for (int i = 1; i <= RowCount; ++i)
        Row(i).place = QString::number(i);
}

void ShownScores::mergeRow(const QString &name, qint32 v, const QString &level)
{
    auto score = [this](int p) {
        qint32 s = 0;
        scoreOf(Row(p), &s);
        return s;
    };
    int p = 0;
    for (int q = RowCount; q >= 2; --q) {
        if (score(q) <= v && v < score(q - 1)) {
            p = q;
            break;
        }
    }
    if (p == 0 && score(1) <= v)
        p = 1;
    if (p == 0)
        return;
    for (int i = RowCount; i > p; --i)
        Row(i) = Row(i - 1);
    TScore &row = Row(p);
    row.name = name;
    row.score = ScoreText::Format(v);
    row.level = level;
}

void ShownScores::FillAll(Registry &registry, const std::array<QString, 5> &slotNames)
{
    allPlaceholders(*this);
    for (int j = 1; j <= 5; ++j) {
        if (!registry.OpenKey(Registry::PlayerKey(j), false))
            continue;
        if (registry.ValueExists(QStringLiteral("N1"))) {
            for (int i = 0; i < ScoreTable::RowCount; ++i) {
                const QString n = QString::number(i);
                const QString nameValue = QStringLiteral("N") + n, levelValue = QStringLiteral("NP") + n;
                // A text of the wrong kind spoils its row only.
                if ((registry.ValueExists(nameValue) && !registry.HasString(nameValue)) ||
                    (registry.ValueExists(levelValue) && !registry.HasString(levelValue)))
                    continue;
                const QString name = registry.ReadString(nameValue);
                const QString level =
                    registry.ValueExists(levelValue) ? registry.ReadString(levelValue) : QStringLiteral(" ");
                if (name == ScoreTable::Placeholder)
                    continue;
                bool ok = false;
                const qint32 v = ScoreTable::StoredScore(registry, i, &ok);
                if (ok)
                    mergeRow(slotNames[j - 1], v, level);
            }
        }
        registry.CloseKey();
    }
}

void ShownScores::FillOne(const ScoreTable &grid)
{
    for (int i = 1; i <= RowCount; ++i) {
        TScore &row = Row(i);
        row.name = grid.Row(i - 1).name;
        row.score = grid.Row(i - 1).score;
        row.level = grid.Row(i - 1).level;
    }
}

namespace {

// Steps after the rows are built: the highlighted row and `ScoreQualifies`.
void markRunningScore(ScoreListState &state, const ScoreCursorInput &in)
{
    const qint32 R = in.runningScore;
    if (state.view != ScoreView::One)
        state.highlightedRow = 9;
    for (int i = ShownScores::RowCount; i >= 1; --i) {
        qint32 s = 0;
        if (scoreOf(state.shown.Row(i), &s) && s < R)
            state.highlightedRow = i - 1;
    }
    state.ScoreQualifies = in.grid->HasRowBelow(R);
    if (!state.ScoreQualifies && state.view != ScoreView::Online)
        state.highlightedRow = 9;
}

void fallBackToAll(ScoreListState &state, const ScoreCursorInput &in)
{
    state.view = ScoreView::All;
    state.fetching = false;
    state.shown.FillAll(*in.registry, in.slotNames);
}

} // namespace

void Kursor_Na_Wynik(ScoreListState &state, const ScoreCursorInput &in)
{
    const qint32 R = in.runningScore;
    if (state.view == ScoreView::Online) {
        qint32 first = 0;
        qint32 last = 0;
        const bool inside = scoreOf(state.shown.Row(1), &first) && scoreOf(state.shown.Row(10), &last) &&
                            first >= R && last < R;
        if (!inside) {
            if (in.fetch && in.fetch())
                state.fetching = true;
            else
                fallBackToAll(state, in);
        }
    } else if (state.view == ScoreView::All) {
        state.shown.FillAll(*in.registry, in.slotNames);
    } else {
        state.shown.FillOne(*in.grid);
    }
    markRunningScore(state, in);
}

bool OnlineRowsArrived(ScoreListState &state, bool refilled, const ScoreCursorInput &in)
{
    if (state.view != ScoreView::Online || !state.fetching)
        return false;
    state.fetching = false;
    if (!refilled)
        fallBackToAll(state, in);
    markRunningScore(state, in);
    return true;
}

void BtnListClick(ScoreListState &state, int tag, const ScoreCursorInput &input)
{
    if (tag < 1 || tag > 3)
        return;
    state.view = static_cast<ScoreView>(tag);
    state.fetching = false;
    if (state.view == ScoreView::Online) {
        for (TScore &row : state.shown.Rows())
            row = TScore{};
        if (input.fetch && input.fetch())
            state.fetching = true;
    }
    Kursor_Na_Wynik(state, input);
}

} // namespace pomble

#pragma once
// One row behind the score list's "ALL" and "Online" views.

#include <QString>

#include <array>

namespace pomble {

struct TScore {
    QString Place;
    QString Name;
    QString Score;
    QString Online4;
    QString Country;
    QString Online6;
    QString Spare;
    QString Level;
};

// Rows 1..10 of the list live at indices 0..9.
using TShownScores = std::array<TScore, 10>;

} // namespace pomble

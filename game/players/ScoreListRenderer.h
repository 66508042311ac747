#pragma once

#include "ShownScores.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <array>
#include <functional>

class QPainter;

namespace pomble {

class ScoreTable;

// The flag picture (18 x 12) of a lower-case alpha-2 code; unknown codes get the flag of
// the first country of the list.
using FlagLookup = std::function<QImage(const QString &code)>;

// Renders the score list (`PokazListe`) into the 190 x 230 score picture, cell by cell
// (`ListaDrawCell`): ten rows of 22 pixels, columns 24, 96, 51 and 20 wide, no grid lines.
class ScoreListRenderer {
public:
    static constexpr int Width = 190;
    static constexpr int Height = 230;
    static constexpr int RowHeight = 22;
    static constexpr std::array<int, 4> ColumnWidths = {24, 96, 51, 20};
    static constexpr int FlagMargin = 2; // between a flag and the picture's right edge
    static constexpr int NameMargin = 2; // each side of an elided name
    static const QColor HighlightFill;   // RGB(253, 207, 156)
    static const QColor RowFill;         // RGB(252, 251, 250)

    static QRect CellRect(int row, int column);
    static QFont GridFont(); // "Comic Sans MS", bold, 13 px
    // Left edge of a text centred as the grid centres it.
    static int TextLeft(const QRect &cell, int textWidth);

    explicit ScoreListRenderer(FlagLookup flags = {});

    QImage PokazListe(const ScoreTable &grid, const ScoreListState &state) const;
    void ListaDrawCell(QPainter &painter, int row, int column, const QRect &cell, const ScoreTable &grid,
                       const ScoreListState &state) const;

private:
    FlagLookup m_flags;
};

} // namespace pomble

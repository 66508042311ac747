#include "ScoreListRenderer.h"

#include "ScoreTable.h"

#include <QFontMetrics>
#include <QPainter>

namespace pomble {

const QColor ScoreListRenderer::HighlightFill = QColor(253, 207, 156);
const QColor ScoreListRenderer::RowFill = QColor(252, 251, 250);

QRect ScoreListRenderer::CellRect(int row, int column)
{
    int left = 0;
    for (int c = 0; c < column; ++c)
        left += ColumnWidths[c];
    return QRect(left, row * RowHeight, ColumnWidths[column], RowHeight);
}

QFont ScoreListRenderer::GridFont()
{
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

int ScoreListRenderer::TextLeft(const QRect &cell, int textWidth)
{
    // Integer division truncates toward zero, as the grid's own arithmetic does.
    return cell.left() + cell.width() / 2 - (textWidth - 1) / 2;
}

ScoreListRenderer::ScoreListRenderer(FlagLookup flags) : m_flags(std::move(flags)) {}

QImage ScoreListRenderer::PokazListe(const ScoreTable &grid, const ScoreListState &state) const
{
    // The strip below the ten rows stays white, as a fresh bitmap is.
    QImage picture(Width, Height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(GridFont());
    for (int r = 0; r < ScoreTable::RowCount; ++r)
        for (int c = 0; c < int(ColumnWidths.size()); ++c)
            ListaDrawCell(painter, r, c, CellRect(r, c), grid, state);
    return picture;
}

void ScoreListRenderer::ListaDrawCell(QPainter &painter, int row, int column, const QRect &cell,
                                      const ScoreTable &grid, const ScoreListState &state) const
{
    const TScore &shown = state.shown.Row(row + 1);
    // Rows waiting for the server are empty; marking one would point at nothing.
    const bool waiting = state.view == ScoreView::Online && shown.score.isEmpty();
    painter.fillRect(cell, row == state.highlightedRow && !waiting ? HighlightFill : RowFill);

    QString text = grid.Cell(row, column);
    if (state.view == ScoreView::All) {
        if (column == 1)
            text = shown.name;
        if (column == 2)
            text = shown.score;
        if (column == 3)
            text = shown.level;
    } else if (state.view == ScoreView::Online) {
        if (column == 0)
            text = shown.place;
        if (column == 1)
            text = shown.name;
        if (column == 2)
            text = shown.score;
        if (column == 3) {
            // A row without a country (a row not from the server) shows no flag.
            if (m_flags && !shown.country.isEmpty()) {
                const QImage flag = m_flags(shown.country.toLower());
                // The last column runs past the picture's right edge: the flag keeps clear of it.
                if (!flag.isNull())
                    painter.drawImage(qMin(cell.left() + 1, Width - FlagMargin - flag.width()),
                                      cell.top() + 5, flag);
            }
            return;
        }
    }

    const QFontMetrics metrics(painter.font());
    // A long name would run under its neighbours' text.
    if (column == 1 && metrics.horizontalAdvance(text) > cell.width() - 2 * NameMargin)
        text = metrics.elidedText(text, Qt::ElideRight, cell.width() - 2 * NameMargin);
    const int x = TextLeft(cell, metrics.horizontalAdvance(text));
    painter.setPen(Qt::black);
    painter.drawText(x, cell.top() + metrics.ascent(), text);
}

} // namespace pomble

#pragma once
// The demo score grid "Lista" of the main page: ten rows of a made-up table, drawn into the
// score list picture so the page shows what a skin's score list will look like.

#include <QColor>
#include <QImage>
#include <QWidget>

class QPainter;

namespace pomble {

class ReplicaPicture;

class DemoScoreList : public QWidget {
    Q_OBJECT
public:
    static constexpr int ColCount = 4;
    static constexpr int RowCount = 10;
    static constexpr int RowHeight = 22;
    // The grid's background, teal (skin colour 8421376); it is see-through in the picture.
    static QColor Background() { return QColor(0, 128, 128); }

    explicit DemoScoreList(QWidget *parent);

    // Row r: r + 1, "System", 750 - 50 r right-aligned in seven characters, "-".
    void Fill();
    QString Cell(int col, int row) const { return cells_[row][col]; }
    QColor FontColor() const { return Qt::black; }

    void ListaDrawCell(QPainter &p, int col, int row, const QRect &rect) const;
    QImage Render() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString cells_[RowCount][ColCount];
    int selectedRow_ = -1;
};

// Shows the grid, copies its picture onto ImageScore's picture with the teal left out, hides
// the grid again.
void PokazListe(DemoScoreList *Lista, ReplicaPicture *ImageScore);

} // namespace pomble

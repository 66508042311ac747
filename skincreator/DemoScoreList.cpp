#include "DemoScoreList.h"

#include "ReplicaComponents.h"
#include "SystemColours.h"

#include <QPainter>

namespace pomble {

namespace {
constexpr int colWidths[DemoScoreList::ColCount] = {24, 96, 51, 20};
}

DemoScoreList::DemoScoreList(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Lista"));
    int width = 0;
    for (int w : colWidths)
        width += w;
    resize(width, RowCount * RowHeight);
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPixelSize(13);
    f.setBold(true);
    setFont(f);
}

void DemoScoreList::Fill()
{
    for (int r = 0; r < RowCount; ++r) {
        cells_[r][0] = QString::number(r + 1);
        cells_[r][1] = QStringLiteral("System");
        cells_[r][2] = QString::asprintf("%7d", 750 - 50 * r);
        cells_[r][3] = QStringLiteral("-");
    }
    selectedRow_ = RowCount - 1;
    update();
}

void DemoScoreList::ListaDrawCell(QPainter &p, int col, int row, const QRect &rect) const
{
    p.fillRect(rect, Background());
    const QString text = cells_[row][col];
    p.setFont(font());
    const QRect place(rect.left(), rect.top(), rect.width(), rect.height());
    const int flags = Qt::AlignHCenter | Qt::AlignTop;
    p.setPen(pomble::skin::SystemColour(21));
    p.drawText(place.translated(1, 1), flags, text);
    p.setPen(FontColor());
    p.drawText(place, flags, text);
    if (row == selectedRow_) {
        // The selected row is the grid's focused one.
        QPen dotted(Qt::black, 1, Qt::DotLine);
        p.setPen(dotted);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

QImage DemoScoreList::Render() const
{
    QImage image(size(), QImage::Format_ARGB32);
    image.fill(Background());
    QPainter p(&image);
    int top = 0;
    for (int r = 0; r < RowCount; ++r) {
        int left = 0;
        for (int c = 0; c < ColCount; ++c) {
            ListaDrawCell(p, c, r, QRect(left, top, colWidths[c], RowHeight));
            left += colWidths[c];
        }
        top += RowHeight;
    }
    return image;
}

void DemoScoreList::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, Render());
}

void PokazListe(DemoScoreList *Lista, ReplicaPicture *ImageScore)
{
    if (!Lista || !ImageScore)
        return;
    Lista->show();
    Lista->update();
    QImage list = Lista->Render().convertToFormat(QImage::Format_ARGB32);
    const QRgb teal = DemoScoreList::Background().rgb();
    for (int y = 0; y < list.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(list.scanLine(y));
        for (int x = 0; x < list.width(); ++x) {
            if (line[x] == teal)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    QImage picture = ImageScore->Picture();
    if (picture.isNull()) {
        picture = QImage(ImageScore->size(), QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
    } else {
        picture = picture.convertToFormat(QImage::Format_ARGB32);
    }
    {
        QPainter p(&picture);
        p.drawImage(0, 0, list);
    }
    ImageScore->setPicture(picture);
    Lista->hide();
}

} // namespace pomble

#include "FlagIcon.h"

#include "CountryList.h"

#include <QIconEngine>
#include <QPixmap>

namespace pomble {

namespace {

class FlagIconEngine : public QIconEngine {
public:
    explicit FlagIconEngine(int index) : index_(index) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    // Every flag, and the blank one of a row without a flag, has the same size.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        QSize actual(FlagWidth, FlagHeight);
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }
    QIconEngine *clone() const override { return new FlagIconEngine(index_); }

private:
    const QIcon &icon()
    {
        if (icon_.isNull())
            icon_ = QIcon(QPixmap::fromImage(flag(index_)));
        return icon_;
    }

    int index_;
    QIcon icon_;
};

} // namespace

QIcon flagIcon(int index) { return QIcon(new FlagIconEngine(index)); }

} // namespace pomble

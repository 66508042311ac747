#include <QtTest>

#include <QSignalSpy>

#include "TVqProMouseRegion.h"

namespace pomble {

using R = TVqProMouseRegion;

namespace {

const QColor kBack(255, 0, 255);

QImage shot(QWidget *w)
{
    QImage img(w->size(), QImage::Format_ARGB32);
    img.fill(kBack);
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

void send(QWidget &w, QEvent::Type type, QPoint pt, Qt::MouseButton button)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent e(type, pt, w.mapToGlobal(pt), button, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

} // namespace

class TestVqProMouseRegion : public QObject {
    Q_OBJECT

private slots:
    void defaults();
    void paintsNothingAtRunTime();
    void dashedOutlineInDesignMode();
    void click_data();
    void click();
    void doubleClickIsNoSecondClick();
    void enterLeave();
};

void TestVqProMouseRegion::defaults()
{
    R r;
    QCOMPARE(r.geometry(), QRect(0, 0, 105, 105));
    for (const char *name : {"Tag", "Hint", "Left", "Top", "Width", "Height", "Enabled", "Visible"})
        QVERIFY2(r.metaObject()->indexOfProperty(name) >= 0, name);
    r.setProperty("Top", 12);
    r.setProperty("Height", 30);
    QCOMPARE(r.geometry(), QRect(0, 12, 105, 30));
}

void TestVqProMouseRegion::paintsNothingAtRunTime()
{
    R r;
    const QImage img = shot(&r);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            QCOMPARE(QColor(img.pixel(x, y)), kBack);
}

void TestVqProMouseRegion::dashedOutlineInDesignMode()
{
    R r;
    r.resize(60, 40);
    r.setDesignMode(true);
    const QImage img = shot(&r);
    int ink = 0, blank = 0;
    for (int x = 0; x < 60; ++x) {
        (QColor(img.pixel(x, 0)) == kBack ? blank : ink)++;
        (QColor(img.pixel(x, 39)) == kBack ? blank : ink)++;
    }
    QVERIFY(ink > 0);
    QVERIFY(blank > 0); // dashed, not solid
    for (int y = 1; y < 39; ++y)
        for (int x = 1; x < 59; ++x)
            QCOMPARE(QColor(img.pixel(x, y)), kBack); // no fill
}

void TestVqProMouseRegion::click_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");

    QTest::newRow("inside") << int(Qt::LeftButton) << QPoint(50, 50) << 1;
    QTest::newRow("last pixel") << int(Qt::LeftButton) << QPoint(104, 104) << 1;
    QTest::newRow("outside") << int(Qt::LeftButton) << QPoint(50, 105) << 0;
    QTest::newRow("right button") << int(Qt::RightButton) << QPoint(50, 50) << 0;
}

void TestVqProMouseRegion::click()
{
    QFETCH(int, button);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);

    R r;
    QSignalSpy clicked(&r, &R::OnClick);
    QSignalSpy downs(&r, &R::OnMouseDown);
    QSignalSpy ups(&r, &R::OnMouseUp);
    const auto b = Qt::MouseButton(button);
    send(r, QEvent::MouseButtonPress, QPoint(50, 50), b);
    send(r, QEvent::MouseButtonRelease, releaseAt, b);
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(downs.count(), 1);
    QCOMPARE(ups.count(), 1);
    QCOMPARE(downs.first().at(0).value<Qt::MouseButton>(), b);

    // A release without a press of its own never clicks.
    send(r, QEvent::MouseButtonRelease, QPoint(50, 50), Qt::LeftButton);
    QCOMPARE(clicked.count(), clicks);
}

void TestVqProMouseRegion::doubleClickIsNoSecondClick()
{
    R r;
    QSignalSpy clicked(&r, &R::OnClick);
    QSignalSpy dbl(&r, &R::OnDblClick);
    const QPoint pt(20, 20);
    send(r, QEvent::MouseButtonPress, pt, Qt::LeftButton);
    send(r, QEvent::MouseButtonRelease, pt, Qt::LeftButton);
    send(r, QEvent::MouseButtonDblClick, pt, Qt::LeftButton);
    send(r, QEvent::MouseButtonRelease, pt, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(dbl.count(), 1);
}

void TestVqProMouseRegion::enterLeave()
{
    R r;
    QSignalSpy entered(&r, &R::OnMouseEnter);
    QSignalSpy left(&r, &R::OnMouseLeave);
    QEnterEvent in(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&r, &in);
    QEvent out(QEvent::Leave);
    QApplication::sendEvent(&r, &out);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 1);
}

} // namespace pomble

QTEST_MAIN(pomble::TestVqProMouseRegion)
#include "tst_vqpromouseregion.moc"

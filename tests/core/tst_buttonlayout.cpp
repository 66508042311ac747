// The designed windows as built: no button's plate reaches into another's, so none crowds a
// neighbour or seems to cover it.

#include "../players/TestHome.h"
#include "ErrorReportingApplication.h"
#include "StartUp.h"
#include "TVqPngButton.h"

#include <QTemporaryDir>
#include <QtTest>

namespace pomble {

namespace {

// Where a button's up picture is solid, as a rectangle in window coordinates.
struct Plate {
    QString name;
    QRect solid;
};

QRect solidPart(const QImage &picture)
{
    QRect r;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) >= 128)
                r |= QRect(x, y, 1, 1);
    return r;
}

QList<Plate> plates(QWidget &window)
{
    QList<Plate> shown;
    for (TVqPngButton *b : window.findChildren<TVqPngButton *>()) {
        const QImage up = b->GlyphUp().convertToFormat(QImage::Format_ARGB32);
        if (!b->isVisibleTo(&window) || up.isNull())
            continue;
        const QPoint at =
            b->mapTo(&window, QPoint((b->width() - up.width()) / 2, (b->height() - up.height()) / 2));
        const QRect button(b->mapTo(&window, QPoint()), b->size());
        shown.append({b->objectName(), solidPart(up).translated(at) & button});
    }
    return shown;
}

} // namespace

class ButtonLayoutTest : public QObject {
    Q_OBJECT
    TestHome home;

private slots:
    void initTestCase()
    {
        QDir().mkpath(home.path() + "/data/Pomble");
        ErrorReportingApplication::setReporter([](const QString &text) { qWarning() << text; });
    }

    void picturesDoNotOverlap_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *name : {"Form1", "FrmSet", "FormUser", "FormInfo"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void picturesDoNotOverlap()
    {
        QFETCH(QString, window);
        QTemporaryDir program;
        GameWindows w(program.path() + "/");
        QWidget *shownWindow = window == "Form1"      ? static_cast<QWidget *>(&w.Form1)
                               : window == "FrmSet"   ? static_cast<QWidget *>(&w.FrmSet)
                               : window == "FormUser" ? static_cast<QWidget *>(&w.FormUser)
                                                      : static_cast<QWidget *>(&w.FormInfo);
        const QList<Plate> buttons = plates(*shownWindow);
        QVERIFY(buttons.size() >= 1);
        for (int i = 0; i < buttons.size(); ++i)
            for (int j = i + 1; j < buttons.size(); ++j)
                QVERIFY2(
                    !buttons[i].solid.intersects(buttons[j].solid),
                    qPrintable(QStringLiteral("%1 and %2 overlap").arg(buttons[i].name, buttons[j].name)));
    }
};

} // namespace pomble

QTEST_MAIN(pomble::ButtonLayoutTest)
#include "tst_buttonlayout.moc"

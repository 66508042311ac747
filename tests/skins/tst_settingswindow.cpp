// The settings window's ball-set list: every set's name shows whole beside its preview in the
// closed list, as the window is built and after a skin narrows the list or enlarges its font.

#include "SettingsHost.h"
#include "TFrmSet.h"

#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QtTest>

namespace pomble {

namespace {

QImage strip()
{
    QImage image(405, 45, QImage::Format_ARGB32);
    image.fill(QColor(200, 120, 40));
    return image;
}

class Host : public SettingsHost {
public:
    QImage builtInBallStrip() const override { return strip(); }
    void WybGrafChange(const QString &) override {}
    void applySkin(const QString &) override {}
    void BtnHide2Click() override {}
    void showInfoWindow() override {}
    void KasujWszystkieWyniki1Click() override {}
    void WyborMenuKasuj(int) override {}
    void BtnSendScoreClick() override {}
    void BtnDailyClick() override {}
    void followSettingsWindow(const QPoint &) override {}
    void returnToMainWindow() override {}
};

// The width of the dark text drawn right of the preview, before the arrow.
int textInkWidth(QComboBox &list)
{
    const QImage image = list.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QStyleOptionComboBox option;
    option.initFrom(&list);
    const QRect field =
        list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
    const QRect arrow =
        list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &list);
    int first = -1, last = -1;
    for (int x = field.left() + list.iconSize().width() + 1; x < std::min(arrow.left(), image.width()); ++x)
        for (int y = field.top(); y <= field.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 90) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

} // namespace

class SettingsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void ballSetNamesShowWhole_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("fontSize");
        QTest::newRow("as built") << 0 << 0;
        QTest::newRow("a skin's narrower list") << 236 << 0;
        QTest::newRow("a skin's larger font") << 0 << 17;
    }
    void ballSetNamesShowWhole()
    {
        QFETCH(int, width);
        QFETCH(int, fontSize);
        QTemporaryDir program;
        QVERIFY(QDir().mkpath(program.filePath("Balls")));
        QVERIFY(strip().save(program.filePath("Balls/kolorowe.png")));
        Host host;
        TFrmSet window(host, {program.path() + "/", program.path() + "/"});
        window.FormCreate();
        QComboBox &list = *window.ballsList();
        if (width)
            list.resize(width, list.height());
        if (fontSize) {
            QFont f = list.font();
            f.setPixelSize(fontSize);
            list.setFont(f);
        }
        window.show(); // as the settings button shows it, after any skin
        QCOMPARE(list.count(), 2);
        for (int i = 0; i < list.count(); ++i) {
            list.setCurrentIndex(i);
            const QString text = list.itemText(i);
            const int advance = list.fontMetrics().horizontalAdvance(text);
            const int ink = textInkWidth(list);
            QVERIFY2(ink >= advance * 9 / 10,
                     qPrintable(QStringLiteral("%1: %2 of %3 pixels").arg(text).arg(ink).arg(advance)));
            QVERIFY(list.iconSize().width() >= 90); // still a preview of six balls
        }
    }
};

} // namespace pomble

QTEST_MAIN(pomble::SettingsWindowTest)
#include "tst_settingswindow.moc"

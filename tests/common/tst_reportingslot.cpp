// A slot's exception is shown where the slot is entered and never goes back into the signal.
#include "ErrorReportingApplication.h"
#include "TVqPngButton.h"

#include <QtTest>

#include <stdexcept>

namespace pomble {

namespace {

QStringList reported;
void collect(const QString &text) { reported << text; }

} // namespace

class TestReportingSlot : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        reported.clear();
        ErrorReportingApplication::setReporter(collect);
    }
    void cleanup() { ErrorReportingApplication::setReporter(nullptr); }

    void thrownInASlotIsShownThere_data()
    {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a standard exception") << true << "nie można zapisać pliku";
        QTest::newRow("anything else") << false << QStringLiteral("Nieznany błąd.");
    }
    void thrownInASlotIsShownThere()
    {
        QFETCH(bool, standard);
        QFETCH(QString, shown);
        TVqPngButton button;
        int after = 0;
        const auto fail = [standard] {
            if (standard)
                throw std::runtime_error("nie można zapisać pliku");
            throw 7;
        };
        QObject::connect(&button, &TVqPngButton::OnClick, &button, ReportingSlot(fail));
        // A slot connected after the failing one still runs: the signal goes on.
        QObject::connect(&button, &TVqPngButton::OnClick, &button, [&after] { ++after; });
        button.resize(40, 40);
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(reported, QStringList{shown});
        QCOMPARE(after, 1);
        // The button is ready for the next press.
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(reported.size(), 2);
        QCOMPARE(after, 2);
    }

    void signalArgumentsAreNotNeeded()
    {
        QObject object;
        QObject::connect(&object, &QObject::objectNameChanged, &object,
                         ReportingSlot([] { throw std::runtime_error("y"); }));
        object.setObjectName("z");
        QCOMPARE(reported, QStringList{"y"});
    }
};

} // namespace pomble

QTEST_MAIN(pomble::TestReportingSlot)
#include "tst_reportingslot.moc"

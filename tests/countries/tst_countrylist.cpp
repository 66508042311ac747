#include "CountryList.h"
#include "FlagIcon.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace pomble {

namespace {

QString rowText(const TCountry &c)
{
    return QStringLiteral("%1;%2;%3;%4").arg(c.Name, c.Alpha2, c.Alpha3).arg(c.Numeric);
}

int indexOfRow(const QString &text)
{
    const auto &rows = CountryList();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rowText(rows[i]) == text)
            return int(i);
    }
    return -1;
}

} // namespace

class CountryListTest : public QObject {
    Q_OBJECT

private slots:
    void listIsTheStandardOf2010();
    void rowsAsStored_data();
    void rowsAsStored();
    void indexOfCode_data();
    void indexOfCode();
    void preselectionByLocale_data();
    void preselectionByLocale();
    void systemLocaleIsUsed();
    void everyRowHasAFlag();
    void flagIsCentredPicture();
    void flagOutsideTheListIsBlank();
    void flagIconShowsTheFlag_data();
    void flagIconShowsTheFlag();
};

void CountryListTest::listIsTheStandardOf2010()
{
    const auto &rows = CountryList();
    QCOMPARE(int(rows.size()), 246);
    QCOMPARE(rowText(rows.front()), QStringLiteral("Aruba;AW;ABW;533"));
    QCOMPARE(rowText(rows.back()), QStringLiteral("Zimbabwe;ZW;ZWE;716"));

    // The stored text must parse back to itself: no leading zeros, no stray blanks or fields.
    QFile file(QStringLiteral(":/countries/countries.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 246);

    const QRegularExpression alpha2(QStringLiteral("^[A-Z]{2}$"));
    const QRegularExpression alpha3(QStringLiteral("^[A-Z]{3}$"));
    QSet<QString> codes2, codes3;
    QSet<int> numerics;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TCountry &c = rows[i];
        QCOMPARE(rowText(c), lines[int(i)]);
        QVERIFY2(alpha2.match(c.Alpha2).hasMatch(), qPrintable(lines[int(i)]));
        QVERIFY2(alpha3.match(c.Alpha3).hasMatch(), qPrintable(lines[int(i)]));
        QVERIFY2(c.Numeric > 0 && c.Numeric < 1000, qPrintable(lines[int(i)]));
        QVERIFY2(!c.Name.isEmpty(), qPrintable(lines[int(i)]));
        if (i > 0)
            QVERIFY2(rows[i - 1].Alpha3 < c.Alpha3, qPrintable(lines[int(i)]));
        codes2.insert(c.Alpha2);
        codes3.insert(c.Alpha3);
        numerics.insert(c.Numeric);
    }
    QCOMPARE(codes2.size(), 246);
    QCOMPARE(codes3.size(), 246);
    QCOMPARE(numerics.size(), 246);

    // The changes of December 2010 are not in.
    for (const char *gone : {"BQ", "CW", "SX", "SS"})
        QVERIFY2(!codes2.contains(QString::fromLatin1(gone)), gone);
    QVERIFY(indexOfRow(QStringLiteral("Netherlands Antilles;AN;ANT;530")) >= 0);
}

// clang-format off
void CountryListTest::rowsAsStored_data()
{
    QTest::addColumn<QString>("row");
    // The names that differ from the standard's.
    for (const char *row : {"Aland Islands;AX;ALA;248", "Cote d Ivoire;CI;CIV;384",
                            "Congo;CD;COD;180", "Micronesia;FM;FSM;583", "Iran;IR;IRN;364",
                            "Korea;KR;KOR;410", "Korea;KP;PRK;408", "Lao People s;LA;LAO;418",
                            "Moldova;MD;MDA;498", "Macedonia;MK;MKD;807",
                            "Palestinian Territory;PS;PSE;275", "Reunion;RE;REU;638",
                            "Taiwan;TW;TWN;158", "Tanzania;TZ;TZA;834"})
        QTest::newRow(row) << QString::fromLatin1(row);
    // Codes that are easy to get wrong: two-digit and one-digit numbers, codes whose
    // alpha-2 and alpha-3 differ in letters, and the values of the time (Sudan before 2011,
    // Serbia and Montenegro after their split).
    for (const char *row : {"Albania;AL;ALB;8", "Afghanistan;AF;AFG;4", "Antarctica;AQ;ATA;10",
                            "Poland;PL;POL;616", "Sudan;SD;SDN;736", "Serbia;RS;SRB;688",
                            "Montenegro;ME;MNE;499", "Mayotte;YT;MYT;175",
                            "Comoros;KM;COM;174", "Cayman Islands;KY;CYM;136",
                            "French Southern Territories;TF;ATF;260",
                            "Saint Martin (French part);MF;MAF;663",
                            "United Kingdom;GB;GBR;826", "Germany;DE;DEU;276",
                            "Timor-Leste;TL;TLS;626", "Libyan Arab Jamahiriya;LY;LBY;434"})
        QTest::newRow(row) << QString::fromLatin1(row);
}
// clang-format on

void CountryListTest::rowsAsStored()
{
    QFETCH(QString, row);
    QVERIFY2(indexOfRow(row) >= 0, qPrintable(row));
}

// clang-format off
void CountryListTest::indexOfCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("expected");
    const int poland = indexOfRow(QStringLiteral("Poland;PL;POL;616"));
    QTest::newRow("upper case") << "PL" << poland;
    QTest::newRow("lower case, as the score service sends it") << "pl" << poland;
    QTest::newRow("mixed case") << "pL" << poland;
    QTest::newRow("not in the list") << "xx" << 0;
    QTest::newRow("removed in 2010") << "ss" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("alpha-3 is no alpha-2") << "pol" << 0;
    QTest::newRow("last row") << "zw" << 245;
    QTest::newRow("Netherlands Antilles") << "an"
                                          << indexOfRow(QStringLiteral("Netherlands Antilles;AN;ANT;530"));
}
// clang-format on

void CountryListTest::indexOfCode()
{
    QFETCH(QString, code);
    QFETCH(int, expected);
    QVERIFY(expected >= 0);
    QCOMPARE(CountryIndexOf(code), expected);
}

// clang-format off
void CountryListTest::preselectionByLocale_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("country");
    QTest::newRow("Polish") << "pl_PL.UTF-8" << "Poland;PL;POL;616";
    QTest::newRow("American") << "en_US.UTF-8" << "United States;US;USA;840";
    QTest::newRow("German") << "de_DE" << "Germany;DE;DEU;276";
    QTest::newRow("English in Poland") << "en_PL.UTF-8" << "Poland;PL;POL;616";
    QTest::newRow("with a modifier") << "sr_RS@latin" << "Serbia;RS;SRB;688";
    QTest::newRow("as BCP 47 writes it") << "pt-BR" << "Brazil;BR;BRA;76";
    QTest::newRow("with a script") << "zh-Hant-TW" << "Taiwan;TW;TWN;158";
    QTest::newRow("a bare language names no country") << "en" << "Zimbabwe;ZW;ZWE;716";
    QTest::newRow("nor does Polish alone") << "pl" << "Zimbabwe;ZW;ZWE;716";
    QTest::newRow("C locale") << "C" << "Zimbabwe;ZW;ZWE;716";
    QTest::newRow("C with UTF-8") << "C.UTF-8" << "Zimbabwe;ZW;ZWE;716";
    QTest::newRow("POSIX") << "POSIX" << "Zimbabwe;ZW;ZWE;716";
    QTest::newRow("nothing") << "" << "Zimbabwe;ZW;ZWE;716";
    // South Sudan got its code after the list was fixed.
    QTest::newRow("a country the list lacks") << "en_SS" << "Zimbabwe;ZW;ZWE;716";
}
// clang-format on

void CountryListTest::preselectionByLocale()
{
    QFETCH(QString, name);
    QFETCH(QString, country);
    const int expected = indexOfRow(country);
    QVERIFY(expected >= 0);
    QCOMPARE(CountryIndexForLocaleName(name), expected);
    QCOMPARE(CountryList()[std::size_t(245)].Name, QStringLiteral("Zimbabwe"));
}

void CountryListTest::systemLocaleIsUsed()
{
    // Run with LC_ALL set to each of these (see CMakeLists.txt).
    const QHash<QString, QString> expected{{"pl_PL.UTF-8", "Poland;PL;POL;616"},
                                           {"de_DE.UTF-8", "Germany;DE;DEU;276"},
                                           {"en_US.UTF-8", "United States;US;USA;840"},
                                           {"C", "Zimbabwe;ZW;ZWE;716"}};
    const QString locale = qEnvironmentVariable("LC_ALL");
    QVERIFY2(expected.contains(locale), qPrintable(locale));
    QCOMPARE(DefaultCountryIndex(), indexOfRow(expected.value(locale)));
    QCOMPARE(SystemLanguageAbbreviation(), locale == "C" ? QStringLiteral("C") : locale.left(2).toUpper());
}

void CountryListTest::everyRowHasAFlag()
{
    const auto &rows = CountryList();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QImage f = flag(int(i));
        const QByteArray what = rowText(rows[i]).toUtf8();
        QVERIFY2(QFile::exists(QStringLiteral(":/flags/%1.png").arg(rows[i].Alpha2.toLower())),
                 what.constData());
        QCOMPARE(f.size(), QSize(FlagWidth, FlagHeight));
        int opaque = 0;
        QSet<QRgb> colours;
        for (int y = 0; y < f.height(); ++y) {
            for (int x = 0; x < f.width(); ++x) {
                const QRgb p = f.pixel(x, y);
                if (qAlpha(p) == 255) {
                    ++opaque;
                    colours.insert(p);
                }
            }
        }
        // Not blank and not one flat colour; the smallest flag, Nepal's 9 x 11 pennant,
        // covers 60 pixels.
        QVERIFY2(opaque >= 50, what.constData());
        QVERIFY2(colours.size() >= 2, what.constData());
    }
}

void CountryListTest::flagIsCentredPicture()
{
    // Poland: white over red, 16 x 11 placed at (1, 0) with transparent columns either side.
    const QImage pl = flagFor(QStringLiteral("pl"));
    QCOMPARE(pl, flag(CountryIndexOf(QStringLiteral("PL"))));
    QCOMPARE(qAlpha(pl.pixel(0, 5)), 0);
    QCOMPARE(qAlpha(pl.pixel(17, 5)), 0);
    QCOMPARE(qAlpha(pl.pixel(9, 11)), 0);
    const QColor top = pl.pixelColor(9, 2);
    const QColor bottom = pl.pixelColor(9, 8);
    QVERIFY2(top.red() > 200 && top.green() > 200 && top.blue() > 200, "white half");
    QVERIFY2(bottom.red() > 180 && bottom.green() < 90 && bottom.blue() < 90, "red half");

    // Distinct countries get distinct pictures, and a code without a package flag still
    // gets one of its own.
    QVERIFY(flagFor(QStringLiteral("pl")) != flagFor(QStringLiteral("de")));
    QVERIFY(flagFor(QStringLiteral("aq")) != flagFor(QStringLiteral("pl")));
    // An unknown code shows the first row's flag.
    QCOMPARE(flagFor(QStringLiteral("xx")), flag(0));
}

void CountryListTest::flagOutsideTheListIsBlank()
{
    for (int index : {-1, 246, 100000}) {
        const QImage f = flag(index);
        QCOMPARE(f.size(), QSize(FlagWidth, FlagHeight));
        QCOMPARE(qAlpha(f.pixel(9, 5)), 0);
    }
}

// clang-format off
void CountryListTest::flagIconShowsTheFlag_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("Poland") << CountryIndexOf("PL");
    QTest::newRow("first row") << 0;
    QTest::newRow("outside the list") << -1;
}
// clang-format on

void CountryListTest::flagIconShowsTheFlag()
{
    QFETCH(int, index);
    const QIcon icon = flagIcon(index);
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.actualSize(QSize(32, 32)), QSize(FlagWidth, FlagHeight));
    QCOMPARE(icon.actualSize(QSize(9, 9)), QSize(9, 6));
    const QImage expected = flag(index);
    QCOMPARE(icon.pixmap(QSize(FlagWidth, FlagHeight)).toImage().convertToFormat(expected.format()),
             expected);
    QCOMPARE(QIcon(icon).pixmap(QSize(FlagWidth, FlagHeight), QIcon::Disabled).size(),
             QSize(FlagWidth, FlagHeight));
}

} // namespace pomble

QTEST_MAIN(pomble::CountryListTest)
#include "tst_countrylist.moc"

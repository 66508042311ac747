// The top-list page speaks the browser's language: Polish as it always was, unless the
// browser's Accept-Language prefers English or names neither language.

#include "TopListPage.h"

#include <QRegularExpression>
#include <QTest>

namespace pomble {

using pomble::server::ListedScore;
using pomble::server::PageLanguage;

namespace {

std::string page(PageLanguage language, bool withRows)
{
    std::vector<ListedScore> rows;
    if (withRows)
        rows = {{1, 900, "Zażółć", "pl", 0, 0}, {2, 500, "Anne", "de", 0, 0}};
    return pomble::server::topListPage(pomble::server::topListQuery("pl", "1", "", true), rows, language);
}

// The page less what players and countries bring.
QString ownTexts(std::string html)
{
    QString text = QString::fromStdString(html);
    text.remove(QRegularExpression(QStringLiteral("<option[^>]*>[^<]*</option>|<td class=\"name\">[^<]*</td>"
                                                  "|<span class=\"cname\">[^<]*</span>|title=\"[^\"]*\"")));
    return text;
}

} // namespace

class TestTopListLanguage : public QObject {
    Q_OBJECT

private slots:
    void languageFromTheHeader_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("english");
        QTest::newRow("no header") << "" << false;
        QTest::newRow("Polish") << "pl-PL,pl;q=0.9" << false;
        QTest::newRow("Polish before English") << "pl,en-US;q=0.8,en;q=0.7" << false;
        QTest::newRow("English") << "en-US,en;q=0.9" << true;
        QTest::newRow("English before Polish") << "en-GB, pl;q=0.5" << true;
        QTest::newRow("English weighs more, listed later") << "pl;q=0.4, en;q=0.9" << true;
        QTest::newRow("equal weights: first listed") << "en, pl" << true;
        QTest::newRow("neither language") << "de-DE,de;q=0.9" << true;
        QTest::newRow("Polish among others") << "de, pl;q=0.8" << false;
        QTest::newRow("Polish refused") << "pl;q=0, *" << true;
        QTest::newRow("anything") << "*" << false;
        QTest::newRow("case and blanks") << "  PL-pl ; q=1 " << false;
    }
    void languageFromTheHeader()
    {
        QFETCH(QString, header);
        QFETCH(bool, english);
        QCOMPARE(pomble::server::pageLanguage(header.toStdString()) == PageLanguage::English, english);
    }

    void englishPageHasNoPolishText_data()
    {
        QTest::addColumn<bool>("withRows");
        QTest::newRow("empty list") << false;
        QTest::newRow("rows") << true;
    }
    void englishPageHasNoPolishText()
    {
        QFETCH(bool, withRows);
        const QString english = ownTexts(page(PageLanguage::English, withRows));
        static const QRegularExpression polish(
            QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ„]|\\b(kulek|kulki|Kraj|Gracz|Punkty|"
                           "Miejsce|Pokaż|Lista|setka|Poziom)\\b|lang=\"pl\""));
        const auto found = polish.match(english);
        QVERIFY2(!found.hasMatch(), qPrintable(found.captured()));
        QVERIFY(english.contains(QStringLiteral("lang=\"en\"")));
        QVERIFY(english.contains(QStringLiteral("5 colours")));
        // Countries by their English names, in English order.
        const QString full = QString::fromStdString(page(PageLanguage::English, withRows));
        QVERIFY(full.contains(QStringLiteral(">Poland (your country)</option>")));
        QVERIFY(full.indexOf(QStringLiteral(">Germany</option>")) <
                full.indexOf(QStringLiteral(">Hungary</option>")));
    }

    void polishPageKeepsItsTexts()
    {
        const QString polish = QString::fromStdString(page(PageLanguage::Polish, true));
        for (const char *text :
             {"<html lang=\"pl\">", "Internetowa Top Lista", "5 kulek", "<th class=\"place\">Miejsce</th>",
              ">Polska (Twój kraj)</option>", "Cały świat – najlepsza setka, 5 kulek",
              "Ustawienia → „Wyślij moje wyniki na Top Liste Internetową!”"})
            QVERIFY2(polish.contains(QString::fromUtf8(text)), text);
        QCOMPARE(page(PageLanguage::Polish, false),
                 pomble::server::topListPage(pomble::server::topListQuery("pl", "1", "", true), {}));
    }
};

} // namespace pomble

QTEST_GUILESS_MAIN(pomble::TestTopListLanguage)
#include "tst_toplistlanguage.moc"

#include "SavedGameProblemText.h"

#include <QCoreApplication>

namespace pomble {

namespace {

// Each text written out in its call, so that the translation update finds it.

// "1 bajt", "2 bajty", "5 bajtów", "22 bajty": the Polish form chosen here, each translated.
QString byteCount(long long n)
{
    static const char *const forms[] = {QT_TRANSLATE_NOOP("SavedGame", "%1 bajt"),
                                        QT_TRANSLATE_NOOP("SavedGame", "%1 bajty"),
                                        QT_TRANSLATE_NOOP("SavedGame", "%1 bajtów")};
    const long long tens = n % 100, ones = n % 10;
    const int form = n == 1 ? 0 : (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14)) ? 1 : 2;
    return QCoreApplication::translate("SavedGame", forms[form]).arg(n);
}

QString reason(const SavedGameProblem &p)
{
    using Code = SavedGameProblemCode;
    const auto n = [&p](int i) { return QString::number(p.values[std::size_t(i)]); };
    switch (p.code) {
    case Code::None: return {};
    case Code::ShorterThanHeader:
        return QCoreApplication::translate("SavedGame", "plik ma %1, mniej niż nagłówek.")
            .arg(byteCount(p.values[0]));
    case Code::UnknownLevel:
        return QCoreApplication::translate("SavedGame", "nieznany poziom gry %1 (dozwolone 0–2).").arg(n(0));
    case Code::HistoryTooLong:
        return QCoreApplication::translate(
                   "SavedGame", "za długa historia ruchów (ostatnia pozycja %1, dozwolone najwyżej %2).")
            .arg(n(0), n(1));
    case Code::PositionOutsideHistory:
        return QCoreApplication::translate("SavedGame",
                                           "bieżąca pozycja %1 leży poza historią ruchów (0–%2).")
            .arg(n(0), n(1));
    case Code::ColumnsOutOfRange:
        return QCoreApplication::translate("SavedGame", "liczba kolumn %1 poza zakresem 3–%2.")
            .arg(n(0), n(1));
    case Code::RowsOutOfRange:
        return QCoreApplication::translate("SavedGame", "liczba wierszy %1 poza zakresem 3–%2.")
            .arg(n(0), n(1));
    case Code::WrongSize:
        return QCoreApplication::translate("SavedGame", "plik ma %1, a powinien mieć %2 albo %3.")
            .arg(byteCount(p.values[0]), byteCount(p.values[1]), byteCount(p.values[2]));
    case Code::UnknownEnding: return QCoreApplication::translate("SavedGame", "nieznane zakończenie pliku.");
    case Code::ScoreDisagrees:
        return QCoreApplication::translate("SavedGame",
                                           "wynik pozycji %1 nie zgadza się z zakończeniem pliku.")
            .arg(n(0));
    case Code::UnknownCellCode:
        return QCoreApplication::translate("SavedGame", "nieznany kod pola %1 (pole %2 pozycji %3).")
            .arg(n(0), n(1), n(2));
    case Code::MissingPositions:
        return QCoreApplication::translate("SavedGame", "brakuje pozycji historii ruchów.");
    }
    return {};
}

} // namespace

QString DamagedSavedGameText(const SavedGameProblem &problem)
{
    return QCoreApplication::translate("SavedGame", "Plik zapisu gry jest uszkodzony: %1")
        .arg(reason(problem));
}

QString UnsavableGameText(const SavedGameProblem &problem)
{
    return QCoreApplication::translate("SavedGame", "Nie można zapisać gry: %1").arg(reason(problem));
}

} // namespace pomble

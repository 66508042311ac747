#include "Komunikaty.h"

#include <QCoreApplication>

namespace pomble {

Komunikaty::Komunikaty()
{
    texts_[1] = QCoreApplication::translate("Komunikaty", "Gratulacje!");
    texts_[2] = QCoreApplication::translate("Komunikaty", "Czas");
    texts_[3] = QCoreApplication::translate("Komunikaty", "Liczba osób Online: ");
    texts_[9] =
        QCoreApplication::translate("Komunikaty", "Błąd podczas wysyłania wyniku - spróbuj ponownie później");
    texts_[10] = QCoreApplication::translate("Komunikaty", "Błąd");
    texts_[11] = QCoreApplication::translate("Komunikaty", "Wyniki Wysłane - Chcesz zobaczyć Top Liste?");
    texts_[12] = QStringLiteral("Info");
    texts_[13] = QCoreApplication::translate(
        "Komunikaty", "Aby wysłać Swoje wyniki musisz wpisać się na pierwszym miejscu w swojej grze");
    texts_[14] = QCoreApplication::translate(
        "Komunikaty", "Naciśnij >OK< jeżeli chcesz skasować wszystkie wyniki w grze!!!");
    texts_[15] = QCoreApplication::translate(
        "Komunikaty", "Naciśnij >OK< jeżeli chcesz skasować wyniki w grze o liczbie kulek: ");
}

QString Komunikaty::text(int slot) const { return slot >= 1 && slot <= SlotCount ? texts_[slot] : QString(); }

void Komunikaty::setText(int slot, const QString &text)
{
    if (slot >= 1 && slot <= SlotCount)
        texts_[slot] = text;
}

} // namespace pomble

#include "Komunikaty.h"

Komunikaty::Komunikaty()
{
    texts_[1] = QStringLiteral("Gratulacje!");
    texts_[2] = QStringLiteral("Czas");
    texts_[3] = QStringLiteral("Liczba osób Online: ");
    texts_[9] = QStringLiteral("Błąd podczas wysyłania wyniku - spróbuj ponownie później");
    texts_[10] = QStringLiteral("Błąd");
    texts_[11] = QStringLiteral("Wyniki Wysłane - Chcesz zobaczyć Top Liste?");
    texts_[12] = QStringLiteral("Info");
    texts_[13] = QStringLiteral("Aby wysłać Swoje wyniki musisz wpisać się na pierwszym miejscu w swojej grze");
    texts_[14] = QStringLiteral("Naciśnij >OK< jeżeli chcesz skasować wszystkie wyniki w grze!!!");
    texts_[15] = QStringLiteral("Naciśnij >OK< jeżeli chcesz skasować wyniki w grze o liczbie kulek: ");
}

QString Komunikaty::text(int slot) const
{
    return slot >= 1 && slot <= SlotCount ? texts_[slot] : QString();
}

void Komunikaty::setText(int slot, const QString &text)
{
    if (slot >= 1 && slot <= SlotCount)
        texts_[slot] = text;
}

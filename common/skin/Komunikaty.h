#pragma once
// The game's 20 message texts, slots 1..20. A skin may replace single slots.

#include <QString>

#include <array>

namespace pomble {

class Komunikaty {
public:
    static constexpr int SlotCount = 20;
    Komunikaty(); // the default texts

    // An empty text for a slot outside 1..20.
    QString text(int slot) const;
    // A slot outside 1..20 is ignored: the table has no room for it.
    void setText(int slot, const QString &text);

private:
    std::array<QString, SlotCount + 1> texts_;
};

} // namespace pomble

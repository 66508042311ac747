#pragma once
// Finding a remembered skin or ball set in today's list. Choices are stored by name and by
// position; the name survives entries coming and going, the position is all older
// registries have.

#include <QString>
#include <QStringList>

#include <optional>

namespace pomble {

// The entry to select: the named one while it is listed; with no name (or an empty one) the
// position while it lies in the list; else the first entry. -1 only for an empty list.
int RememberedEntry(const QStringList &entries, const std::optional<QString> &name,
                    std::optional<int> position);

} // namespace pomble

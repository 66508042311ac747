#include "RememberedChoice.h"

namespace pomble {

int RememberedEntry(const QStringList &entries, const std::optional<QString> &name,
                    std::optional<int> position)
{
    if (entries.isEmpty())
        return -1;
    if (name && !name->isEmpty()) {
        const qsizetype at = entries.indexOf(*name);
        return at < 0 ? 0 : int(at);
    }
    if (position && *position >= 0 && *position < entries.size())
        return *position;
    return 0;
}

} // namespace pomble

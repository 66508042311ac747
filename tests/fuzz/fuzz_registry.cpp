// The registry file's text: whatever parses serialises, and that text parses to the same
// values of the same kinds and serialises to itself.

#include "FuzzSupport.h"
#include "RegistryFormat.h"

using namespace pomble;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text = fuzz::bytes(data, size);
    RegistryFormat::ValueMap map;
    if (!RegistryFormat::parse(text, &map))
        return 0;
    bool ok = false;
    const QByteArray written = RegistryFormat::serialise(map, &ok);
    fuzz::require(ok, "a parsed registry serialises");
    RegistryFormat::ValueMap again;
    fuzz::require(RegistryFormat::parse(written, &again), "a serialised registry parses");
    fuzz::require(again.size() == map.size(), "the same number of values");
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const auto other = again.constFind(it.key());
        fuzz::require(other != again.cend(), "every value survives");
        fuzz::require(other->metaType() == it->metaType(), "every value keeps its kind");
        fuzz::require(*other == *it, "every value keeps its content");
    }
    fuzz::require(RegistryFormat::serialise(again) == written, "serialising is stable");
    return 0;
}

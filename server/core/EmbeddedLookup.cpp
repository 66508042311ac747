#include "EmbeddedFiles.h"

#include <string>
#include <unordered_map>

namespace pomble::server {

const EmbeddedFile *findEmbedded(std::string_view name)
{
    static const auto index = [] {
        std::unordered_map<std::string, const EmbeddedFile *> map;
        for (const EmbeddedFile &f : embeddedFiles())
            map.emplace(f.name, &f);
        return map;
    }();
    const auto it = index.find(std::string(name));
    return it == index.end() ? nullptr : it->second;
}

} // namespace pomble::server

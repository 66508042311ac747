#pragma once
// Files built into the program (page style, script, fonts, flags, the country list).

#include <cstddef>
#include <string_view>
#include <vector>

namespace pomble::server {

struct EmbeddedFile {
    const char *name;
    const unsigned char *data;
    std::size_t size;

    std::string_view bytes() const { return {reinterpret_cast<const char *>(data), size}; }
};

const std::vector<EmbeddedFile> &embeddedFiles();

// nullptr when no file has that name.
const EmbeddedFile *findEmbedded(std::string_view name);

} // namespace pomble::server

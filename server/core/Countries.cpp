#include "Countries.h"

#include "EmbeddedFiles.h"
#include "Text.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace pomble::server {

namespace {

std::string polishNameOf(const std::string &upperCode, const std::string &fallback)
{
    icu::UnicodeString name;
    icu::Locale("", upperCode.c_str()).getDisplayCountry(icu::Locale("pl"), name);
    std::string utf8;
    name.toUTF8String(utf8);
    // ICU answers with the code itself when it has no name.
    return utf8.empty() || utf8 == upperCode ? fallback : utf8;
}

std::vector<Country> load()
{
    const EmbeddedFile *file = findEmbedded("countries.txt");
    if (!file)
        throw std::runtime_error("the country list is not built in");
    std::vector<Country> rows;
    const std::string_view text = file->bytes();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Name;AA;AAA;number; the name may hold a comma but never a ";".
        const auto a = line.find(';');
        if (a == std::string_view::npos || line.size() < a + 3)
            continue;
        const std::string upper(line.substr(a + 1, 2));
        const std::string name(line.substr(0, a));
        rows.push_back({toLowerAscii(upper), name, polishNameOf(upper, name)});
    }
    return rows;
}

} // namespace

const std::vector<Country> &countries()
{
    static const std::vector<Country> rows = load();
    return rows;
}

const std::vector<const Country *> &countriesByPolishName()
{
    static const std::vector<const Country *> sorted = [] {
        std::vector<const Country *> rows;
        for (const Country &c : countries())
            rows.push_back(&c);
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> polish(icu::Collator::createInstance(icu::Locale("pl"), status));
        if (U_FAILURE(status) || !polish) {
            std::sort(rows.begin(), rows.end(),
                      [](auto *a, auto *b) { return a->polishName < b->polishName; });
            return rows;
        }
        std::sort(rows.begin(), rows.end(), [&](const Country *a, const Country *b) {
            UErrorCode s = U_ZERO_ERROR;
            return polish->compareUTF8(a->polishName, b->polishName, s) == UCOL_LESS;
        });
        return rows;
    }();
    return sorted;
}

const Country *findCountry(std::string_view code)
{
    const std::string wanted = toLowerAscii(code);
    for (const Country &c : countries()) {
        if (c.code == wanted)
            return &c;
    }
    return nullptr;
}

} // namespace pomble::server

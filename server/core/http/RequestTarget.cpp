#include "RequestTarget.h"

#include "Text.h"

namespace pomble::server {

RequestTarget::RequestTarget(std::string_view target)
{
    const std::size_t mark = target.find('?');
    path_ = percentDecode(target.substr(0, mark), false);
    if (mark == std::string_view::npos)
        return;
    std::string_view query = target.substr(mark + 1);
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        const std::size_t eq = pair.find('=');
        const std::string_view key = pair.substr(0, eq);
        if (key.empty())
            continue;
        params_.emplace_back(percentDecode(key), eq == std::string_view::npos
                                                     ? std::string()
                                                     : percentDecode(pair.substr(eq + 1)));
    }
}

std::string RequestTarget::value(std::string_view key) const
{
    for (const auto &[k, v] : params_) {
        if (k == key)
            return v;
    }
    return std::string();
}

bool RequestTarget::has(std::string_view key) const
{
    for (const auto &p : params_) {
        if (p.first == key)
            return true;
    }
    return false;
}

} // namespace pomble::server

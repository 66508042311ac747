#include "RequestTarget.h"

#include "Text.h"

namespace pomble::server {

namespace {

// A "%" without two hex digits after it stays as it is.
std::string decoded(std::string_view text, bool plusIsSpace)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 2 < text.size()) {
            const int hi = hexDigitValue(text[i + 1]);
            const int lo = hexDigitValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += char(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += plusIsSpace && c == '+' ? ' ' : c;
    }
    return out;
}

} // namespace

RequestTarget::RequestTarget(std::string_view target)
{
    const std::size_t mark = target.find('?');
    path_ = decoded(target.substr(0, mark), false);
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
        params_.emplace_back(decoded(key, true), eq == std::string_view::npos
                                                     ? std::string()
                                                     : decoded(pair.substr(eq + 1), true));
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

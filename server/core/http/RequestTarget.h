#pragma once
// A request target split into its path and query parameters, both percent-decoded ("+" is a
// space in the query only).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pomble::server {

class RequestTarget {
public:
    explicit RequestTarget(std::string_view target);

    const std::string &path() const { return path_; }
    // The first value given for key; empty when there is none.
    std::string value(std::string_view key) const;
    bool has(std::string_view key) const;

private:
    std::string path_;
    std::vector<std::pair<std::string, std::string>> params_;
};

} // namespace pomble::server

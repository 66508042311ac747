#include "HttpMetrics.h"

#include <cstdio>

namespace pomble::server {

void HttpMetrics::request(const std::string &route, int status)
{
    std::lock_guard<std::mutex> lock(mutex_);
    ++requests_[{route, status}];
}

void HttpMetrics::send(const char *result)
{
    std::lock_guard<std::mutex> lock(mutex_);
    ++sends_[result];
}

void HttpMetrics::storeCall(double seconds)
{
    std::size_t i = 0;
    while (i < Bounds.size() && seconds > Bounds[i])
        ++i;
    std::lock_guard<std::mutex> lock(mutex_);
    ++storeBuckets_[i];
    storeSeconds_ += seconds;
}

std::string HttpMetrics::text(std::uint64_t fetchRebuilds, std::uint64_t presenceDropped) const
{
    std::string out;
    const auto line = [&out](const std::string &name, const std::string &labels, const std::string &value) {
        out += name;
        if (!labels.empty())
            out += "{" + labels + "}";
        out += ' ';
        out += value;
        out += '\n';
    };
    const auto type = [&out](const char *name, const char *kind, const char *help) {
        out += std::string("# HELP ") + name + ' ' + help + "\n# TYPE " + name + ' ' + kind + '\n';
    };
    std::lock_guard<std::mutex> lock(mutex_);
    type("pomble_http_requests_total", "counter", "Requests answered, by route and status.");
    for (const auto &[key, n] : requests_)
        line("pomble_http_requests_total",
             "route=\"" + key.first + "\",status=\"" + std::to_string(key.second) + "\"", std::to_string(n));
    type("pomble_sends_total", "counter", "Score sends, accepted or refused with the reason.");
    for (const auto &[result, n] : sends_)
        line("pomble_sends_total",
             result == "accepted" ? std::string("result=\"accepted\"")
                                  : "result=\"refused\",reason=\"" + result + "\"",
             std::to_string(n));
    type("pomble_fetch_list_rebuilds_total", "counter", "Score lists built again after a change.");
    line("pomble_fetch_list_rebuilds_total", "", std::to_string(fetchRebuilds));
    type("pomble_presence_notes_dropped_total", "counter",
         "Fetches left out of the online count because its writer was behind.");
    line("pomble_presence_notes_dropped_total", "", std::to_string(presenceDropped));
    type("pomble_open_connections", "gauge", "Client connections open now.");
    line("pomble_open_connections", "", std::to_string(open_.load()));
    type("pomble_refused_connections_total", "counter", "Connections refused over a connection limit.");
    line("pomble_refused_connections_total", "", std::to_string(refused_.load()));
    type("pomble_store_seconds", "histogram", "Time a request spent in the store.");
    std::uint64_t count = 0;
    char bound[32];
    for (std::size_t i = 0; i < Bounds.size(); ++i) {
        count += storeBuckets_[i];
        std::snprintf(bound, sizeof bound, "%g", Bounds[i]);
        line("pomble_store_seconds_bucket", std::string("le=\"") + bound + "\"", std::to_string(count));
    }
    count += storeBuckets_[Bounds.size()];
    line("pomble_store_seconds_bucket", "le=\"+Inf\"", std::to_string(count));
    std::snprintf(bound, sizeof bound, "%.6f", storeSeconds_);
    line("pomble_store_seconds_sum", "", bound);
    line("pomble_store_seconds_count", "", std::to_string(count));
    return out;
}

} // namespace pomble::server

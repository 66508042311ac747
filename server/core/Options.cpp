#include "Options.h"

#include "Text.h"

#include <arpa/inet.h>

#include <cstdlib>
#include <stdexcept>

namespace pomble::server {

const char *const UsageText =
    "Usage: PombleScoreServer [--listen HOST:PORT] [--db PATH | --db postgresql://... | --db service=...]\n"
    "                         [--threads N] [--sends-per-minute N] [--trusted-proxy ADDRESS]\n"
    "                         [--metrics-from ADDRESS[,ADDRESS...]] [--proven-only]\n"
    "                         [--daily-secret-file PATH]\n"
    "       PombleScoreServer [--db ...] --list LEVEL     show the top 100 of level 0, 1 or 2 with entry numbers\n"
    "       PombleScoreServer [--db ...] --remove ENTRY   take an entry off its list (the server may keep running)\n"
    "\n"
    "--proven-only refuses scores sent without the proof of their game (older clients).\n"
    "--daily-secret-file: the secret the boards of the day are made from (at least 16 bytes; give\n"
    "every process on one store the same file). Without it a random one is made once and kept in\n"
    "the store.\n"
    "\n"
    "Defaults: --listen 127.0.0.1:8642, --db $XDG_DATA_HOME/PombleScoreServer/scores.sqlite,\n"
    "--threads 8 (the workers that wait for the store for sends; half as many more, at least 4,\n"
    "for the pages, photos and /healthz; a few more threads handle the connections and answer\n"
    "the fetches),\n"
    "--sends-per-minute 10 (per address and per computer; 0 = no limit),\n"
    "--metrics-from 127.0.0.1,::1 (the addresses that may read /metrics).\n"
    "SIGTERM or SIGINT: stop accepting, answer the requests already taken, end. SIGHUP is ignored:\n"
    "the log is standard error, which belongs to whoever started the server.\n";

namespace {

long long number(const std::string &text, long long low, long long high, const char *what)
{
    if (!isDigits(text) || text.size() > 18)
        throw std::invalid_argument(std::string(what) + ": not a number: " + text);
    const long long v = std::stoll(text);
    if (v < low || v > high)
        throw std::invalid_argument(std::string(what) + ": out of range: " + text);
    return v;
}

std::vector<std::string> addressList(const std::string &text, const char *what)
{
    std::vector<std::string> list;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        const std::string a =
            text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        unsigned char bytes[16];
        if (inet_pton(AF_INET, a.c_str(), bytes) != 1 && inet_pton(AF_INET6, a.c_str(), bytes) != 1)
            throw std::invalid_argument(std::string(what) + ": not an IP address: " + a);
        list.push_back(a);
        if (comma == std::string::npos)
            return list;
        from = comma + 1;
    }
}

} // namespace

Options parseOptions(const std::vector<std::string> &args)
{
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        const auto value = [&]() -> const std::string & {
            if (i + 1 >= args.size())
                throw std::invalid_argument(a + " needs a value");
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--listen") {
            const std::string &v = value();
            const auto colon = v.rfind(':');
            if (colon == std::string::npos || colon == 0)
                throw std::invalid_argument("--listen wants HOST:PORT, got " + v);
            o.host = v.substr(0, colon);
            if (o.host.size() > 2 && o.host.front() == '[' && o.host.back() == ']')
                o.host = o.host.substr(1, o.host.size() - 2);
            o.port = int(number(v.substr(colon + 1), 0, 65535, "--listen port"));
        } else if (a == "--db") {
            o.db = value();
        } else if (a == "--threads") {
            o.threads = int(number(value(), 1, 256, "--threads"));
        } else if (a == "--sends-per-minute") {
            o.sendsPerMinute = int(number(value(), 0, 1000000000, "--sends-per-minute"));
        } else if (a == "--trusted-proxy") {
            o.trustedProxy = value();
        } else if (a == "--metrics-from") {
            o.metricsFrom = addressList(value(), "--metrics-from");
        } else if (a == "--proven-only") {
            o.provenOnly = true;
        } else if (a == "--daily-secret-file") {
            o.dailySecretFile = value();
        } else if (a == "--remove") {
            // The fetch's field 6 marks a proven entry: "1234P" names entry 1234 too.
            std::string entry = value();
            if (!entry.empty() && (entry.back() == 'P' || entry.back() == 'p'))
                entry.pop_back();
            o.remove = number(entry, 1, 9223372036854775807LL, "--remove");
        } else if (a == "--list") {
            o.list = int(number(value(), 0, 2, "--list"));
        } else {
            throw std::invalid_argument("unknown option " + a);
        }
    }
    return o;
}

std::string defaultDatabasePath()
{
    std::string base;
    if (const char *xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const char *home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.local/share";
    else
        throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set; give --db");
    return base + "/PombleScoreServer/scores.sqlite";
}

} // namespace pomble::server

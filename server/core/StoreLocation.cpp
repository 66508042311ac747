#include "StoreLocation.h"

#include <libpq-fe.h>

#include <cctype>

namespace pomble::server {

namespace {

bool startsWith(const std::string &s, const char *prefix) { return s.rfind(prefix, 0) == 0; }

bool isUri(const std::string &db) { return startsWith(db, "postgresql://") || startsWith(db, "postgres://"); }

// Only a string libpq parses as keyword=value pairs of its own keywords: a file name holding
// an "=" stays a file.
bool isKeywordForm(const std::string &db)
{
    if (db.find('=') == std::string::npos)
        return false;
    char *error = nullptr;
    PQconninfoOption *options = PQconninfoParse(db.c_str(), &error);
    PQfreemem(error);
    if (!options)
        return false;
    PQconninfoFree(options);
    return true;
}

// Replaces the values of "password=" in a query string or in the keyword form. In the
// keyword form a value may be quoted, with \' and \\ inside.
std::string maskPasswordValues(std::string s, bool query)
{
    const std::string key = "password";
    for (std::size_t at = 0; (at = s.find(key, at)) != std::string::npos; at += key.size()) {
        const bool keyStart = at == 0 || (query ? s[at - 1] == '?' || s[at - 1] == '&'
                                                : std::isspace(static_cast<unsigned char>(s[at - 1])) != 0);
        std::size_t eq = at + key.size();
        while (!query && eq < s.size() && std::isspace(static_cast<unsigned char>(s[eq])))
            ++eq;
        if (!keyStart || eq >= s.size() || s[eq] != '=')
            continue;
        std::size_t begin = eq + 1;
        while (!query && begin < s.size() && std::isspace(static_cast<unsigned char>(s[begin])))
            ++begin;
        std::size_t end = begin;
        if (query) {
            end = s.find('&', begin);
            if (end == std::string::npos)
                end = s.size();
        } else if (begin < s.size() && s[begin] == '\'') {
            for (end = begin + 1; end < s.size() && s[end] != '\''; ++end)
                if (s[end] == '\\' && end + 1 < s.size())
                    ++end;
            end = end < s.size() ? end + 1 : end;
        } else {
            while (end < s.size() && !std::isspace(static_cast<unsigned char>(s[end])))
                ++end;
        }
        s.replace(begin, end - begin, "***");
        at = begin;
    }
    return s;
}

} // namespace

bool isPostgresLocation(const std::string &db) { return isUri(db) || isKeywordForm(db); }

std::string maskedLocation(const std::string &db)
{
    if (isUri(db)) {
        std::string s = db;
        const std::size_t authority = s.find("://") + 3;
        const std::size_t authorityEnd = s.find_first_of("/?", authority);
        // The user information ends at the last "@" of the authority (a password may hold one).
        const std::size_t at = s.rfind('@', authorityEnd == std::string::npos ? s.size() : authorityEnd);
        if (at != std::string::npos && at >= authority) {
            const std::size_t colon = s.find(':', authority);
            if (colon != std::string::npos && colon < at)
                s.replace(colon + 1, at - colon - 1, "***");
        }
        const std::size_t query = s.find('?');
        if (query == std::string::npos)
            return s;
        return s.substr(0, query) + maskPasswordValues(s.substr(query), true);
    }
    if (isKeywordForm(db))
        return maskPasswordValues(db, false);
    return db;
}

} // namespace pomble::server

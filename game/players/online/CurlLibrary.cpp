#include "CurlLibrary.h"

#include <QLibrary>

#include <mutex>

namespace pomble {

namespace {

template <typename F>
bool resolve(QLibrary &lib, F &target, const char *name)
{
    target = reinterpret_cast<F>(lib.resolve(name));
    return target != nullptr;
}

} // namespace

const CurlLibrary *curlLibrary()
{
    static CurlLibrary curl;
    static bool loaded = false;
    static std::once_flag once;
    std::call_once(once, [] {
        static QLibrary lib(QStringLiteral("curl"), 4);
        if (!lib.load())
            return;
        const bool all = resolve(lib, curl.global_init, "curl_global_init") &&
                         resolve(lib, curl.easy_init, "curl_easy_init") &&
                         resolve(lib, curl.easy_setopt, "curl_easy_setopt") &&
                         resolve(lib, curl.easy_getinfo, "curl_easy_getinfo") &&
                         resolve(lib, curl.easy_cleanup, "curl_easy_cleanup") &&
                         resolve(lib, curl.easy_strerror, "curl_easy_strerror") &&
                         resolve(lib, curl.multi_init, "curl_multi_init") &&
                         resolve(lib, curl.multi_add_handle, "curl_multi_add_handle") &&
                         resolve(lib, curl.multi_remove_handle, "curl_multi_remove_handle") &&
                         resolve(lib, curl.multi_setopt, "curl_multi_setopt") &&
                         resolve(lib, curl.multi_socket_action, "curl_multi_socket_action") &&
                         resolve(lib, curl.multi_info_read, "curl_multi_info_read") &&
                         resolve(lib, curl.multi_cleanup, "curl_multi_cleanup") &&
                         resolve(lib, curl.multi_strerror, "curl_multi_strerror") &&
                         resolve(lib, curl.slist_append, "curl_slist_append") &&
                         resolve(lib, curl.slist_free_all, "curl_slist_free_all");
        if (!all)
            return;
        loaded = curl.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    });
    return loaded ? &curl : nullptr;
}

} // namespace pomble

#pragma once
// libcurl, loaded when the first request is made rather than at start-up: it brings some
// twenty libraries of its own (TLS, Kerberos, LDAP, SSH ...) that a game which never goes
// online does not need in memory.

#include <curl/curl.h>

namespace pomble {

struct CurlLibrary {
    CURLcode (*global_init)(long flags) = nullptr;
    CURL *(*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL *, CURLoption, ...) = nullptr;
    CURLcode (*easy_getinfo)(CURL *, CURLINFO, ...) = nullptr;
    void (*easy_cleanup)(CURL *) = nullptr;
    const char *(*easy_strerror)(CURLcode) = nullptr;
    CURLM *(*multi_init)() = nullptr;
    CURLMcode (*multi_add_handle)(CURLM *, CURL *) = nullptr;
    CURLMcode (*multi_remove_handle)(CURLM *, CURL *) = nullptr;
    CURLMcode (*multi_setopt)(CURLM *, CURLMoption, ...) = nullptr;
    CURLMcode (*multi_socket_action)(CURLM *, curl_socket_t, int, int *) = nullptr;
    CURLMsg *(*multi_info_read)(CURLM *, int *) = nullptr;
    CURLMcode (*multi_cleanup)(CURLM *) = nullptr;
    const char *(*multi_strerror)(CURLMcode) = nullptr;
    curl_slist *(*slist_append)(curl_slist *, const char *) = nullptr;
    void (*slist_free_all)(curl_slist *) = nullptr;
};

// The loaded library with curl_global_init done, or nullptr when libcurl cannot be loaded.
const CurlLibrary *curlLibrary();

} // namespace pomble

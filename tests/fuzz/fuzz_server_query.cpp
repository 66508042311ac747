// The query of the game's fetch and of the top-list page, through the server's own request
// handling on a loopback port: every query is answered, the fetch always carries its full
// list, and nothing from the query reaches the page as markup.

#include "FuzzSupport.h"
#include "HttpTestClient.h"
#include "ScoreHttpServer.h"
#include "ScoreStore.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

namespace pomble {

namespace {

using namespace pomble::server;

struct Running {
    std::string path;
    std::unique_ptr<ScoreStore> store;
    std::unique_ptr<ScoreHttpServer> server;
    std::thread thread;
    int port = -1;

    Running()
    {
        const std::filesystem::path dir = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
        path = (dir / ("pomble-fuzz-query-" + std::to_string(getpid()) + ".sqlite")).string();
        std::filesystem::remove(path);
        store = openStore(path, 2);
        HttpSettings settings;
        settings.port = 0;
        settings.threads = 2;
        server = std::make_unique<ScoreHttpServer>(*store, settings);
        port = server->bind();
        if (port <= 0)
            fuzz::fail("the server binds a loopback port");
        thread = std::thread([this] { server->run(); });
    }
    ~Running()
    {
        server->stop();
        thread.join();
        server.reset();
        store.reset();
        std::filesystem::remove(path);
        std::filesystem::remove(path + "-recent"); // what fetches and sends noted
    }
};

// Keeps the query's structure ("&", "=") and escapes every other byte a URL cannot carry.
std::string asQuery(const std::uint8_t *data, std::size_t size)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string q;
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char c = data[i];
        if (std::isalnum(c) || c == '&' || c == '=' || c == '-' || c == '_' || c == '.')
            q += char(c);
        else {
            q += '%';
            q += hex[c >> 4];
            q += hex[c & 15];
        }
    }
    return q;
}

// Tens of thousands of loopback connections a run: on a loaded machine one of them was seen to
// fail before its answer while the server answered it. The target is about what a query does,
// so a connection that fails is made once more, and said; a second failure still counts.
std::optional<kit::HttpAnswer> ask(kit::HttpTestClient &client, const std::string &target)
{
    if (auto answer = client.Get(target))
        return answer;
    std::fprintf(stderr, "fuzz: no answer to %s, asked once more\n", target.c_str());
    return client.Get(target);
}

std::size_t count(const std::string &text, const std::string &what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

} // namespace

} // namespace pomble

using namespace pomble;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Running running;
    kit::HttpTestClient client("127.0.0.1", running.port);
    client.set_read_timeout(10);
    const std::string query = asQuery(data, size);

    const auto fetched = ask(client, "/Score/getScorePomble.php?" + query);
    fuzz::require(bool(fetched), "a fetch is answered");
    fuzz::require(fetched->status == 200 || fetched->status == 400,
                  "a fetch succeeds or names the bad level");
    if (fetched->status == 200) {
        fuzz::require(fetched->body.rfind("\xEF\xBB\xBF", 0) == 0, "the list is marked as UTF-8");
        fuzz::require(count(fetched->body, "\n") >= 999, "the list holds every line the game may look at");
    }

    const auto page = ask(client, "/Score/toplistPomble.php?" + query);
    fuzz::require(bool(page), "a page is answered");
    if (page->status == 200) {
        fuzz::require(page->has_header("Content-Security-Policy"), "the page carries its policy");
        fuzz::require(count(page->body, "<script") == count(page->body, "<script src="),
                      "no script on the page but the page's own file");
    }
    return 0;
}

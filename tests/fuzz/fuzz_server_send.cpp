// A score send as the server receives it: any body is answered, a refusal stores nothing,
// and what is stored is a name that can be shown.

#include "FuzzSupport.h"
#include "ScoreStore.h"
#include "SendScores.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace pomble {

namespace {

using namespace pomble::server;

// Memory-backed when there is one: every accepted send is made durable.
std::string storePath()
{
    const std::filesystem::path dir = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    return (dir / ("pomble-fuzz-" + std::to_string(getpid()) + ".sqlite")).string();
}

ScoreStore &store()
{
    static std::unique_ptr<ScoreStore> s = [] {
        std::filesystem::remove(storePath());
        auto opened = openStore(storePath(), 1);
        std::atexit([] {
            std::filesystem::remove(storePath());
            std::filesystem::remove(storePath() + "-recent"); // what the sends noted
        });
        return opened;
    }();
    return *s;
}

std::size_t listed()
{
    std::size_t n = 0;
    for (int level = 0; level < 3; ++level)
        n += store().top(level, 100000, std::string()).size();
    return n;
}

} // namespace

} // namespace pomble

using namespace pomble;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the content type the client claims.
    static const char *const types[] = {"application/x-www-form-urlencoded",
                                        "application/x-www-form-urlencoded; charset=UTF-8", "", "text/plain"};
    const std::string_view type = types[data[0] % 4];
    const std::string_view body(reinterpret_cast<const char *>(data + 1), size - 1);

    const std::size_t before = listed();
    static std::int64_t now = 1'800'000'000;
    now += 61; // no flood from the fuzzer itself
    const SendOutcome outcome = handleSend(store(), body, type, "127.0.0.1", now, DefaultSendsPerMinute);
    const bool refused = outcome.reply.rfind("error:", 0) == 0;
    fuzz::require(!outcome.reply.empty(), "every send is answered");
    if (refused) {
        fuzz::require(!outcome.stored && outcome.recordsStored == 0, "a refused send stores nothing");
        fuzz::require(listed() == before, "a refused send changes no list");
        fuzz::require(outcome.reply.size() > 6, "a refusal says why");
    }
    for (int level = 0; level < 3; ++level)
        for (const ListedScore &row : store().top(level, 10, std::string())) {
            fuzz::require(!row.name.empty() && row.name.size() <= 4 * 40,
                          "a stored name has 1 to 40 characters");
            fuzz::require(row.score >= 0 && row.score <= 2147483647, "a stored score is in range");
        }
    return 0;
}

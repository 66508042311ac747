// PombleScoreServer: the world-wide score list the game's "Online" view, its score sending
// and its top-list page talk to.

#include "Options.h"
#include "Places.h"
#include "ScoreHttpServer.h"
#include "ScoreStore.h"
#include "StoreLocation.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <pthread.h>
#include <sstream>
#include <thread>

using namespace pomble::server;

namespace pomble {

namespace {

int listLevel(ScoreStore &store, int level)
{
    auto rows = store.top(level, 100, std::string());
    assignPlaces(rows);
    // An entry ending in P is proven, as field 6 of the fetch writes it.
    std::printf("%-9s %-6s %-12s %-3s %s\n", "entry", "place", "score", "cc", "name");
    for (const ListedScore &r : rows)
        std::printf("%-9s %-6lld %-12lld %-3s %s\n", (std::to_string(r.id) + (r.proven ? "P" : "")).c_str(),
                    static_cast<long long>(r.place), static_cast<long long>(r.score), r.country.c_str(),
                    r.name.c_str());
    return 0;
}

} // namespace

} // namespace pomble

using namespace pomble;

int main(int argc, char **argv)
{
    Options options;
    try {
        options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception &e) {
        std::cerr << "PombleScoreServer: " << e.what() << "\n\n" << UsageText;
        return 2;
    }
    if (options.help) {
        std::cout << UsageText;
        return 0;
    }

    // Block the signals in every thread; one thread below waits for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    std::unique_ptr<ScoreStore> store;
    std::string where;
    try {
        const bool maintenance = options.remove || options.list;
        std::string db = options.db.empty() ? defaultDatabasePath() : options.db;
        const bool postgres = isPostgresLocation(db);
        where = postgres ? "PostgreSQL " + maskedLocation(db) : "SQLite file " + db;
        // Listing or removing from a store that is not there would only make an empty one.
        if (maintenance && !postgres && !std::filesystem::exists(db)) {
            std::cerr << "PombleScoreServer: no store at " << db << "\n";
            return 1;
        }
        if (!postgres && options.db.empty()) {
            const std::filesystem::path folder = std::filesystem::path(db).parent_path();
            std::filesystem::create_directories(folder);
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        }
        store = openStore(db, storeConnections(options.threads));
    } catch (const std::exception &e) {
        std::cerr << "PombleScoreServer: " << (where.empty() ? std::string("the store") : where) << ": "
                  << e.what() << "\n";
        return 1;
    }

    try {
        if (options.remove) {
            const bool removed = store->remove(*options.remove);
            std::cout << (removed ? "removed entry " : "no entry ") << *options.remove << "\n";
            return removed ? 0 : 1;
        }
        if (options.list)
            return listLevel(*store, *options.list);
    } catch (const std::exception &e) {
        std::cerr << "PombleScoreServer: " << e.what() << "\n";
        return 1;
    }

    HttpSettings settings;
    settings.host = options.host;
    settings.port = options.port;
    settings.threads = options.threads;
    settings.sendsPerMinute = options.sendsPerMinute;
    settings.trustedProxy = options.trustedProxy;
    settings.metricsFrom = options.metricsFrom;
    settings.provenOnly = options.provenOnly;
    if (!options.dailySecretFile.empty()) {
        std::ifstream file(options.dailySecretFile, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        settings.dailySecret = text.str();
        while (!settings.dailySecret.empty() &&
               (settings.dailySecret.back() == '\n' || settings.dailySecret.back() == '\r'))
            settings.dailySecret.pop_back();
        if (!file || settings.dailySecret.size() < 16) {
            std::cerr << "PombleScoreServer: --daily-secret-file " << options.dailySecretFile
                      << ": cannot be read or holds fewer than 16 bytes\n";
            return 1;
        }
    }
    ScoreHttpServer server(*store, settings);
    const int port = server.bind();
    if (port < 0) {
        std::cerr << "PombleScoreServer: cannot listen on " << options.host << ":" << options.port << "\n";
        return 1;
    }
    std::cout << "PombleScoreServer: listening on http://" << options.host << ":" << port << "/ with "
              << where << std::endl;

    // The log is standard error, held open by whoever started the server: SIGHUP, which asks
    // a daemon to reopen its log, has nothing to reopen and does not end the server.
    std::thread waiter([&server, stopSignals] {
        int signal = SIGHUP;
        while (signal == SIGHUP)
            sigwait(&stopSignals, &signal);
        server.stop();
    });
    server.run();
    // run() also ends when listening fails; wake the waiter so it can be joined.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    std::cout << "PombleScoreServer: stopped" << std::endl;
    return 0;
}

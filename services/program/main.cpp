// movra-services: the local services on their own, until interrupted.

#include <csignal>
#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "services/local/local_services.h"
#include "wire/arena_protocol.h"
#include "wire/room_protocol.h"

namespace {

constexpr int kBadUsage = 2;

void ServeUntilInterrupted(const services::LocalServicesSettings& settings) {
    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    const services::LocalServices running(settings);
    fmt::print("Serving at {}: game server on port {}, rooms on {}, REST on {}. Ctrl+C stops.\n",
               settings.address, wire::arena::kPort, wire::rooms::kPort, settings.backend.port);
    std::fflush(stdout);
    int received = 0;
    sigwait(&endSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    services::LocalServicesSettings settings;
    CLI::App app("Stand-ins for the room service, the game server and the REST backend, for development.");
    app.add_option("--services,--address", settings.address, "IP address to listen on")
        ->capture_default_str();
    app.add_option("--journal", settings.journalFile, "Write a JSON line for each request to this file");
    app.add_option("--database", settings.backend.database, "Keep the wallets in this file, not in memory");
    try {
        app.parse(argc, argv);
        ServeUntilInterrupted(settings);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : kBadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "movra-services: {}\n", error.what());
        return kBadUsage;
    }
    return 0;
}

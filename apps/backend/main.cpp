// The game's backend as a server of its own, for players who share boards and backups across machines.
//     backend --db FILE --port N [--host ADDRESS]
#include "engine/core/log.h"
#include "platform/backend/http_server.h"

#include <CLI/CLI.hpp>
#include <csignal>

namespace {
// Set only once the port is bound and cleared again when Listen returns, so a signal outside that
// span finds null and does nothing.
platform::backend::Server* running = nullptr;
void OnSignal(int) {
    if (running) running->Stop();
}
} // namespace

int main(int argc, char** argv) {
    CLI::App app{"The game's backend: leaderboards, player records and backups over HTTP."};
    std::string store;
    int port = 8080;
    std::string host = "127.0.0.1";
    app.add_option("--db", store, "The store file (created when missing)")->required();
    app.add_option("--port", port, "The port to listen on (0 picks a free one)")->check(CLI::Range(0, 65535));
    app.add_option("--host", host, "The address to listen on; only this computer by default");
    CLI11_PARSE(app, argc, argv);

    try {
        platform::backend::Handler handler(store);
        platform::backend::Server server(handler);
        // The port in use, or a negative number on failure. With --port 0 it differs from the port
        // asked for, so the line printed on success shows this value.
        const int bound = server.Bind(host, port);
        if (bound < 0) {
            fmt::print(stderr, "backend: cannot listen on {}:{}\n", host, port);
            return 1;
        }
        // Set before the handlers are installed, so the first signal they catch already finds the
        // server.
        running = &server;
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        fmt::print("backend: serving {} on {}:{}\n", store, host, bound);
        // Listen holds this thread, and stdout into a pipe is buffered, so without the flush a
        // waiting parent process would not see the line.
        std::fflush(stdout);
        server.Listen();
        running = nullptr;
    } catch (const std::exception& e) {
        fmt::print(stderr, "backend: {}\n", e.what());
        return 1;
    }
    return 0;
}

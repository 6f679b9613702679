// kovanta-devserver: a local stand-in for the shop's server, for running and testing the app.
//
//   kovanta-devserver [--port N] [--seed FILE] [--quiet]
//   kovanta-devserver --hash-password     (reads one password from stdin, prints its hash)

#include "core/devServer.h"
#include "core/passwordHash.h"
#include "core/shopBackend.h"
#include "core/shopSeed.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>

using namespace kovanta::devserver;

namespace {

struct Options
{
    int port = 0;
    std::string seedPath = KOVANTA_DEVSERVER_SEED;
    bool quiet = false;
    bool hashPassword = false;
};

[[noreturn]] void usage()
{
    std::cerr << "usage: kovanta-devserver [--port N] [--seed FILE] [--quiet]\n"
                 "       kovanta-devserver --hash-password < password\n";
    std::exit(2);
}

Options parseOptions(int argc, char **argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // An option given last without its value fails this test, reaches the final else and ends
        // in usage(), so argv is not read past its end.
        const bool hasValue = i + 1 < argc;
        if (argument == "--port" && hasValue) {
            try {
                options.port = std::stoi(argv[++i]);
            } catch (const std::exception &) {
                usage();
            }
            if (options.port < 0 || options.port > 65535)
                usage();
        } else if (argument == "--seed" && hasValue) {
            options.seedPath = argv[++i];
        } else if (argument == "--quiet") {
            options.quiet = true;
        } else if (argument == "--hash-password") {
            options.hashPassword = true;
        } else {
            usage();
        }
    }
    return options;
}

ShopSeed loadSeed(const std::string &path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read the seed file " + path);
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    ShopSeed seed = readShopSeed(Json::parse(file), today);
    // Two folders are handed over for the media: that of the seed file in use and that of the
    // default seed.
    loadSeedMedia(seed, std::filesystem::path(path).parent_path().string(),
                  std::filesystem::path(KOVANTA_DEVSERVER_SEED).parent_path().string());
    return seed;
}

} // namespace

int main(int argc, char **argv)
{
    const Options options = parseOptions(argc, argv);
    if (options.hashPassword) {
        std::string password;
        std::getline(std::cin, password);
        std::cout << kovanta::devserver::hashPassword(password) << std::endl;
        return 0;
    }

    // Block the stop signals in every thread; one thread waits for them and stops the server.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask, so it is set before any is started; a thread without it could
    // take the signal and end the process by the default action, with no call to stop().
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        ShopBackend backend(loadSeed(options.seedPath), systemClock());
        DevServer::RequestLog log;
        if (!options.quiet)
            log = [](const std::string &line) { std::cerr << line << std::endl; };
        DevServer server(backend, log);
        const int port = server.bindLoopback(options.port);
        std::thread signalWaiter([&server, stopSignals] {
            int received = 0;
            sigwait(&stopSignals, &received);
            server.stop();
        });
        std::cout << "listening on 127.0.0.1:" << port << std::endl;
        server.run();
        // If a signal already woke the waiter, this extra SIGTERM stays pending, as every thread
        // blocks it. The join has to come before server is destroyed, because the waiter holds a
        // reference to it.
        if (signalWaiter.joinable()) {
            // run() can also end on its own; a signal to the process wakes the waiter.
            kill(getpid(), SIGTERM);
            signalWaiter.join();
        }
    } catch (const std::exception &error) {
        std::cerr << "kovanta-devserver: " << error.what() << std::endl;
        return 1;
    }
    return 0;
}

// kovanta-devserver-load: a bounded load test of the demo server over loopback. Not run by
// CTest; run it by hand after changes to the server's locking or threading:
//
//   kovanta-devserver-load [--threads N] [--seconds T] [--port P]
//
// Without --port it starts a server on the demo seed in this process. Each thread inserts
// payment methods and reads each one back (by id, and now and then as a filtered page) for
// T seconds; then every thread's inserts are counted back. Prints requests per second and
// exits 1 when a request failed or an insert was lost or stored twice.

#include "core/devServer.h"
#include "core/shopBackend.h"
#include "core/shopSeed.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace kovanta::devserver;

namespace {

// Port 0 means that no running server was named and main starts its own. The other defaults give
// 20 threads for a minute.
struct Options
{
    int threads = 20;
    int seconds = 60;
    int port = 0;
};

[[noreturn]] void usage()
{
    std::cerr << "usage: kovanta-devserver-load [--threads N] [--seconds T] [--port P]\n";
    std::exit(2);
}

// Reads the arguments as name and value pairs. An unknown name, a missing value and a number
// outside its range all end in usage() with exit code 2, so the returned options are within the
// bounds checked here.
Options parseOptions(int argc, char **argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (i + 1 >= argc)
            usage();
        int value = 0;
        try {
            // stoi throws both for text that is no number and for one too large for int. The
            // increment moves past the value, so the loop's own increment lands on the next name.
            value = std::stoi(argv[++i]);
        } catch (const std::exception &) {
            usage();
        }
        if (argument == "--threads" && value >= 1 && value <= 200)
            options.threads = value;
        else if (argument == "--seconds" && value >= 1 && value <= 600)
            options.seconds = value;
        else if (argument == "--port" && value >= 1 && value <= 65535)
            options.port = value;
        else
            usage();
    }
    return options;
}

// The seed path is a string literal set at build time, which is why it can be joined to the
// message directly. Media bytes are not loaded, as the test works with payment methods alone.
ShopSeed demoSeed()
{
    std::ifstream file(KOVANTA_DEVSERVER_SEED);
    if (!file)
        throw std::runtime_error("cannot read the seed file " KOVANTA_DEVSERVER_SEED);
    return readShopSeed(Json::parse(file),
                        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
}

// The tallies of one thread. They are plain integers because only the owning thread writes them
// while it runs, and main reads them after the join.
struct Worker
{
    std::string tag;
    long long inserted = 0;
    long long requests = 0;
    long long failures = 0;
};

// The "data" of a 200 answer, or a discarded value.
Json post(httplib::Client &client, const std::string &command, const Json &body,
          const httplib::Headers &headers)
{
    const auto reply =
        client.Post(("/kovanta/_api/" + command).c_str(), headers, body.dump(), "application/json");
    if (!reply || reply->status != 200)
        return Json(Json::value_t::discarded);
    // Parsing without exceptions turns a malformed body into a discarded value, which is not an
    // object and so takes the same failure path as a lost connection or an error status.
    const Json answer = Json::parse(reply->body, nullptr, false);
    return answer.is_object() && answer.contains("data") ? answer["data"]
                                                         : Json(Json::value_t::discarded);
}

// One thread's work. The deadline is tested between rounds, so a round already begun is finished
// and the test can run slightly past its time. Each thread has its own client, so the load reaches
// the server over separate connections.
void run(Worker &worker, int port, const httplib::Headers &headers,
         std::chrono::steady_clock::time_point deadline)
{
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    // Sends small requests at once instead of letting TCP hold them back to merge them, which
    // would distort the measured rate.
    client.set_tcp_nodelay(true);
    // A server that hangs, for example in a deadlock, shows up as failed requests after 30 seconds
    // rather than blocking the test for good.
    client.set_read_timeout(30, 0);
    while (std::chrono::steady_clock::now() < deadline) {
        // The name carries the count of successful inserts, so a failed attempt is repeated under
        // the same name. If the server had stored the record but its answer was lost, the later
        // count finds one more than the thread knows of.
        const Json insert = {{"useModel", "PaymentMethod"},
                             {"useData",
                              {{"methodName", worker.tag + "-" + std::to_string(worker.inserted)},
                               {"remarks", worker.tag}}}};
        ++worker.requests;
        const Json saved = post(client, "common/insertOne", insert, headers);
        if (saved.is_discarded() || !saved.contains("_id")) {
            ++worker.failures;
            continue;
        }
        ++worker.inserted;
        const Json one = {{"useModel", "PaymentMethod"}, {"useWhere", {{"_id", saved["_id"]}}}};
        ++worker.requests;
        const Json read = post(client, "common/getOne", one, headers);
        // Compares the whole record with the insert's answer, so a mixed-up or half-written record
        // fails as well as a missing one.
        if (read.is_discarded() || read != saved)
            ++worker.failures;
        // After the 10th insert the filtered list must report a total of 10, although a page holds
        // 5. The dash after the tag keeps thread 1 from also counting the records of threads 10 to
        // 19. A missing total reads as -1, which never equals the count.
        if (worker.inserted % 10 == 0) {
            const Json page = {
                {"useModel", "PaymentMethod"},
                {"useSort", {{"methodName", -1}}},
                {"useWhere",
                 {{"$and",
                   {{{"methodName", {{"$regex", "^" + worker.tag + "-"}}}}, {{"status", 1}}}}}},
                {"useLimit", 5},
                {"usePage", 1}};
            ++worker.requests;
            const Json list = post(client, "common/getAll", page, headers);
            if (list.is_discarded() || list.value("totalDocs", -1) != worker.inserted)
                ++worker.failures;
        }
    }
}

// Asks for a single record because just the total is used. A failed request gives -1, below any
// insert count, so the caller books it as a loss and the run fails.
long long countedBack(int port, const httplib::Headers &headers, const std::string &tag)
{
    httplib::Client client("127.0.0.1", port);
    const Json query = {{"useModel", "PaymentMethod"},
                        {"useWhere", {{"remarks", tag}}},
                        {"useLimit", 1},
                        {"usePage", 1}};
    const Json list = post(client, "common/getAll", query, headers);
    return list.is_discarded() ? -1 : list.value("totalDocs", -1LL);
}

} // namespace

int main(int argc, char **argv)
{
    const Options options = parseOptions(argc, argv);
    const ShopSeed seed = demoSeed();
    // The backend is declared before the server built on it, so it is destroyed after it. All
    // three stay empty when --port names a running server.
    std::unique_ptr<ShopBackend> backend;
    std::unique_ptr<DevServer> server;
    std::thread serving;
    int port = options.port;
    if (port == 0) {
        backend = std::make_unique<ShopBackend>(seed, systemClock());
        server = std::make_unique<DevServer>(*backend);
        port = server->bindLoopback(0);
        serving = std::thread([&] { server->run(); });
        // Waits until the server accepts work, as the sign-in below would otherwise race its
        // start.
        while (!server->isRunning())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    httplib::Client client("127.0.0.1", port);
    // Uses the demo account of the local seed even with --port, so the server named there must
    // know the same account.
    const Json signIn = {{"deviceInfo", {{"devicePlatform", "Linux"}}},
                         {"loginType", "Admin"},
                         {"countryCode", "91"},
                         {"regContact", seed.demoAccount.contact},
                         {"loginUserName", seed.demoAccount.contact},
                         {"loginPassword", seed.demoAccount.password}};
    const Json token = post(client, "entry/signIn", signIn, {});
    if (!token.is_string()) {
        std::cerr << "kovanta-devserver-load: the demo sign-in failed\n";
        return 1;
    }
    const httplib::Headers headers = {{"authorization", "Bearer " + token.get<std::string>()}};

    // Tags unique to this run, so a server that has seen earlier runs counts only ours.
    const std::string runTag = std::to_string(std::chrono::system_clock::now().time_since_epoch() /
                                              std::chrono::milliseconds(1));
    // Sized once and never grown, since the threads hold references to its elements.
    std::vector<Worker> workers(static_cast<std::size_t>(options.threads));
    for (std::size_t i = 0; i < workers.size(); ++i)
        workers[i].tag = "load" + runTag + "t" + std::to_string(i);

    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::seconds(options.seconds);
    std::vector<std::thread> threads;
    for (auto &worker : workers)
        threads.emplace_back(
            [&worker, port, &headers, deadline] { run(worker, port, headers, deadline); });
    for (auto &thread : threads)
        thread.join();
    // Taken before the counting requests below, which are therefore left out of both the time and
    // the request total.
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    long long requests = 0;
    long long failures = 0;
    long long inserted = 0;
    long long lost = 0;
    long long doubled = 0;
    for (const auto &worker : workers) {
        requests += worker.requests;
        failures += worker.failures;
        inserted += worker.inserted;
        // Counted per thread, so that one thread's extra record cannot hide another's loss.
        const long long stored = countedBack(port, headers, worker.tag);
        if (stored < worker.inserted)
            lost += worker.inserted - stored;
        else
            doubled += stored - worker.inserted;
    }
    std::printf("%d threads, %.1f s: %lld requests (%.0f requests/s), %lld inserts, "
                "%lld failed requests, %lld inserts lost, %lld stored twice\n",
                options.threads, elapsed, requests, static_cast<double>(requests) / elapsed,
                inserted, failures, lost, doubled);

    // stop() has to come first: the join waits for run() to return on the serving thread.
    if (server) {
        server->stop();
        serving.join();
    }
    return failures == 0 && lost == 0 && doubled == 0 ? 0 : 1;
}

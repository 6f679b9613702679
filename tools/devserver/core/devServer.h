#pragma once

#include <functional>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace kovanta::devserver {

class ShopBackend;

// The HTTP face of the backend, on 127.0.0.1 only:
// POST/PUT /kovanta/_api/<command> and GET /kovanta/_media/<newDbName>/<folder>/<file>.
class DevServer
{
public:
    // Receives "METHOD path status" of every request; never bodies or headers.
    using RequestLog = std::function<void(const std::string &line)>;

    explicit DevServer(ShopBackend &backend, RequestLog log = {});
    ~DevServer();
    DevServer(const DevServer &) = delete;
    DevServer &operator=(const DevServer &) = delete;

    // Binds 127.0.0.1:port (0 picks a free port) and gives the bound port; throws on failure.
    int bindLoopback(int port);
    void run(); // serves until stop()
    void stop();
    bool isRunning() const;

private:
    std::unique_ptr<httplib::Server> m_server;
};

} // namespace kovanta::devserver

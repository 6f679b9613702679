#pragma once

// A bare HTTP server on 127.0.0.1 for answers the shared test server cannot give: it reads
// each request whole (head and body by its content-length), counts it, then plays its
// script: the head of an answer and then its body one byte at a time, with a pause before
// each byte. While it lives, KOVANTA_SERVER_URL points the app at it.

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

class RawHttpServer
{
public:
    RawHttpServer(std::string head, std::string body, std::chrono::milliseconds pause);
    ~RawHttpServer();
    RawHttpServer(const RawHttpServer &) = delete;
    RawHttpServer &operator=(const RawHttpServer &) = delete;

    std::size_t requestCount() const { return m_requests; }

private:
    void serve();
    void play(int client);

    std::string m_head;
    std::string m_body;
    std::chrono::milliseconds m_pause;
    int m_listener = -1;
    std::atomic<bool> m_stopping{false};
    std::atomic<std::size_t> m_requests{0};
    std::thread m_thread;
    std::vector<std::thread> m_clients;
    QByteArray m_previousServerUrl;
    bool m_hadServerUrl = false;
};

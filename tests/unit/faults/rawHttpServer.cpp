/*
 * Accepts connections on one thread and plays the scripted answer to each client on a thread of
 * its own. The constructor opens the listener, publishes its address in the environment and only
 * then starts accepting. All loops watch the shared m_stopping flag and wait in short slices,
 * which lets the destructor join every thread soon after setting it.
 */
#include "rawHttpServer.h"

#include <QtGlobal>

#include <cctype>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// A timeout and a failed poll both give false. A closed connection counts as readable, so the
// following recv can report it.
bool readable(int socket, int timeoutMs)
{
    pollfd entry{socket, POLLIN, 0};
    return ::poll(&entry, 1, timeoutMs) > 0;
}

// Reads one request: its head, then as many body bytes as its content-length names.
bool readRequest(int client, const std::atomic<bool> &stopping)
{
    std::string got;
    std::size_t headEnd = std::string::npos;
    std::size_t wanted = 0;
    char buffer[4096];
    while (!stopping) {
        // The 4 is the length of the blank-line marker that ends the head. With headEnd at 100 and
        // a content-length of 20, the request is whole at 124 bytes; without a content-length, at
        // 104.
        if (headEnd != std::string::npos && got.size() >= headEnd + 4 + wanted)
            return true;
        if (!readable(client, 50))
            continue;
        const ssize_t count = ::recv(client, buffer, sizeof(buffer), 0);
        // Zero means the client closed, a negative count an error; the request is then incomplete
        // and is not counted.
        if (count <= 0)
            return false;
        got.append(buffer, size_t(count));
        // Searches all bytes so far, so a marker split over two reads is still found.
        if (headEnd == std::string::npos && (headEnd = got.find("\r\n\r\n")) != std::string::npos) {
            std::string head = got.substr(0, headEnd);
            // Header names may come in any case. The cast keeps negative char values out of
            // tolower.
            for (char &c : head)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            const std::size_t length = head.find("content-length:");
            if (length != std::string::npos)
                wanted = std::stoul(head.substr(length + 15));
        }
    }
    return false;
}
} // namespace

RawHttpServer::RawHttpServer(std::string head, std::string body, std::chrono::milliseconds pause)
    : m_head(std::move(head))
    , m_body(std::move(body))
    , m_pause(pause)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname reads it back for the address published
    // below.
    address.sin_port = 0;
    ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof(address));
    ::listen(m_listener, 16);
    socklen_t length = sizeof(address);
    ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length);
    // Kept apart from the value, since qgetenv gives an empty array for an unset variable too.
    m_hadServerUrl = qEnvironmentVariableIsSet("KOVANTA_SERVER_URL");
    m_previousServerUrl = qgetenv("KOVANTA_SERVER_URL");
    qputenv("KOVANTA_SERVER_URL",
            QByteArray("http://127.0.0.1:") + QByteArray::number(ntohs(address.sin_port)));
    m_thread = std::thread([this] { serve(); });
}

RawHttpServer::~RawHttpServer()
{
    // The accept thread is joined first because it adds to m_clients; after that the list can no
    // longer grow while it is walked.
    m_stopping = true;
    m_thread.join();
    for (std::thread &client : m_clients)
        client.join();
    ::close(m_listener);
    if (m_hadServerUrl)
        qputenv("KOVANTA_SERVER_URL", m_previousServerUrl);
    else
        qunsetenv("KOVANTA_SERVER_URL");
}

void RawHttpServer::serve()
{
    while (!m_stopping) {
        if (!readable(m_listener, 50))
            continue;
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client >= 0)
            m_clients.emplace_back([this, client] { play(client); });
    }
}

void RawHttpServer::play(int client)
{
    if (readRequest(client, m_stopping)) {
        // Counted before answering, so a client that gives up midway still counts.
        ++m_requests;
        ::send(client, m_head.data(), m_head.size(), MSG_NOSIGNAL);
        for (const char byte : m_body) {
            // Sleeps in steps of 10 ms, so a pause of 100 ms takes ten steps and a stop need not
            // wait for its end.
            for (auto waited = std::chrono::milliseconds(0); waited < m_pause && !m_stopping;
                 waited += std::chrono::milliseconds(10))
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (m_stopping || ::send(client, &byte, 1, MSG_NOSIGNAL) != 1)
                break;
        }
    }
    ::shutdown(client, SHUT_RDWR);
    ::close(client);
}

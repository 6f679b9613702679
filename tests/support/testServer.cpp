/*
 * Runs an HTTP server on a loopback port and a thread of its own, recording the requests it serves
 * and replying as the test scripted. The replaced connection loop passes a request through
 * httplib's routing to serve(), which records it, picks the answer, waits out its delay and fills
 * the response. Thread-local variables link serve() to the connection it runs for, so an answer
 * can be dropped or its time noted. One mutex guards the requests, answers and stop flag shared by
 * test and server threads. KOVANTA_SERVER_URL points here until the destructor restores it.
 */
#include "testServer.h"

#include "app/lockedFiles/api/serverClock.h"

#include <QDateTime>

#include <QtTest/QTest>

#include <algorithm>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
const std::string apiPrefix = "/kovanta/_api/";

// A leading "/" marks a full path and is kept; "common/getOne" becomes
// "/kovanta/_api/common/getOne".
std::string pathOf(const std::string &command)
{
    return command.rfind('/', 0) == 0 ? command : apiPrefix + command;
}

std::string commandOf(const std::string &path)
{
    return path.rfind(apiPrefix, 0) == 0 ? path.substr(apiPrefix.size()) : path;
}

// Leaves ip and port untouched when the lookup fails or the address is not IPv4.
void addressOf(int socket, bool peer, std::string &ip, int &port)
{
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    const int rc = peer ? getpeername(socket, reinterpret_cast<sockaddr *>(&address), &length)
                        : getsockname(socket, reinterpret_cast<sockaddr *>(&address), &length);
    if (rc != 0 || address.ss_family != AF_INET)
        return;
    const auto *inet = reinterpret_cast<const sockaddr_in *>(&address);
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &inet->sin_addr, text, sizeof(text));
    ip = text;
    port = ntohs(inet->sin_port);
}

bool waitReadable(int socket, int timeoutMs)
{
    pollfd entry{socket, POLLIN, 0};
    // A hang-up or socket error also counts as readable, so the recv that follows reports it; a
    // timeout or a failed poll gives false.
    return ::poll(&entry, 1, timeoutMs) > 0;
}

// A socket stream whose response can be dropped: the answer is written nowhere and the
// connection is closed without a single byte going back.
class DroppableStream : public httplib::Stream
{
public:
    explicit DroppableStream(int socket)
        : m_socket(socket)
    {}

    void dropResponse() { m_dropped = true; }
    bool dropped() const { return m_dropped; }

    // The bytes of the current request as read so far, head and body.
    void startRequest() { m_consumed.clear(); }
    std::string bodyReadSoFar() const
    {
        const auto headEnd = m_consumed.find("\r\n\r\n");
        return headEnd == std::string::npos ? std::string() : m_consumed.substr(headEnd + 4);
    }

    // Buffered bytes come first: a body that arrived together with its head would otherwise be
    // waited for on a socket with nothing more to deliver.
    bool is_readable() const override { return m_begin < m_end || waitReadable(m_socket, 5000); }
    bool is_writable() const override { return !m_dropped; }

    ssize_t read(char *ptr, size_t size) override
    {
        // Receives only when the buffer is used up. If 300 bytes came in and 100 were taken,
        // m_begin is 100 and the next read continues there without touching the socket.
        if (m_begin == m_end) {
            if (!waitReadable(m_socket, 5000))
                return -1;
            const ssize_t got = ::recv(m_socket, m_buffer, sizeof(m_buffer), 0);
            if (got <= 0)
                return got;
            m_begin = 0;
            m_end = size_t(got);
        }
        const size_t count = std::min(size, m_end - m_begin);
        std::memcpy(ptr, m_buffer + m_begin, count);
        // Notes only the bytes handed over, not all those received, so what lies further on in the
        // buffer stays out of this request's body.
        m_consumed.append(m_buffer + m_begin, count);
        m_begin += count;
        return ssize_t(count);
    }

    ssize_t write(const char *ptr, size_t size) override
    {
        if (m_dropped)
            return -1;
        // Without MSG_NOSIGNAL, writing to a client that has gone would raise SIGPIPE and could
        // end the whole test process.
        return ::send(m_socket, ptr, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string &ip, int &port) const override
    {
        addressOf(m_socket, true, ip, port);
    }
    void get_local_ip_and_port(std::string &ip, int &port) const override
    {
        addressOf(m_socket, false, ip, port);
    }
    socket_t socket() const override { return m_socket; }

private:
    int m_socket;
    bool m_dropped = false;
    char m_buffer[4096];
    size_t m_begin = 0;
    size_t m_end = 0;
    std::string m_consumed;
};

// The stream of the connection served on this thread, for handlers that drop their answer.
thread_local DroppableStream *currentStream = nullptr;
// Where the request served on this thread keeps the time its answer was written.
thread_local std::shared_ptr<std::atomic<std::int64_t>> currentAnswered;
} // namespace

// httplib's server with its connection loop replaced, so an answer can be dropped.
class TestServer::Server : public httplib::Server
{
private:
    bool process_and_close_socket(socket_t socket) override
    {
        DroppableStream stream(socket);
        // serve() runs on this thread inside process_request and finds the stream here; the
        // pointer is cleared before the stream goes out of scope.
        currentStream = &stream;
        bool served = false;
        for (size_t left = keep_alive_max_count_; left > 0; --left) {
            if (!waitForNextRequest(socket))
                break;
            bool closed = false;
            stream.startRequest();
            // On the last turn, left == 1 tells httplib to close the connection after this
            // request.
            served = process_request(stream, left == 1, closed, [&](httplib::Request &request) {
                stream.get_remote_ip_and_port(request.remote_addr, request.remote_port);
                stream.get_local_ip_and_port(request.local_addr, request.local_port);
            });
            // process_request has returned, so the answer is already written. A dropped answer
            // gets no time, and the reset keeps the next request from overwriting this one's.
            if (currentAnswered && !stream.dropped())
                currentAnswered->store(std::chrono::steady_clock::now().time_since_epoch().count());
            currentAnswered.reset();
            if (!served || closed || stream.dropped())
                break;
        }
        currentStream = nullptr;
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return served;
    }

    // Waits for a kept-alive connection's next request; gives up when the server stops.
    bool waitForNextRequest(int socket) const
    {
        // Up to 100 polls of 50 ms instead of one of 5 s, so a stopped server, whose listening
        // socket is then invalid, is noticed quickly.
        for (int waited = 0; waited < 5000; waited += 50) {
            if (svr_sock_ == INVALID_SOCKET)
                return false;
            if (waitReadable(socket, 50))
                return true;
        }
        return false;
    }
};

std::string RecordedRequest::header(const std::string &name) const
{
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

std::optional<std::chrono::steady_clock::time_point> RecordedRequest::answeredAt() const
{
    // Negative means no answer was written yet. Copies of a request share this value, so one taken
    // earlier still learns the time later.
    const std::int64_t ns = answeredNs->load();
    if (ns < 0)
        return std::nullopt;
    return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(ns));
}

nlohmann::ordered_json RecordedRequest::json() const
{
    // A body that is not JSON, an empty one included, gives a discarded value instead of an
    // exception.
    return nlohmann::ordered_json::parse(body, nullptr, /*allow_exceptions=*/false);
}

ScriptedAnswer ScriptedAnswer::json(std::string body, int status)
{
    ScriptedAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

ScriptedAnswer ScriptedAnswer::fromJson(const nlohmann::ordered_json &body, int status)
{
    return json(body.dump(), status);
}

ScriptedAnswer ScriptedAnswer::error(int status, const std::string &message)
{
    return fromJson(nlohmann::ordered_json{{"message", message}}, status);
}

ScriptedAnswer ScriptedAnswer::text(int status, std::string body, std::string contentType)
{
    ScriptedAnswer answer = json(std::move(body), status);
    answer.contentType = std::move(contentType);
    return answer;
}

ScriptedAnswer ScriptedAnswer::closeConnection()
{
    ScriptedAnswer answer;
    answer.closeWithoutAnswer = true;
    return answer;
}

ScriptedAnswer ScriptedAnswer::after(std::chrono::milliseconds wait) const
{
    ScriptedAnswer answer = *this;
    answer.delay = wait;
    return answer;
}

TestServer::TestServer()
    : m_server(std::make_unique<Server>())
{
    const auto handler = [this](const httplib::Request &request, httplib::Response &response) {
        serve(request, response);
    };
    m_server->Get(".*", handler);
    m_server->Post(".*", handler);
    m_server->Put(".*", handler);
    m_server->Patch(".*", handler);
    m_server->Delete(".*", handler);
    // Binding before the thread starts makes the port known to origin(). The wait below lets the
    // destructor's stop() find a running server.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    // Kept only when set, so the destructor can tell an empty value from a variable to be unset
    // again.
    if (qEnvironmentVariableIsSet("KOVANTA_SERVER_URL"))
        m_previousServerUrl = qgetenv("KOVANTA_SERVER_URL");
    qputenv("KOVANTA_SERVER_URL", origin().toUtf8());
}

TestServer::~TestServer()
{
    {
        // Delayed answers are woken before stop() and join(), since a handler still sleeping would
        // hold up the join for the rest of its delay.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_stopped.notify_all();
    m_server->stop();
    m_thread.join();
    if (m_previousServerUrl)
        qputenv("KOVANTA_SERVER_URL", *m_previousServerUrl);
    else
        qunsetenv("KOVANTA_SERVER_URL");
}

QString TestServer::origin() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void TestServer::answer(const std::string &command, ScriptedAnswer answer)
{
    std::lock_guard lock(m_mutex);
    // Replacing an entry does not disturb a handler still using the old answer, which holds its
    // own shared pointer.
    m_answers[pathOf(command)] = std::make_shared<const ScriptedAnswer>(std::move(answer));
}

void TestServer::answerOnce(const std::string &command, ScriptedAnswer answer)
{
    std::lock_guard lock(m_mutex);
    m_onceAnswers[pathOf(command)].push_back(std::move(answer));
}

std::vector<RecordedRequest> TestServer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<RecordedRequest> TestServer::requestsTo(const std::string &command) const
{
    const std::string path = pathOf(command);
    std::vector<RecordedRequest> matching;
    // requests() returns a copy, so moving entries out of it leaves the recorded ones intact.
    for (RecordedRequest &request : requests()) {
        if (request.path == path)
            matching.push_back(std::move(request));
    }
    return matching;
}

std::size_t TestServer::requestCount() const
{
    std::lock_guard lock(m_mutex);
    return m_requests.size();
}

RecordedRequest TestServer::lastRequest() const
{
    std::lock_guard lock(m_mutex);
    return m_requests.empty() ? RecordedRequest{} : m_requests.back();
}

void TestServer::clearRequests()
{
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

bool TestServer::waitForRequests(std::size_t count, std::chrono::milliseconds limit) const
{
    // The event loop runs meanwhile, so a client on this thread can send. Requests recorded before
    // the call count too.
    return QTest::qWaitFor([&] { return requestCount() >= count; }, int(limit.count()));
}

bool TestServer::noRequestWithin(std::chrono::milliseconds time, const std::string &command) const
{
    const auto countNow = [&] {
        return command.empty() ? requestCount() : requestsTo(command).size();
    };
    // Earlier requests are the baseline and do not count. A new one ends the wait early; a true
    // result takes the full time.
    const std::size_t before = countNow();
    return !QTest::qWaitFor([&] { return countNow() > before; }, int(time.count()));
}

std::shared_ptr<const ScriptedAnswer> TestServer::takeAnswer(const std::string &path)
{
    std::lock_guard lock(m_mutex);
    // One-time answers go first, in the order given, even if a lasting one was set later: with A
    // and B queued and C lasting, requests get A, B, C, C.
    if (auto queued = m_onceAnswers.find(path);
        queued != m_onceAnswers.end() && !queued->second.empty()) {
        auto answer = std::make_shared<const ScriptedAnswer>(std::move(queued->second.front()));
        queued->second.pop_front();
        return answer;
    }
    if (auto lasting = m_answers.find(path); lasting != m_answers.end())
        return lasting->second;
    return std::make_shared<const ScriptedAnswer>(
        ScriptedAnswer::error(404, "NotFound: no answer scripted for " + path));
}

void TestServer::waitOrStop(std::chrono::milliseconds wait)
{
    std::unique_lock lock(m_mutex);
    // The mutex is released during the wait, so other requests and the test carry on.
    m_stopped.wait_for(lock, wait, [this] { return m_stopping; });
}

void TestServer::serve(const httplib::Request &request, httplib::Response &response)
{
    // httplib hands multipart bodies over only as parsed parts; tests want the bytes.
    const bool rawNeeded = request.is_multipart_form_data() && currentStream != nullptr;
    std::string body = rawNeeded ? currentStream->bodyReadSoFar() : request.body;
    {
        // Recorded before any delay, so a test can see a request whose answer is still pending.
        std::lock_guard lock(m_mutex);
        m_requests.push_back({request.method, request.path, commandOf(request.path),
                              request.headers, std::move(body)});
        currentAnswered = m_requests.back().answeredNs;
    }
    const std::shared_ptr<const ScriptedAnswer> taken = takeAnswer(request.path);
    const ScriptedAnswer &answer = *taken;
    if (answer.delay.count() > 0)
        waitOrStop(answer.delay);
    if (answer.closeWithoutAnswer) {
        // The response stays unfilled; the stream refuses writes and the connection loop then
        // closes the socket.
        if (currentStream != nullptr)
            currentStream->dropResponse();
        return;
    }
    response.status = answer.status;
    // Set first, so the check below sees a scripted Date and keeps it.
    for (const auto &[name, value] : answer.headers)
        response.set_header(name, value);
    // As HTTP servers do, unless the answer tells a clock of its own.
    if (!response.has_header("Date"))
        response.set_header(
            "Date", serverClock::dateHeaderText(QDateTime::currentDateTimeUtc()).toStdString());
    response.set_content(answer.body, answer.contentType.c_str());
}

// Follows the order of recording, which for parallel requests need not be the order of sending.
std::vector<std::string> TestServer::commands() const
{
    std::vector<std::string> sent;
    for (const RecordedRequest &request : requests())
        sent.push_back(request.command);
    return sent;
}

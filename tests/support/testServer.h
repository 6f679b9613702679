#pragma once

// A real HTTP server on 127.0.0.1 for tests that talk to the server client.
//
//     TestServer server;                        // free port; the app now talks to it
//     server.answer("common/getAll", ScriptedAnswer::json(R"({"data":{"docs":[]}})"));
//     server.answer("entry/signIn", ScriptedAnswer::error(400, "ValidationError: Wrong"));
//     server.answerOnce("common/getOne", ScriptedAnswer::closeConnection());
//     auto result = waitForTask(BasicApiProvider::jsonApi("common/getAll", "POST", body, true));
//     RecordedRequest sent = server.lastRequest();
//     EXPECT_EQ(sent.body, R"({"useModel":"Brand"})");     // raw bytes, key order included
//     EXPECT_EQ(sent.header("authorization"), "Bearer abc");
//
// - Commands are named as the app names them ("common/getAll"); they are served under
//   "/kovanta/_api/". A name starting with "/" is taken as a whole path.
// - answerOnce() answers queue up per command and go first; answer() is the lasting one.
//   A command with neither gets 404 {"message":"NotFound: no answer scripted for <path>"}.
// - Every request is recorded before it is answered, the dropped and delayed ones too.
//   Qt sends a request a second time when its connection closes without an answer, so a
//   closeConnection() answer usually sees the request twice.
// - While it lives, KOVANTA_SERVER_URL points the app at it; the earlier value comes back
//   when it is destroyed. Delayed answers are cut short when it is destroyed.
// - To show that nothing is sent: EXPECT_TRUE(server.noRequestWithin(200ms, "common/insertOne")).
// - Runs on its own threads; every method may be called from the test's thread at any time.

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

struct RecordedRequest
{
    std::string method;       // "POST"
    std::string path;         // "/kovanta/_api/common/getAll"
    std::string command;      // "common/getAll" (the whole path outside the API prefix)
    httplib::Headers headers; // names compare ignoring case
    std::string body;         // the raw bytes as received

    // When the whole answer had been written to the connection; nothing before that, or for
    // an answer dropped.
    std::optional<std::chrono::steady_clock::time_point> answeredAt() const;
    // Set by the server (shared by the copies of the record).
    std::shared_ptr<std::atomic<std::int64_t>> answeredNs =
        std::make_shared<std::atomic<std::int64_t>>(-1);

    // The first value of a header, "" when absent.
    std::string header(const std::string &name) const;
    bool hasHeader(const std::string &name) const { return headers.count(name) > 0; }
    std::size_t headerCount(const std::string &name) const { return headers.count(name); }
    // The body as JSON with its key order; a discarded value when it is not JSON.
    nlohmann::ordered_json json() const;
};

struct ScriptedAnswer
{
    int status = 200;
    std::string body = "{}";
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers; // extra ones, e.g. "Location"
    std::chrono::milliseconds delay{0};
    bool closeWithoutAnswer = false; // read the request, then close the connection silently

    // body: JSON text, sent as it stands (malformed on purpose, if need be).
    static ScriptedAnswer json(std::string body, int status = 200);
    static ScriptedAnswer fromJson(const nlohmann::ordered_json &body, int status = 200);
    // {"message": message} with an error status.
    static ScriptedAnswer error(int status, const std::string &message);
    static ScriptedAnswer text(int status, std::string body,
                               std::string contentType = "text/plain");
    static ScriptedAnswer closeConnection();

    // The same answer, sent only after waiting this long.
    ScriptedAnswer after(std::chrono::milliseconds wait) const;
};

class TestServer
{
public:
    TestServer();
    ~TestServer();
    TestServer(const TestServer &) = delete;
    TestServer &operator=(const TestServer &) = delete;

    int port() const { return m_port; }
    // "http://127.0.0.1:<port>", what KOVANTA_SERVER_URL holds while the server lives.
    QString origin() const;

    void answer(const std::string &command, ScriptedAnswer answer);
    void answerOnce(const std::string &command, ScriptedAnswer answer);

    std::vector<RecordedRequest> requests() const;
    std::vector<RecordedRequest> requestsTo(const std::string &command) const;
    // The commands of every request, in the order they came.
    std::vector<std::string> commands() const;
    std::size_t requestCount() const;
    // The latest request; an empty one (method "") when none came.
    RecordedRequest lastRequest() const;
    void clearRequests();

    // Runs the Qt event loop until count requests came in or the limit passed.
    bool waitForRequests(std::size_t count,
                         std::chrono::milliseconds limit = std::chrono::seconds(5)) const;
    // Runs the Qt event loop for that long and stops early at the first new request (to
    // command, when given): true when none came. The check before "nothing was sent".
    bool noRequestWithin(std::chrono::milliseconds time, const std::string &command = {}) const;

private:
    class Server;

    void serve(const httplib::Request &request, httplib::Response &response);
    // Shared, not copied: a long list answer is served without copying its body.
    std::shared_ptr<const ScriptedAnswer> takeAnswer(const std::string &path);
    void waitOrStop(std::chrono::milliseconds wait);

    std::unique_ptr<Server> m_server;
    std::thread m_thread;
    int m_port = -1;
    std::optional<QByteArray> m_previousServerUrl;

    mutable std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stopping = false;
    std::vector<RecordedRequest> m_requests;
    std::map<std::string, std::deque<ScriptedAnswer>> m_onceAnswers;
    std::map<std::string, std::shared_ptr<const ScriptedAnswer>> m_answers;
};

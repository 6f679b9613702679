#include "devServer.h"

#include "dateTimeText.h"
#include "jsonValues.h"
#include "shopBackend.h"

#include <httplib.h>

#include <stdexcept>

namespace kovanta::devserver {

namespace {

// Uploads stay under 3,000,000 bytes; this leaves room for the multipart frame.
constexpr std::size_t maxRequestBytes = 4u * 1024u * 1024u;
// Each open connection holds a worker while it sends its request, so idle or half-sent
// connections are dropped after a short wait, and there are workers to spare for them.
constexpr int workerThreads = 128;
constexpr time_t readTimeoutSeconds = 2;
const std::string loopback = "127.0.0.1";

void sendJson(httplib::Response &response, int status, const Json &body)
{
    response.status = status;
    response.set_content(body.dump(), "application/json; charset=utf-8");
}

std::string errorMessageFor(int status)
{
    switch (status) {
    case 404:
        return "NotFoundError: Unknown Address";
    case 413:
        return "PayloadTooLargeError: Request Too Large";
    default:
        return "HttpError: Request Failed";
    }
}

} // namespace

DevServer::DevServer(ShopBackend &backend, RequestLog log)
    : m_server(std::make_unique<httplib::Server>())
{
    m_server->set_payload_max_length(maxRequestBytes);
    m_server->new_task_queue = [] { return new httplib::ThreadPool(workerThreads); };
    m_server->set_read_timeout(readTimeoutSeconds, 0);
    // Answers go out in several writes; without this each waits for the client's delayed ACK.
    m_server->set_tcp_nodelay(true);

    const auto api = [&backend](const httplib::Request &request, httplib::Response &response) {
        ApiRequest apiRequest{request.method, request.matches[1].str(),
                              request.get_header_value("Authorization"), request.body,
                              std::nullopt};
        if (request.is_multipart_form_data() && request.has_file("mediaFile"))
            apiRequest.uploadedFile = request.get_file_value("mediaFile").content;
        const ApiResponse answer = backend.handle(apiRequest);
        sendJson(response, answer.status, answer.body);
    };
    m_server->Post(R"(/kovanta/_api/(.+))", api);
    m_server->Put(R"(/kovanta/_api/(.+))", api);

    m_server->Get(
        R"(/kovanta/_media/([^/]+)/([^/]+)/([^/]+))",
        [&backend](const httplib::Request &request, httplib::Response &response) {
            const auto file = backend.media(request.matches[1].str(), request.matches[2].str(),
                                            request.matches[3].str());
            if (!file) {
                sendJson(response, 404, Json{{"message", "NotFoundError: File Not Found"}});
                return;
            }
            response.set_header("X-Content-Type-Options", "nosniff");
            response.set_content(file->bytes, file->contentType.c_str());
        });

    // Every answer tells the server's clock, as HTTP servers do: the app dates its records'
    // ids by it.
    m_server->set_post_routing_handler(
        [&backend](const httplib::Request &, httplib::Response &response) {
            response.set_header("Date", httpDateText(backend.now()));
        });

    m_server->set_error_handler([](const httplib::Request &, httplib::Response &response) {
        if (response.body.empty())
            sendJson(response, response.status,
                     Json{{"message", errorMessageFor(response.status)}});
    });

    if (log) {
        m_server->set_logger(
            [log](const httplib::Request &request, const httplib::Response &response) {
                log(request.method + " " + request.path + " " + std::to_string(response.status));
            });
    }
}

DevServer::~DevServer() = default;

int DevServer::bindLoopback(int port)
{
    if (port == 0) {
        const int bound = m_server->bind_to_any_port(loopback);
        if (bound <= 0)
            throw std::runtime_error("cannot bind 127.0.0.1");
        return bound;
    }
    if (!m_server->bind_to_port(loopback, port))
        throw std::runtime_error("cannot bind 127.0.0.1:" + std::to_string(port));
    return port;
}

void DevServer::run()
{
    m_server->listen_after_bind();
}

void DevServer::stop()
{
    m_server->stop();
}

bool DevServer::isRunning() const
{
    return m_server->is_running();
}

} // namespace kovanta::devserver

#pragma once

// An https server on 127.0.0.1 with a throw-away certificate that the openssl command makes
// when the server starts:
//
//     TlsTestServer server(QStringLiteral("127.0.0.1"));   // the certificate's one name
//     ASSERT_TRUE(server.isRunning());
//     ... requests to server.origin() ...
//     EXPECT_EQ(server.requestCount(), 0u);                  // none passed the handshake
//
// The certificate is self-signed, so the client refuses it unless the test trusts it
// (TrustedCertificate). Every request that passes the handshake is answered {"data":[]}.
// While it lives, KOVANTA_SERVER_URL points the app at it.

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <thread>

namespace httplib {
class SSLServer;
}

class TlsTestServer
{
public:
    // name: the certificate's subject and only alternative name (an IP address or a host).
    explicit TlsTestServer(const QString &name);
    ~TlsTestServer();
    TlsTestServer(const TlsTestServer &) = delete;
    TlsTestServer &operator=(const TlsTestServer &) = delete;

    // False when the certificate could not be made (no openssl command) or the server did not
    // start.
    bool isRunning() const { return m_port > 0; }
    // "https://127.0.0.1:<port>".
    QString origin() const;
    QString certificatePath() const;
    // Requests that passed the handshake.
    std::size_t requestCount() const { return m_requests.load(); }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<httplib::SSLServer> m_server;
    std::thread m_thread;
    int m_port = -1;
    std::atomic<std::size_t> m_requests{0};
    std::optional<QByteArray> m_previousServerUrl;
};

// Trusts a certificate in the app's TLS settings while it lives.
class TrustedCertificate
{
public:
    explicit TrustedCertificate(const QString &path);
    ~TrustedCertificate();

private:
    QSslConfiguration m_previous;
};

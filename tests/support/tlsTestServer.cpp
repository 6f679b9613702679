/*
 * Serves HTTPS on the loopback address with a certificate made on the spot, and points the
 * process's server address at it for the object's lifetime. The constructor works in a fixed
 * order: certificate files, server object, port, listening thread, environment variable. Any early
 * return leaves m_port at -1, which isRunning() reads as failure and the destructor reads as "the
 * environment was not touched". TrustedCertificate is the client's half: it swaps Qt's default TLS
 * configuration and puts the earlier one back.
 */
#include "tlsTestServer.h"

#include <QHostAddress>
#include <QProcess>
#include <chrono>

#include <httplib.h>

namespace {
// A P-256 key: quick to make, and every TLS library takes it.
bool makeCertificate(const QString &name, const QString &certificate, const QString &key)
{
    const bool isAddress = !QHostAddress(name).isNull();
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                   QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=") + name, QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=") +
                       (isAddress ? QStringLiteral("IP:") : QStringLiteral("DNS:")) + name,
                   QStringLiteral("-keyout"), key, QStringLiteral("-out"), certificate});
    // When the command cannot be started, waitForFinished() returns false, so that case fails here
    // too. The exit code means something only after a normal exit, hence the order.
    return openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit &&
           openssl.exitCode() == 0;
}
} // namespace

TlsTestServer::TlsTestServer(const QString &name)
{
    const QString key = m_folder.filePath(QStringLiteral("key.pem"));
    if (!m_folder.isValid() || !makeCertificate(name, certificatePath(), key))
        return;
    m_server = std::make_unique<httplib::SSLServer>(certificatePath().toLocal8Bit().constData(),
                                                    key.toLocal8Bit().constData());
    if (!m_server->is_valid())
        return;
    // Runs on the server's own threads while the test reads the count, so m_requests is atomic.
    m_server->Post(".*", [this](const httplib::Request &, httplib::Response &response) {
        ++m_requests;
        response.set_content(R"({"data":[]})", "application/json");
    });
    // Binding comes before the thread starts, so the port is already known on this thread.
    const int port = m_server->bind_to_any_port("127.0.0.1");
    if (port <= 0)
        return;
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_port = port;
    // Unset and empty are kept apart: without a stored value the destructor removes the variable
    // instead of leaving it empty.
    if (qEnvironmentVariableIsSet("KOVANTA_SERVER_URL"))
        m_previousServerUrl = qgetenv("KOVANTA_SERVER_URL");
    qputenv("KOVANTA_SERVER_URL", origin().toUtf8());
}

TlsTestServer::~TlsTestServer()
{
    // The listening call returns only once the server is stopped, so stop() has to come before
    // join().
    if (m_thread.joinable()) {
        m_server->stop();
        m_thread.join();
    }
    if (!isRunning())
        return;
    if (m_previousServerUrl)
        qputenv("KOVANTA_SERVER_URL", *m_previousServerUrl);
    else
        qunsetenv("KOVANTA_SERVER_URL");
}

QString TlsTestServer::origin() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(m_port);
}

QString TlsTestServer::certificatePath() const
{
    return m_folder.filePath(QStringLiteral("certificate.pem"));
}

TrustedCertificate::TrustedCertificate(const QString &path)
    : m_previous(QSslConfiguration::defaultConfiguration())
{
    QSslConfiguration trusting = m_previous;
    // Added to a copy of the current defaults, so the authorities already trusted stay trusted.
    trusting.addCaCertificates(QSslCertificate::fromPath(path));
    QSslConfiguration::setDefaultConfiguration(trusting);
}

TrustedCertificate::~TrustedCertificate()
{
    QSslConfiguration::setDefaultConfiguration(m_previous);
}

// A server the app must not talk to: a refused KOVANTA_SERVER_URL sends nothing anywhere, the
// build's own server included, and a refused certificate says so on screen. Nothing is sent in
// either case, the token least of all.
#include "protocolFixture.h"

#include "app/lockedFiles/api/serverAddress.h"
#include "app/lockedFiles/uploads/mediaPath.h"
#include "support/tlsTestServer.h"

#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <optional>

namespace {
// A loopback proxy for every request of the app: counts the connections it is asked for and
// closes each at once. Whatever would go to the build's own server comes here.
class CountingProxy
{
public:
    CountingProxy()
        : m_previous(QNetworkProxy::applicationProxy())
    {
        m_listener.listen(QHostAddress::LocalHost);
        QObject::connect(&m_listener, &QTcpServer::newConnection, &m_listener, [this] {
            while (QTcpSocket *socket = m_listener.nextPendingConnection()) {
                ++connections;
                socket->abort();
                socket->deleteLater();
            }
        });
        QNetworkProxy::setApplicationProxy(QNetworkProxy(
            QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_listener.serverPort()));
    }
    ~CountingProxy() { QNetworkProxy::setApplicationProxy(m_previous); }

    int connections = 0;

private:
    QTcpServer m_listener;
    QNetworkProxy m_previous;
};

// KOVANTA_SERVER_URL holds value (unset when null) while it lives.
class ServerUrlSetting
{
public:
    explicit ServerUrlSetting(const char *value)
        : m_previous(qgetenv("KOVANTA_SERVER_URL"))
    {
        if (value)
            qputenv("KOVANTA_SERVER_URL", value);
        else
            qunsetenv("KOVANTA_SERVER_URL");
    }
    ~ServerUrlSetting() { qputenv("KOVANTA_SERVER_URL", m_previous); }

private:
    QByteArray m_previous;
};

struct AddressRow
{
    const char *name;
    const char *serverUrl; // null: not set
    const char *refusal;   // null: taken
};

std::string refusalOf(const char *shown)
{
    return std::string("Server address refused: ") + shown +
           " is neither https nor http on this machine (127.0.0.1, localhost). Nothing is sent.";
}

class RefusedServerAddress : public ProtocolTest, public ::testing::WithParamInterface<AddressRow>
{};

TEST_P(RefusedServerAddress, SendsNothingAnywhereAndSaysWhy)
{
    const AddressRow &row = GetParam();
    CountingProxy proxy;
    const ServerUrlSetting setting(row.serverUrl);

    const ApiResult result = send(QStringLiteral("common/getAll"), {{"useModel", "Brand"}}, true);

    EXPECT_FALSE(result.ok());
    EXPECT_EQ(server.requestCount(), 0u);
    if (!row.refusal) {
        // The build's own server: the request goes out (to the proxy, which drops it).
        EXPECT_GE(proxy.connections, 1);
        EXPECT_EQ(banners.lines(), (std::vector<std::string>{"error: Server Not Available!"}));
        return;
    }
    const std::string refusal = refusalOf(row.refusal);
    EXPECT_EQ(proxy.connections, 0);
    EXPECT_EQ(result.errorText().toStdString(), refusal);
    EXPECT_EQ(banners.lines(), (std::vector<std::string>{"error: " + refusal}));
    EXPECT_EQ(serverAddressRefusal().toStdString(), refusal);
    EXPECT_EQ(apiBaseUrl(), QString());
    EXPECT_EQ(mediaPathFor(QStringLiteral("shop7"), QStringLiteral("profilePicture"),
                           QStringLiteral("a.jpg")),
              QString());
    EXPECT_TRUE(isLoggedIn()); // a refused address is no reason to sign out
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedServerAddress,
    ::testing::Values(
        AddressRow{"NotSet", nullptr, nullptr},
        AddressRow{"PlainHttpElsewhere", "http://192.0.2.1", "KOVANTA_SERVER_URL=http://192.0.2.1"},
        AddressRow{"PlainHttpOnTheLan", "http://192.168.1.20:8123",
                   "KOVANTA_SERVER_URL=http://192.168.1.20:8123"},
        AddressRow{"PasswordNotShown", "http://ravi:secret@shop.example",
                   "KOVANTA_SERVER_URL=http://shop.example"},
        AddressRow{"OtherScheme", "ftp://127.0.0.1", "KOVANTA_SERVER_URL=ftp://127.0.0.1"}),
    [](const auto &info) { return std::string(info.param.name); });

struct CertificateRow
{
    const char *name;
    const char *certificateName;
    bool trusted;
    const char *refusal; // null: the request is answered
};

class ServerCertificate : public ProtocolTest, public ::testing::WithParamInterface<CertificateRow>
{};

TEST_P(ServerCertificate, ARefusedCertificateIsNamedOnScreenAndNothingIsSent)
{
    const CertificateRow &row = GetParam();
    TlsTestServer tls(QString::fromLatin1(row.certificateName));
    ASSERT_TRUE(tls.isRunning()) << "no certificate: is the openssl command there?";
    std::optional<TrustedCertificate> trust;
    if (row.trusted)
        trust.emplace(tls.certificatePath());

    const ApiResult result = send(QStringLiteral("common/getAll"), {{"useModel", "Brand"}}, true);

    if (!row.refusal) {
        EXPECT_TRUE(result.ok());
        EXPECT_EQ(tls.requestCount(), 1u);
        EXPECT_TRUE(banners.lines().empty());
        return;
    }
    const std::string shown = std::string("The server's certificate was refused (") + row.refusal +
                              "). Nothing was sent.";
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(tls.requestCount(), 0u);
    EXPECT_EQ(result.errorText().toStdString(), shown);
    EXPECT_EQ(banners.lines(), (std::vector<std::string>{"error: " + shown}));
    EXPECT_TRUE(isLoggedIn());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ServerCertificate,
    ::testing::Values(
        CertificateRow{"SelfSigned", "127.0.0.1", false,
                       "The certificate is self-signed, and untrusted"},
        CertificateRow{"WrongName", "shop.example", true,
                       "The host name did not match any of the valid hosts for this certificate"},
        CertificateRow{"Trusted", "127.0.0.1", true, nullptr}),
    [](const auto &info) { return std::string(info.param.name); });
} // namespace

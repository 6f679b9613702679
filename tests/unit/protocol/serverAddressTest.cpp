/*
 * Checks how the server's address is chosen: the build host over https, or an override that must
 * be https or plain http to this machine. A table feeds resolveServerOrigin directly, with both
 * inputs passed as arguments, while the last two tests go through KOVANTA_SERVER_URL and the base
 * URL functions. Those two change the process environment, so each reads the earlier value first
 * and writes it back at the end.
 */
#include "app/lockedFiles/api/serverAddress.h"

#include <gtest/gtest.h>

namespace {
struct OriginCase
{
    const char *name;
    const char *overrideUrl;
    // Scheme, host and port alone: a trailing slash or a path is cut off, while an explicitly
    // given port stays, even 80 for http.
    const char *origin;
};

// The lookalike row has a host that merely begins with a loopback address, so comparing prefixes
// would let it through; the 127.5 row needs the whole 127 range accepted, not one address.
const OriginCase originCases[] = {
    {"NoOverride", "", "https://shop.example"},
    {"HttpLoopback", "http://127.0.0.1:8123", "http://127.0.0.1:8123"},
    {"HttpLoopbackRange", "http://127.5.0.1:80", "http://127.5.0.1:80"},
    {"HttpLocalhost", "http://localhost:9000/", "http://localhost:9000"},
    {"HttpIpv6Loopback", "http://[::1]:8080", "http://[::1]:8080"},
    {"HttpsElsewhere", "https://staging.example:8443", "https://staging.example:8443"},
    {"PathDropped", "http://127.0.0.1:8123/kovanta/_api/", "http://127.0.0.1:8123"},
    // Refused: no origin at all, never the build host in its place.
    {"HttpRemoteRefused", "http://shop.example", ""},
    {"HttpLanRefused", "http://192.168.1.20:8123", ""},
    {"LoopbackLookalikeRefused", "http://127.0.0.1.evil.example", ""},
    {"OtherSchemeRefused", "ftp://127.0.0.1", ""},
    {"NotAUrlRefused", "127.0.0.1:8123", ""},
};

class ServerOrigin : public ::testing::TestWithParam<OriginCase>
{};

TEST_P(ServerOrigin, IsTheBuildHostUnlessAnOverrideIsGivenAndNoneWhenItIsRefused)
{
    const ResolvedOrigin resolved = resolveServerOrigin(QString::fromUtf8(GetParam().overrideUrl),
                                                        QStringLiteral("shop.example"));
    EXPECT_EQ(resolved.origin.toStdString(), GetParam().origin);
    // A refusal says why; a taken address has none.
    EXPECT_EQ(resolved.refusal.isEmpty(), !resolved.origin.isEmpty());
    // Together with the check above this leaves two outcomes, an origin without a reason or a
    // reason without an origin.
    EXPECT_EQ(resolved.refusal.startsWith(QStringLiteral("Server address refused: ")),
              resolved.origin.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, ServerOrigin, ::testing::ValuesIn(originCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ServerAddress, RefusedPlainHttpNamesNoServerNotTheBuildHost)
{
    const QByteArray previous = qgetenv("KOVANTA_SERVER_URL");
    qputenv("KOVANTA_SERVER_URL", "http://shop.example:8123");
    EXPECT_EQ(apiBaseUrl().toStdString(), "");
    EXPECT_EQ(mediaBaseUrl().toStdString(), "");
    EXPECT_EQ(serverAddressRefusal().toStdString(),
              "Server address refused: KOVANTA_SERVER_URL=http://shop.example:8123 is neither "
              "https nor http on this machine (127.0.0.1, localhost). Nothing is sent.");
    qputenv("KOVANTA_SERVER_URL", previous);
}

TEST(ServerAddress, WithoutAnOverrideTheBuildHostIsUsed)
{
    const QByteArray previous = qgetenv("KOVANTA_SERVER_URL");
    qunsetenv("KOVANTA_SERVER_URL");
    EXPECT_EQ(apiBaseUrl().toStdString(),
              "https://" + buildServerHost().toStdString() + "/kovanta/_api/");
    EXPECT_EQ(mediaBaseUrl().toStdString(),
              "https://" + buildServerHost().toStdString() + "/kovanta/_media/");
    EXPECT_EQ(serverAddressRefusal(), QString());
    qputenv("KOVANTA_SERVER_URL", previous);
}
} // namespace

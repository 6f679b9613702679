#include "app/lockedFiles/api/serverAddress.h"

#include <gtest/gtest.h>

namespace {
struct OriginCase
{
    const char *name;
    const char *overrideUrl;
    const char *origin;
};

const OriginCase originCases[] = {
    {"NoOverride", "", "https://shop.example"},
    {"HttpLoopback", "http://127.0.0.1:8123", "http://127.0.0.1:8123"},
    {"HttpLoopbackRange", "http://127.5.0.1:80", "http://127.5.0.1:80"},
    {"HttpLocalhost", "http://localhost:9000/", "http://localhost:9000"},
    {"HttpIpv6Loopback", "http://[::1]:8080", "http://[::1]:8080"},
    {"HttpsElsewhere", "https://staging.example:8443", "https://staging.example:8443"},
    {"PathDropped", "http://127.0.0.1:8123/kovanta/_api/", "http://127.0.0.1:8123"},
    {"HttpRemoteRefused", "http://shop.example", "https://shop.example"},
    {"HttpLanRefused", "http://192.168.1.20:8123", "https://shop.example"},
    {"LoopbackLookalikeRefused", "http://127.0.0.1.evil.example", "https://shop.example"},
    {"OtherSchemeRefused", "ftp://127.0.0.1", "https://shop.example"},
    {"NotAUrlRefused", "127.0.0.1:8123", "https://shop.example"},
};

class ServerOrigin : public ::testing::TestWithParam<OriginCase>
{};

TEST_P(ServerOrigin, IsTheBuildHostUnlessASafeOverrideIsGiven)
{
    EXPECT_EQ(resolveServerOrigin(QString::fromUtf8(GetParam().overrideUrl),
                                  QStringLiteral("shop.example"))
                  .toStdString(),
              GetParam().origin);
}

INSTANTIATE_TEST_SUITE_P(Table, ServerOrigin, ::testing::ValuesIn(originCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ServerAddress, RefusedPlainHttpFallsBackToTheBuildHost)
{
    const QByteArray previous = qgetenv("KOVANTA_SERVER_URL");
    qputenv("KOVANTA_SERVER_URL", "http://shop.example:8123");
    EXPECT_EQ(apiBaseUrl().toStdString(),
              "https://" + buildServerHost().toStdString() + "/kovanta/_api/");
    EXPECT_EQ(mediaBaseUrl().toStdString(),
              "https://" + buildServerHost().toStdString() + "/kovanta/_media/");
    qputenv("KOVANTA_SERVER_URL", previous);
}
} // namespace

#pragma once

#include "app/lockedFiles/api/apiResult.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "support/sessionDoubles.h"
#include "support/taskWait.h"
#include "support/testServer.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

inline const QString storedToken = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.eyJfaWQiOiIxIn0.c2ln");

// A signed-in session talking to a fresh loopback server, with a short silence limit: short
// enough to keep the stall cases quick, long enough that a loaded machine (CI has two
// cores) still answers the large bodies in time.
class ProtocolTest : public ::testing::Test
{
protected:
    static constexpr std::chrono::milliseconds shortTimeout{1000};

    void SetUp() override
    {
        waitForTask(setupDefaultStorage());
        setMyStorage(QStringLiteral("token"), storedToken);
        BasicApiProvider::setTransferTimeout(shortTimeout);
    }
    void TearDown() override { BasicApiProvider::setTransferTimeout(60s); }

    ApiResult send(const QString &command, const nlohmann::ordered_json &body, bool useToken,
                   const QString &method = QStringLiteral("POST"))
    {
        auto result = waitForTask(BasicApiProvider::jsonApi(command, method, body, useToken));
        EXPECT_TRUE(result.has_value()) << "no result from " << command.toStdString();
        return result.value_or(ApiResult());
    }

    BannerRecorder banners;
    TemporaryLocalStore store;
    InstalledFakeHooks hooks;
    TestServer server;
};

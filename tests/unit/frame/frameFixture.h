#pragma once

#include "app/dynamicFiles/globalController.h"
#include "app/dynamicFiles/mainBinding.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "app/modules/dashboard/controllers/dashboardController.h"
#include "app/routes/navigator.h"
#include "fakeConnectivityMonitor.h"
#include "support/sessionDoubles.h"
#include "support/signedInApp.h"
#include "support/taskWait.h"
#include "support/testServer.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using nlohmann::ordered_json;

// A record of the record library's examples (tests/records/fixtures).
using support::recordFixture;
// A sign-in token whose "_id" claim is staffId.
QString tokenFor(const std::string &staffId);
// {"data": {"docs": docs, "hasNextPage": false, "nextPage": null}}
ordered_json listAnswer(ordered_json docs);
ordered_json productTypeDoc(const std::string &name, int gstPercent, bool useInPreOwned);
ordered_json staffAnswer(ordered_json activityControls);
ordered_json businessAnswer(const std::string &businessName);
// The answer of "common/getMultipleAll": five list answers in query order.
ordered_json catalogueAnswer(ordered_json productTypes);
// softVersion and forceUpdate as the server sends them.
ordered_json versionAnswer(ordered_json softVersion, ordered_json forceUpdate);

// The app frame over a loopback server: registry with the app-wide controller (on a fake
// connectivity service) and the dashboard controller, a navigator without a page stack,
// the banner queue, a temporary store. Nothing is started until a test says so.
class FrameTest : public ::testing::Test
{
protected:
    FrameTest();
    void SetUp() override;
    void TearDown() override;

    // Answers one start-up loading's commands successfully (an equal version: no update).
    void answerWholeStartUp();
    void signIn(const std::string &staffId = "65e6f0a1b2c3d4e5f6a7b907");
    void runStartUpLoading();
    std::vector<std::string> commandsSent() const;
    // The banners asked for, as "kind: text".
    std::vector<std::string> bannerLines() const;
    std::vector<std::string> navigations() const { return m_navigations; }

    BannerRecorder banners;
    TemporaryLocalStore store;
    TestServer server;
    MainBinding registry;
    Navigator navigator{&registry};
    FakeConnectivityMonitor *connectivity = nullptr;
    GlobalController *global = nullptr;
    DashboardController *dashboard = nullptr;

private:
    std::vector<std::string> m_navigations;
};

#pragma once

#include "app/dynamicFiles/globalController.h"
#include "app/dynamicFiles/mainBinding.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/connectivity/connectivityMonitor.h"
#include "app/lockedFiles/forms/formAction.h"
#include "app/lockedFiles/listPage/formPages.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "fixture/fixtureStaffController.h"
#include "support/sessionDoubles.h"
#include "support/taskWait.h"
#include "support/testServer.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;

// A connection that never changes.
class SteadyConnection final : public ConnectivityMonitor
{
public:
    bool subscribe() override { return false; }
    void unsubscribe() override {}
    std::optional<ConnectionKind> current() const override { return ConnectionKind::Ethernet; }
};

// Records the form page's openings and closings instead of navigating.
class RecordedFormPages final : public FormPages
{
public:
    void open(const QVariantMap &arguments) override { opened.push_back(arguments); }
    void close() override { ++closed; }
    std::vector<QVariantMap> opened;
    int closed = 0;
};

// One staff record of the list answers, "_id" and "staffName" as given.
inline nlohmann::ordered_json staffRecord(const std::string &id, const std::string &name)
{
    return {{"_id", id},
            {"staffName", name},
            {"staffContact", "9876543210"},
            {"staffPassword", "secret"},
            {"profileImage", ""},
            {"accessLevel",
             {{"_id", "a1"},
              {"accessName", "Admin"},
              {"pageControls", nlohmann::ordered_json::object()},
              {"activityControls", nlohmann::ordered_json::object()},
              {"status", 2},
              {"createdAt", "2024-03-05T10:00:00.000Z"},
              {"updatedAt", "2024-03-05T10:00:00.000Z"}}},
            {"otp", nullptr},
            {"status", 1},
            {"createdAt", "2024-03-05T10:00:00.000Z"},
            {"updatedAt", "2024-03-05T10:00:00.000Z"}};
}

// A list answer: {"message", "data": {"docs", "hasNextPage", "nextPage"}}.
inline ScriptedAnswer listAnswer(std::vector<nlohmann::ordered_json> docs, bool hasNextPage,
                                 int nextPage = 2)
{
    nlohmann::ordered_json data{{"docs", docs}, {"hasNextPage", hasNextPage}};
    if (hasNextPage)
        data["nextPage"] = nextPage;
    return ScriptedAnswer::json(
        nlohmann::ordered_json{{"message", "Staff Info"}, {"data", data}}.dump());
}

// A signed-in session with the app-wide controller, a loopback server and the form page
// recorded.
class ListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        waitForTask(setupDefaultStorage());
        setMyStorage(QStringLiteral("token"),
                     QStringLiteral("eyJhbGciOiJIUzI1NiJ9.eyJfaWQiOiIxIn0.c2ln"));
        BasicApiProvider::setTransferTimeout(2s);
        global = new GlobalController(std::make_unique<SteadyConnection>());
        registry.put(global);
        global->setIsProcessing(false); // as the form page leaves it when it opens
        FormPages::install(pages);
    }
    void TearDown() override
    {
        FormPages::install(nullptr);
        BasicApiProvider::setTransferTimeout(60s);
    }

    std::vector<nlohmann::ordered_json> listBodies() const
    {
        std::vector<nlohmann::ordered_json> bodies;
        for (const RecordedRequest &request : server.requestsTo("common/getAll"))
            bodies.push_back(request.json());
        return bodies;
    }
    bool waitUntilIdle(ListTab *tab)
    {
        return QTest::qWaitFor([tab] { return !tab->isLoading(); }, 5000);
    }

    BannerRecorder banners;
    TemporaryLocalStore store;
    InstalledFakeHooks hooks;
    TestServer server;
    MainBinding registry;
    GlobalController *global = nullptr;
    std::shared_ptr<RecordedFormPages> pages = std::make_shared<RecordedFormPages>();
};

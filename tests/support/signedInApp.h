#pragma once

// A signed-in app for controller tests: the frame's stand-ins, a loopback server, the
// registry with the app-wide controller, and a sign-in token in the store.
//
//     class MyPageTest : public ::testing::Test, protected SignedInApp {};
//     TEST_F(MyPageTest, Saves) {
//         signIn(staffJson);                       // the start-up loading, answered
//         server.answer("common/getAll", ...);
//         EXPECT_TRUE(server.noRequestWithin(200ms, "common/insertOne"));
//     }
//
// The app-wide controller starts as the app starts it (its busy flag down).

#include "app/dynamicFiles/globalController.h"
#include "app/dynamicFiles/mainBinding.h"
#include "app/lockedFiles/connectivity/connectivityMonitor.h"
#include "app/lockedFiles/listPage/formPages.h"
#include "support/sessionDoubles.h"
#include "support/testServer.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// A connection that never changes.
class SteadyConnection final : public ConnectivityMonitor
{
public:
    bool subscribe() override { return false; }
    void unsubscribe() override {}
    std::optional<ConnectionKind> current() const override { return ConnectionKind::Ethernet; }
};

// Records the form page's openings and closings instead of navigating. Each opening puts a
// page on a stack of its own; back() is the user pressing Back on it.
class RecordedFormPages final : public FormPages
{
public:
    RecordedFormPages();
    ~RecordedFormPages() override;

    void open(const QVariantMap &arguments) override;
    void close() override;
    QObject *pageOnTop() const override;
    // The user leaves the form page on top without saving.
    void back();
    // Form pages still open.
    int depth() const { return int(m_stack.size()); }

    std::vector<QVariantMap> opened;
    int closed = 0;

private:
    std::unique_ptr<QObject> m_listPage; // the page under the form pages
    std::vector<std::unique_ptr<QObject>> m_stack;
};

namespace support {
// A sign-in token of that staff member in shop "shop1" (signature not checked by the client).
QString testToken(const std::string &staffId = "1");
// A record of tests/records/fixtures by file name ("businessInfo").
nlohmann::ordered_json recordFixture(const std::string &name);
// A file of the test sources by its path under tests/ ("unit/lists/FixtureStaffPage.qml").
QString testSourceFile(const QString &path);
// The answer of "common/getMultipleAll" with that many empty lists.
ScriptedAnswer emptyLists(int count);
} // namespace support

class SignedInApp
{
public:
    SignedInApp();
    ~SignedInApp();
    SignedInApp(const SignedInApp &) = delete;
    SignedInApp &operator=(const SignedInApp &) = delete;

    // Runs the start-up loading for this staff member and business record (the catalogue
    // lists empty); true when both arrived. Clears the requests and banners after it.
    bool signIn(const nlohmann::ordered_json &staff, const nlohmann::ordered_json &business);
    // The signed-in staff member's rights become these activity controls ({"edit_data": true}),
    // as a reload of the staff record brings them; true when it arrived.
    bool grantActivityControls(const nlohmann::ordered_json &activityControls);
    // Installs the recorded form page (instead of the navigator) until the end of the test.
    void recordFormPages();

    BannerRecorder banners;
    TemporaryLocalStore store;
    InstalledFakeHooks hooks;
    TestServer server;
    MainBinding registry;
    GlobalController *global = nullptr;
    std::shared_ptr<RecordedFormPages> pages = std::make_shared<RecordedFormPages>();
};

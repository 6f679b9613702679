#pragma once

#include "app/dynamicFiles/globalController.h"
#include "app/dynamicFiles/mainBinding.h"
#include "app/lockedFiles/connectivity/connectivityMonitor.h"
#include "app/lockedFiles/forms/formAction.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/listPage/formPages.h"
#include "app/modules/loginControls/controllers/loginControlsController.h"
#include "support/sessionDoubles.h"
#include "support/taskWait.h"
#include "support/testServer.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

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

// An access level as the server lists it.
Json levelRecord(const std::string &id, const std::string &name, int status = 1,
                 Json pageControls = Json::object(), Json activityControls = Json::object());
// A staff login as the server lists it, with its whole access level and a stored password.
Json staffRecord(const std::string &id, const std::string &name, const Json &level,
                 const std::string &profileImage = "");
// {"message", "data": {"docs", "hasNextPage": false}}.
ScriptedAnswer listAnswer(const std::vector<Json> &docs);

// A signed-in session (the staff member "me1" of a shop in India unless told otherwise) with
// the login controls page, a loopback server and the form page recorded.
class LoginControlsTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the start-up loading for this signed-in member and shop country code.
    void signIn(const Json &staff, const std::string &countryCode = "91");
    // Loads each tab once (levels first), waiting for the answers.
    void loadLevels(const std::vector<Json> &levels);
    void loadStaff(const std::vector<Json> &staff);

    // The form page's last opening.
    const QVariantMap &openedForm() const { return pages->opened.back(); }
    FormModel *openedFields() const;
    FormField *openedField(const QString &key) const;
    std::vector<std::string> openedKeys() const;
    // Runs the save (or the delete) the form page was given.
    void pressSave() const;
    void pressDelete() const;
    // The body of the only request sent to the command since the last clearRequests.
    RecordedRequest onlyRequestTo(const std::string &command);
    bool waitUntilIdle();

    BannerRecorder banners;
    TemporaryLocalStore store;
    InstalledFakeHooks hooks;
    TestServer server;
    MainBinding registry;
    GlobalController *global = nullptr;
    std::shared_ptr<RecordedFormPages> pages = std::make_shared<RecordedFormPages>();
    std::unique_ptr<LoginControlsController> page;
};

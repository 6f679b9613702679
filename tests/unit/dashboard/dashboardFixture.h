#pragma once

#include "app/dynamicFiles/globalController.h"
#include "app/dynamicFiles/mainBinding.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/listPage/formPages.h"
#include "app/lockedFiles/listPage/listPageController.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "app/modules/dashboard/controllers/dashboardController.h"
#include "app/routes/navigator.h"
#include "app/theme/appResponsiveWidget.h"
#include "support/sessionDoubles.h"
#include "support/signedInApp.h"
#include "support/taskWait.h"
#include "support/testServer.h"

#include <QStringList>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using nlohmann::ordered_json;

// A record of the record library's examples (tests/records/fixtures).
using support::recordFixture;
// A sign-in token whose "_id" claim is staffId.
QString tokenFor(const std::string &staffId);

// A one-tab list page as a feature writes it; it loads its first page when it is made and
// notes the reason of every fetch.
class RecordingListController : public ListPageController
{
    Q_OBJECT
public:
    explicit RecordingListController(QObject *parent = nullptr);
    void fetchDataTab(int tabIndex, const QString &reason) override;

    QStringList reasons;
};

// The home page's controller as the dashboard sees it: cards that reload.
class CountingHomeController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void fetchDataTab1() { ++reloads; }
    int reloads = 0;
};

// The dashboard over a loopback server: the app-wide controller (fake connectivity) and the
// dashboard controller in a registry, list pages for the Sale, Accounts, Search and
// "Hold & Pending" entries, the form page recorded, a temporary store and the banner queue.
class DashboardTest : public ::testing::Test
{
protected:
    DashboardTest();
    void SetUp() override;
    void TearDown() override;

    // Signs in a staff member whose access level holds these page and activity controls,
    // with this business record, and runs the start-up loading (which prepares the menu).
    void signIn(ordered_json pageControls, ordered_json activityControls = ordered_json::object(),
                ordered_json business = recordFixture("businessInfo"));
    // Answers one start-up loading's commands.
    void answerStartUp(const ordered_json &pageControls, const ordered_json &activityControls,
                       const ordered_json &business);
    // What the dashboard's body does: builds the pages not built yet, with their controllers.
    void buildShownPages();
    template <class T> T *pageControllerOf(const QString &menuId) const
    {
        return qobject_cast<T *>(dashboard->pages()->controllerOf(menuId));
    }
    std::vector<std::string> commandsSent() const;
    // "kind: text" of every banner asked for.
    std::vector<std::string> bannerLines() const;

    BannerRecorder banners;
    TemporaryLocalStore store;
    TestServer server;
    AppResponsiveWidget widths;
    MainBinding registry;
    Navigator navigator{&registry};
    GlobalController *global = nullptr;
    DashboardController *dashboard = nullptr;
    std::shared_ptr<RecordedFormPages> pages = std::make_shared<RecordedFormPages>();
    // The owner of the pages built by buildShownPages (the body's page items in the app).
    std::unique_ptr<QObject> body = std::make_unique<QObject>();
};

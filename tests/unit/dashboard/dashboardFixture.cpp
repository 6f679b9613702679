/*
 * Sets up a dashboard over a scripted server, so that a test can start with a staff member signed
 * in and the menu ready. The constructor wires the controllers, SetUp prepares the storage,
 * timeout and standing answers, and signIn scripts and runs the start-up loading before it has the
 * page controllers built. It ends by clearing the server's recorded requests, so a test's own
 * checks begin after the start-up.
 */
#include "dashboardFixture.h"

#include "app/dataModels/staffInfo.h"
#include "app/dynamicFiles/shellWiring.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "unit/frame/fakeConnectivityMonitor.h"

#include <QByteArray>
#include <filesystem>
#include <fstream>

QString tokenFor(const std::string &staffId)
{
    // JWT parts are base64url without padding, so neither '=' nor '+' nor '/' may appear in them.
    const auto part = [](const ordered_json &json) {
        return QByteArray::fromStdString(json.dump())
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    return QString::fromLatin1(part({{"alg", "HS256"}}) + '.' +
                               part({{"_id", staffId}, {"newDbName", "shop1"}}) + ".c2ln");
}

RecordingListController::RecordingListController(QObject *parent)
    : ListPageController(parent)
{
    addTab<kovanta::records::StaffInfo>({.title = QStringLiteral("Staff"),
                                         .model = "AdminStaff",
                                         .sort = "staffName",
                                         .message = "Staff Info",
                                         .searchFields = {QStringLiteral("staffName")}},
                                        kovanta::records::staffInfoFromJson);
    // The tab is added first because this fetches tab 0. Virtual calls made while this constructor
    // body runs already reach this class's fetchDataTab.
    resetThenFetchNewData(*this, 0, QStringLiteral("init"));
}

void RecordingListController::fetchDataTab(int tabIndex, const QString &reason)
{
    // Noted before the base class acts, so the reason is kept whatever becomes of the fetch.
    reasons.append(reason);
    ListPageController::fetchDataTab(tabIndex, reason);
}

DashboardTest::DashboardTest()
{
    global = new GlobalController(std::make_unique<FakeConnectivityMonitor>());
    registry.put(global);
    dashboard = new DashboardController;
    registry.put(dashboard);
    shellWiring::connectStartUp(*global, dashboard, navigator);
    registry.lazyPut("HomePageController", [] { return new CountingHomeController; });
    for (const char *type : {"AllSaleController", "RegisterEnquiryController",
                             "SearchSkuController", "HoldPurchaseController"})
        registry.lazyPut(type, [] { return new RecordingListController; });
    widths.setWindowWidth(1024);
}

void DashboardTest::SetUp()
{
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    // The timeout is static and outlasts the fixture, which is why TearDown sets it again.
    BasicApiProvider::setTransferTimeout(1000ms);
    FormPages::install(pages);
    server.answer("common/getAll",
                  ScriptedAnswer::fromJson(
                      {{"message", "Staff Info"},
                       {"data", {{"docs", ordered_json::array()}, {"hasNextPage", false}}}}));
}

void DashboardTest::TearDown()
{
    body.reset(); // the pages' controllers go with their pages
    FormPages::install(nullptr);
    BasicApiProvider::setTransferTimeout(60s);
}

void DashboardTest::answerStartUp(const ordered_json &pageControls,
                                  const ordered_json &activityControls,
                                  const ordered_json &business)
{
    ordered_json staff = recordFixture("singleStaffInfo");
    staff["accessLevel"]["pageControls"] = pageControls;
    staff["accessLevel"]["activityControls"] = activityControls;
    server.answer("common/getSoftwareVersion",
                  ScriptedAnswer::fromJson(
                      {{"data", {{"softVersion", KOVANTA_APP_VERSION}, {"forceUpdate", false}}}}));
    // Both records answer the same command, so order tells them apart: staff first, then business.
    server.answerOnce("common/getOne", ScriptedAnswer::fromJson({{"data", staff}}));
    server.answerOnce("common/getOne", ScriptedAnswer::fromJson({{"data", business}}));
    const ordered_json emptyList{
        {"data", {{"docs", ordered_json::array()}, {"hasNextPage", false}, {"nextPage", nullptr}}}};
    // The five lists form a JSON array: nlohmann turns braces into an object only when every
    // element is a pair starting with a string.
    server.answer("common/getMultipleAll",
                  ScriptedAnswer::fromJson(
                      {{"data", {emptyList, emptyList, emptyList, emptyList, emptyList}}}));
}

// A failed ASSERT returns from here only, so a caller that must stop as well should wrap the call
// in ASSERT_NO_FATAL_FAILURE.
void DashboardTest::signIn(ordered_json pageControls, ordered_json activityControls,
                           ordered_json business)
{
    setMyStorage(QStringLiteral("token"), tokenFor("65e6f0a1b2c3d4e5f6a7b907"));
    answerStartUp(pageControls, activityControls, business);
    ASSERT_TRUE(waitForTask(global->fetchInitData()));
    ASSERT_TRUE(dashboard->menu()->hasMenu()) << "the start-up loading prepared no menu";
    buildShownPages();
    server.clearRequests();
}

void DashboardTest::buildShownPages()
{
    DashboardPageSlots *built = dashboard->pages();
    for (int row = 0; row < built->rowCount(); ++row) {
        const QString id =
            built->data(built->index(row), DashboardPageSlots::MenuIdRole).toString();
        // Pages that already have a controller are skipped, so calling this again adds only the
        // missing ones.
        if (!built->controllerOf(id))
            dashboard->pageController(id, body.get());
    }
}

std::vector<std::string> DashboardTest::commandsSent() const
{
    return server.commands();
}

std::vector<std::string> DashboardTest::bannerLines() const
{
    return banners.lines();
}

/*
 * Signs in with different notify1 and notify2 activity controls, opens the end drawer in notify
 * mode and checks the tab count, the selected tab, the loading flags and that no request reaches
 * the test server. The parameterised suite shows how the two keys set the count; the single tests
 * tap a tab and switch the drawer to another mode.
 */
#include "dashboardFixture.h"

#include <QSignalSpy>

namespace {

struct NotifyCase
{
    const char *name;
    const char *activityControls;
    int tabs;
};

class NotifyPanelOpening : public DashboardTest, public ::testing::WithParamInterface<NotifyCase>
{};

// The panel never counts more tabs than it has, and sends nothing while its lists have no
// query.
TEST_P(NotifyPanelOpening, CountsItsTabsAndSendsNothing)
{
    // The controls are parsed from JSON text so that 0, 0.0 and false stay different kinds of
    // value.
    signIn(ordered_json::object(), ordered_json::parse(GetParam().activityControls));
    // The spy only records emissions after it is built, so it has to come before the drawer is
    // opened.
    QSignalSpy opening(dashboard, &DashboardController::endDrawerRequested);
    dashboard->openMainEndDrawer(QStringLiteral("notify"));
    EXPECT_EQ(dashboard->endDrawerMode(), QStringLiteral("notify"));
    EXPECT_EQ(dashboard->notify()->sideBarTabCount(), GetParam().tabs);
    EXPECT_EQ(dashboard->notify()->sideBarTabIndex(), 0);
    EXPECT_FALSE(dashboard->notify()->sideBarTab1Loading());
    EXPECT_EQ(opening.count(), 1);
    QTest::qWait(50); // room for a request that must not come
    EXPECT_EQ(server.requestCount(), 0u);
}

// A numeric zero counts like a missing key, while false still gives the second tab: {"notify1": 0}
// expects 1 and {"notify1": false} expects 2. Both keys together still make 2.
INSTANTIATE_TEST_SUITE_P(ActivityControls, NotifyPanelOpening,
                         ::testing::Values(NotifyCase{"NoNotifyKeys", R"({"add_data": true})", 1},
                                           NotifyCase{"Notify1Zero", R"({"notify1": 0})", 1},
                                           NotifyCase{"Notify1ZeroReal", R"({"notify1": 0.0})", 1},
                                           NotifyCase{"Notify1True", R"({"notify1": true})", 2},
                                           NotifyCase{"Notify1False", R"({"notify1": false})", 2},
                                           NotifyCase{"Notify1One", R"({"notify1": 1})", 2},
                                           NotifyCase{"Notify2Only", R"({"notify2": true})", 2},
                                           NotifyCase{"BothPresent",
                                                      R"({"notify1": 1, "notify2": 1})", 2}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DashboardTest, SecondNotifyListLoadsUntilItsTabIsTapped)
{
    signIn(ordered_json::object(), {{"notify2", true}});
    dashboard->openMainEndDrawer(QStringLiteral("notify"));
    EXPECT_TRUE(dashboard->notify()->sideBarTab2Loading());
    dashboard->notify()->sideBarTabTapped(1);
    EXPECT_EQ(dashboard->notify()->sideBarTabIndex(), 1);
    EXPECT_FALSE(dashboard->notify()->sideBarTab2Loading());
    EXPECT_TRUE(dashboard->notify()->sideBarTab2Data().isEmpty());
    // With two tabs the valid indexes are 0 and 1, so this tap must leave the index at 1.
    dashboard->notify()->sideBarTabTapped(2); // no third tab
    EXPECT_EQ(dashboard->notify()->sideBarTabIndex(), 1);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(DashboardTest, SettingModeKeepsTheNotifyCount)
{
    signIn(ordered_json::object(), {{"notify1", true}});
    dashboard->openMainEndDrawer(QStringLiteral("notify"));
    dashboard->openMainEndDrawer(QStringLiteral("setting"));
    EXPECT_EQ(dashboard->endDrawerMode(), QStringLiteral("setting"));
    EXPECT_EQ(dashboard->notify()->sideBarTabCount(), 2);
}

} // namespace

/*
 * Drives the navigator through the route guard in a real window and checks which routes a login's
 * page and activity controls let through. The fixture installs the guard, records each refusal it
 * hears of and opens the window; the tests then sign in, show the dashboard and push a route.
 * RouteByLevel runs a table of rights against routes, and the other tests cover a locked tab, a
 * route requested before sign-in, and the bar that leads back to the dashboard. Sign-in and
 * dashboard may come in either order for a route requested at start, and both orders are tested.
 */
#include "dashboardFixture.h"

#include "app/dynamicFiles/commonArea/controllers/commonAreaController.h"
#include "app/dynamicFiles/shellWiring.h"
#include "app/modules/homePage/controllers/homePageController.h"
#include "app/modules/loginControls/controllers/loginControlsController.h"
#include "app/modules/memberProfile/controllers/memberProfileController.h"
#include "app/modules/stockAudit/controllers/stockAuditController.h"
#include "app/routes/openRoute.h"
#include "app/routes/routeAccess.h"
#include "support/viewHarness.h"

#include <QtQml/QQmlExtensionPlugin>

// This declares a symbol defined by the plugin, so it has to stay at global scope; inside the
// unnamed namespace below it would name a different one.
Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace {

// A key that is absent denies nothing, so an empty object serves as full rights for pages and for
// activities alike.
const ordered_json everything = ordered_json::object();
const ordered_json noActivities{{"add_data", false}, {"edit_data", false}, {"delete_data", false}};

// The shell's page stack in a real window over the signed-in dashboard, every opening asking
// the login's rights as in the app.
class RouteAccessTest : public DashboardTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below use its registry, global, dashboard
        // and navigator.
        DashboardTest::SetUp();
        registry.lazyPut<HomePageController>();
        registry.lazyPut<LoginControlsController>();
        registry.lazyPut<StockAuditController>();
        registry.lazyPut<CommonAreaController>();
        registry.lazyPut<MemberProfileController>();
        // The guard is in place before any navigation, so the first replaceAll of a test already
        // passes through it.
        shellWiring::guardRoutes(*global, dashboard, navigator);
        // Refusals are kept in order with their reason, which lets a test check both that a route
        // was refused and that it was reported just once.
        QObject::connect(&navigator, &Navigator::refused, &navigator,
                         [this](const QString &route, RouteAccess access) {
                             refusals.emplace_back(route, access);
                         });
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its window.
        ASSERT_TRUE(view.open(1024, 700)) << view.error().toStdString();
    }

    void showDashboard()
    {
        ASSERT_TRUE(navigator.replaceAll(QStringLiteral("/dashboard")));
        ASSERT_TRUE(view.waitFor(QStringLiteral("appBar")));
        // Banners shown up to this point are dropped, so bannerLines() later holds only what the
        // route under test caused.
        banners.clear();
    }
    void signInAndShowDashboard(const ordered_json &pageControls,
                                const ordered_json &activityControls)
    {
        // Signing in first means that the rights are there by the time the dashboard is shown.
        signIn(pageControls, activityControls);
        showDashboard();
    }

    ViewHarness view;
    std::vector<std::pair<QString, RouteAccess>> refusals;
};

// The two denials are kept apart because the user sees different things: a denied activity raises
// a banner, a denied page does not.
enum class Outcome { opens, deniedPage, deniedActivity };

struct RouteCase
{
    // This becomes part of the test's name, so it must be unique within the table and hold only
    // characters GoogleTest accepts there.
    const char *name;
    const char *route;
    QVariantMap arguments;
    ordered_json pageControls;
    ordered_json activityControls;
    Outcome outcome;
};

class RouteByLevel : public RouteAccessTest, public ::testing::WithParamInterface<RouteCase>
{};

// Starts with the dashboard alone on the stack, at depth 1. An allowed push makes the depth 2 with
// the new route current; a refused one must return false and leave route, depth and screen as they
// were.
TEST_P(RouteByLevel, OpensOnlyWhatTheLevelAllows)
{
    const RouteCase &c = GetParam();
    signInAndShowDashboard(c.pageControls, c.activityControls);
    const QString route = QString::fromLatin1(c.route);
    const bool opened = navigator.push(route, c.arguments);
    if (c.outcome == Outcome::opens) {
        EXPECT_TRUE(opened);
        EXPECT_EQ(navigator.currentRoute(), route);
        EXPECT_EQ(navigator.depth(), 2);
        EXPECT_TRUE(refusals.empty());
        return;
    }
    EXPECT_FALSE(opened);
    EXPECT_EQ(navigator.currentRoute(), QStringLiteral("/dashboard"));
    EXPECT_EQ(navigator.depth(), 1);
    const RouteAccess expected =
        c.outcome == Outcome::deniedPage ? RouteAccess::deniedPage : RouteAccess::deniedActivity;
    // Comparing the whole list also proves that there was exactly one refusal, as a second report
    // of the same push would fail here.
    EXPECT_EQ(refusals, (std::vector<std::pair<QString, RouteAccess>>{{route, expected}}));
    // For the "SaleTabDenied" row the one expected warning reads: route "/all-sale" refused by the
    // access level.
    EXPECT_EQ(view.takeWarnings(), (std::vector<std::string>{"route \"" + std::string(c.route) +
                                                             "\" refused by the access level"}));
    // A denied activity says so as the access checks do; a denied page shows only what the
    // menu shows for it.
    EXPECT_EQ(bannerLines(), c.outcome == Outcome::deniedActivity
                                 ? std::vector<std::string>{"warning: Limited Access!"}
                                 : std::vector<std::string>{});
    EXPECT_EQ(dashboard->currentScreen(), QStringLiteral("home"));
}

// The arguments decide which activity /common-area needs. Without any it asks for add_data, so it
// still opens when only edit_data is false; with formMode EDIT it is edit_data that must not be
// denied.
const QVariantMap bare;
const QVariantMap editMode{{QStringLiteral("formMode"), QStringLiteral("EDIT")}};

// A page is denied by its own key or by that of the group above it: loginControls true under
// master false is still deniedPage, and so is holdPurchase under basicReports. Some routes follow
// a key with another name: /member-profile falls with registerEnquiry and /stock-audit with
// currentStock, while loginControls false leaves /stock-audit open. Denied activities alone do not
// close a page such as /login-controls; they matter for the /common-area form.
INSTANTIATE_TEST_SUITE_P(
    Routes, RouteByLevel,
    ::testing::Values(RouteCase{"LoginControls", "/login-controls", bare, everything, everything,
                                Outcome::opens},
                      RouteCase{"LoginControlsDenied",
                                "/login-controls",
                                bare,
                                {{"loginControls", false}},
                                everything,
                                Outcome::deniedPage},
                      RouteCase{"LoginControlsUnderDeniedMaster",
                                "/login-controls",
                                bare,
                                {{"master", false}, {"loginControls", true}},
                                everything,
                                Outcome::deniedPage},
                      RouteCase{"LoginControlsWithoutActivities", "/login-controls", bare,
                                everything, noActivities, Outcome::opens},
                      RouteCase{"SaleTabDenied",
                                "/all-sale",
                                bare,
                                {{"saleStock", false}},
                                everything,
                                Outcome::deniedPage},
                      RouteCase{"HoldUnderDeniedReports",
                                "/hold-purchase",
                                bare,
                                {{"basicReports", false}, {"holdPurchase", true}},
                                everything,
                                Outcome::deniedPage},
                      RouteCase{"MemberProfileOfDeniedAccounts",
                                "/member-profile",
                                bare,
                                {{"registerEnquiry", false}},
                                everything,
                                Outcome::deniedPage},
                      RouteCase{"StockAudit",
                                "/stock-audit",
                                bare,
                                {{"loginControls", false}},
                                noActivities,
                                Outcome::opens},
                      RouteCase{"StockAuditOfDeniedStock",
                                "/stock-audit",
                                bare,
                                {{"currentStock", false}},
                                everything,
                                Outcome::deniedPage},
                      RouteCase{"BareFormWithoutAdd",
                                "/common-area",
                                bare,
                                everything,
                                {{"add_data", false}},
                                Outcome::deniedActivity},
                      RouteCase{"BareEditFormWithoutEdit",
                                "/common-area",
                                editMode,
                                everything,
                                {{"edit_data", false}},
                                Outcome::deniedActivity},
                      RouteCase{"BareFormWithAdd",
                                "/common-area",
                                bare,
                                everything,
                                {{"edit_data", false}},
                                Outcome::opens}),
    [](const auto &info) { return std::string(info.param.name); });

// What a tap on a locked tab shows: the tab drawn as selected, the page left as it is.
TEST_F(RouteAccessTest, ADeniedTabRouteSelectsItsLockedTab)
{
    signInAndShowDashboard({{"saleStock", false}}, everything);
    EXPECT_FALSE(navigator.push(QStringLiteral("/all-sale")));
    // The push fails, yet the menu selection moves to index 4, the entry of the refused tab.
    EXPECT_EQ(dashboard->menu()->topSelectedIndex(), 4);
    // The locked entry stays in the list, disabled instead of removed, so the indexes of the other
    // tabs do not shift.
    EXPECT_FALSE(dashboard->menu()->topEntries().at(4).toMap().value("isEnabled").toBool());
    EXPECT_EQ(dashboard->currentScreen(), QStringLiteral("home"));
    view.takeWarnings();
}

// The start-up option waits for the signed-in login's rights: a sign-in that lands on the
// dashboard before its staff record is in still gets its level's refusal.
TEST_F(RouteAccessTest, ARouteOpenedAtStartWaitsForTheLoginsRights)
{
    // Asked for before there is a dashboard or a login, so the request has to be held until both
    // are there.
    openRouteOnDashboard(navigator, QStringLiteral("/login-controls"));
    ASSERT_TRUE(navigator.replaceAll(QStringLiteral("/dashboard"))); // no staff record yet
    // Gives queued work a chance to run, so a route opened too early would show up in the two
    // checks below.
    QCoreApplication::processEvents();
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_TRUE(refusals.empty());

    signIn({{"loginControls", false}});
    // The held route is tried some time after the rights arrive, not within signIn, hence the
    // bounded wait for its refusal.
    ASSERT_TRUE(view.waitFor([&] { return !refusals.empty(); }, 3000));
    EXPECT_EQ(refusals.front().first, QStringLiteral("/login-controls"));
    EXPECT_EQ(navigator.currentRoute(), QStringLiteral("/dashboard"));
    EXPECT_EQ(navigator.depth(), 1);
    view.takeWarnings();
}

TEST_F(RouteAccessTest, ARouteOpenedAtStartOpensForALevelThatAllowsIt)
{
    openRouteOnDashboard(navigator, QStringLiteral("/login-controls"));
    // The reverse order of the test above: the rights are known before the dashboard appears. The
    // level denies another page, which must not affect this route.
    signIn({{"saleStock", false}});
    ASSERT_TRUE(navigator.replaceAll(QStringLiteral("/dashboard")));
    ASSERT_TRUE(view.waitFor(
        [&] { return navigator.currentRoute() == QLatin1String("/login-controls"); }, 3000));
    EXPECT_TRUE(view.waitFor(QStringLiteral("appBarBackButton")));
    EXPECT_TRUE(refusals.empty());
}

// The ways back from a page of the dashboard's body opened by name.
struct WayBack
{
    const char *name;
    // The table is built outside any fixture, so the running test passes in its own harness.
    std::function<void(ViewHarness &)> take;
};

class PageOpenedByName : public RouteAccessTest, public ::testing::WithParamInterface<WayBack>
{};

TEST_P(PageOpenedByName, LeadsBackToTheDashboard)
{
    signInAndShowDashboard(everything, everything);
    ASSERT_TRUE(navigator.push(QStringLiteral("/stock-audit")));
    ASSERT_TRUE(view.waitFor(QStringLiteral("appBarBackButton")));
    EXPECT_TRUE(view.waitFor(QStringLiteral("tab1Area"))) << "the page itself shows under the bar";
    // The app bar belongs to the dashboard, so finding none shows that the pushed page has taken
    // over the view; it must be found again after the way back.
    EXPECT_FALSE(view.item(QStringLiteral("appBar"))) << "the dashboard is under it";

    GetParam().take(view);
    // Going back need not be finished when the click or key press returns, so the route is polled
    // for up to three seconds.
    ASSERT_TRUE(view.waitFor(
        [&] { return navigator.currentRoute() == QLatin1String("/dashboard"); }, 3000));
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_TRUE(view.waitFor(QStringLiteral("appBar")));
    EXPECT_FALSE(view.item(QStringLiteral("appBarBackButton")));
    // No refusal takes place in this test, so unlike the denied cases it must end without a single
    // warning.
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PageOpenedByName,
    ::testing::Values(WayBack{"BackButton",
                              [](ViewHarness &v) { v.click(QStringLiteral("appBarBackButton")); }},
                      WayBack{"Escape",
                              [](ViewHarness &v) {
                                  // Keyboard input depends on the window being active, so Escape
                                  // is sent only once activation is confirmed. ASSERT_TRUE is
                                  // allowed here because the lambda returns void.
                                  v.window()->requestActivate();
                                  ASSERT_TRUE(QTest::qWaitForWindowActive(v.window()));
                                  v.press(Qt::Key_Escape);
                              }}),
    [](const auto &info) { return std::string(info.param.name); });

// A page with a way back of its own gets no second one, nor does the dashboard, nor a page of
// the body pushed over another page than the dashboard.
TEST_F(RouteAccessTest, OnlyPagesOfTheBodyPushedOverTheDashboardGetTheBar)
{
    signInAndShowDashboard(everything, everything);
    EXPECT_FALSE(view.item(QStringLiteral("appBarBackButton")));
    // Makes /login the bottom page, so that /stock-audit, which gets the bar over the dashboard,
    // now lies over something else.
    ASSERT_TRUE(navigator.replaceAll(QStringLiteral("/login")));
    ASSERT_TRUE(navigator.push(QStringLiteral("/stock-audit")));
    EXPECT_TRUE(view.waitFor(QStringLiteral("tab1Area")));
    // Checked only after the page's own content was found, so the missing button cannot be
    // explained by a page that is not built yet.
    EXPECT_FALSE(view.item(QStringLiteral("appBarBackButton")));
    showDashboard();
    // Back over the dashboard, this page must still get no added bar, because it brings its own
    // way back.
    ASSERT_TRUE(navigator.push(QStringLiteral("/member-profile")));
    EXPECT_FALSE(view.item(QStringLiteral("appBarBackButton")));
    view.takeWarnings();
}

} // namespace

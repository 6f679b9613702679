/*
 * Checks the drawn dashboard: where the tab bar and side menu go at each width, what presses on
 * tabs, rows and drawer buttons show, and how sign-out leads back to the splash page. Tests open
 * the page through the fixture, press items by object name and compare what is visible with the
 * state of the menu controller. Changes that need the event loop are waited for with qWaitFor,
 * while effects due at once are checked directly after the press. The last tests start from a
 * stored token and measure the side bar's geometry and colour.
 */
#include "dashboardViewFixture.h"

#include "app/dynamicFiles/frameSessionHooks.h"
#include "app/dynamicFiles/shellWiring.h"
#include "app/lockedFiles/storage/sessionHooks.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "app/modules/currentStock/controllers/currentStockController.h"
#include "support/catalogueRecords.h"
#include "support/frameWait.h"
#include "support/recordFixtures.h"
#include "support/viewHarness.h"

#include <QColor>
#include <QDebug>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

// A QML module linked in statically is not found by the engine unless its plugin is imported like
// this. The macro has to stand outside the unnamed namespace.
Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace {

// What must be visible at one window width before anything is pressed. sideBarBeside also decides
// what the menu button does, so the test derives its later expectations from it.
struct WidthCase
{
    const char *name;
    qreal width;
    bool bottomBar;
    bool tabBarInAppBar;
    bool sideBarBeside;
    bool logo;
};

class DashboardAtWidth : public DashboardView, public ::testing::WithParamInterface<WidthCase>
{};

TEST_P(DashboardAtWidth, PlacesTheTabBarAndTheSideMenuByTheWindowWidth)
{
    show(GetParam().width);
    EXPECT_FALSE(shown("dashboardSpinner"));
    EXPECT_EQ(shown("bottomTabBar"), GetParam().bottomBar);
    EXPECT_EQ(shown("topTabBar"), GetParam().tabBarInAppBar);
    EXPECT_EQ(shown("desktopSideBar"), GetParam().sideBarBeside);
    EXPECT_EQ(shown("appBarLogo"), GetParam().logo);
    EXPECT_TRUE(shown("page home"));

    // The menu button: beside the body at desktop widths, the drawer under them.
    click("menuButton");
    // At 960 the button turns the side bar off: no drawer, and the switch and its stored value are
    // false. At 959 it opens the drawer and leaves both true. The expectations are therefore the
    // negation of sideBarBeside in each case.
    EXPECT_EQ(opened("leftDrawer"), !GetParam().sideBarBeside);
    EXPECT_EQ(dashboard->menu()->showDesktopSideBar(), !GetParam().sideBarBeside);
    EXPECT_EQ(getMyStorage(QStringLiteral("showDesktopSideBar")),
              QVariant(!GetParam().sideBarBeside));
    ASSERT_TRUE(waitForFrame(window.get()));
    // Holds for both kinds of width: the bar was just hidden at desktop width and is not there
    // under it.
    EXPECT_FALSE(shown("desktopSideBar"));
}

// The widths sit next to the limits: the tab bar moves from the bottom to the app bar between 767
// and 768, and the side bar appears between 959 and 960. The narrowest case also has no logo.
INSTANTIATE_TEST_SUITE_P(Widths, DashboardAtWidth,
                         ::testing::Values(WidthCase{"Mini339", 339, true, false, false, false},
                                           WidthCase{"Mobile767", 767, true, false, false, true},
                                           WidthCase{"Tablet768", 768, false, true, false, true},
                                           WidthCase{"Tablet959", 959, false, true, false, true},
                                           WidthCase{"Desktop960", 960, false, true, true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DashboardView, LogoTakesAQuarterOfAMobileWindow)
{
    show(767);
    // A quarter of 767 is 191.75, so half a pixel of tolerance leaves room for a width rounded to
    // whole pixels.
    EXPECT_NEAR(find("appBarLogo")->width(), 767.0 / 4, 0.5);
}

TEST_F(DashboardView, TabsShowTheirPageAndRefreshItWhenTappedAgain)
{
    // purchaseStock is the entry behind tab 2, which is pressed at the end as the denied one.
    show(1024, {{"purchaseStock", false}});
    click("topTab4");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("page saleStock"); }, 2000));
    EXPECT_FALSE(shown("page home"));
    auto *sale = pageControllerOf<RecordingListController>(QStringLiteral("saleStock"));
    ASSERT_TRUE(sale);
    // The second press must come after the first load is over, so that it counts as a refresh of a
    // loaded page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sale->tab1()->isLoading(); }, 3000));
    click("topTab4");
    EXPECT_EQ(sale->reasons, (QStringList{"init", "topTabBar"}));

    // A denied tab is drawn as selected and the page stays.
    click("topTab2");
    EXPECT_EQ(dashboard->menu()->topSelectedIndex(), 2);
    EXPECT_TRUE(shown("page saleStock"));
}

// Left alone, the dashboard draws nothing: the placeholders of a page or of the end drawer,
// once hidden, keep no animation running. On the home page with its figures, after the end
// drawer was opened and closed (its notify lists still loading), and on a list page.
TEST_F(DashboardView, DrawsNothingAtRest)
{
    // Set before the page opens, because the home page asks for its figures by itself and must
    // have them before it can come to rest.
    server.answer("custom/dashboardData", support::dashboardFiguresAnswer());
    show(1024);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("homeFigures"); }, 3000));
    // One frame is let through for a last change still to be drawn; a running animation would give
    // many more.
    EXPECT_LE(framesAtRest(window.get()), 1) << "the home page";

    click("notifyButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("notifyPanel"); }, 2000));
    ASSERT_TRUE(QMetaObject::invokeMethod(find("endDrawer"), "close"));
    // Closing takes a while, so frames are counted after the drawer has gone, not during its own
    // movement.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown("endDrawer"); }, 2000));
    EXPECT_LE(framesAtRest(window.get()), 1) << "the end drawer closed";

    click("topTab4");
    auto *sale = pageControllerOf<RecordingListController>(QStringLiteral("saleStock"));
    ASSERT_TRUE(sale);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return shown("page saleStock") && !sale->tab1()->isLoading(); }, 3000));
    EXPECT_LE(framesAtRest(window.get()), 1) << "a list page";
}

// A page opened after the first is built aside, from its types compiled ahead: the tap returns
// before it is built, the page shown before stays drawn until then (never a blank body), and
// the new page shows its controller's rows.
TEST_F(DashboardView, ALaterPageIsBuiltAsideAndShowsItsControllersRows)
{
    registry.lazyPut<CurrentStockController>();
    show(1024);
    support::CatalogueLists lists;
    lists.brands = {support::namedValueRecord("b1", "brand", "Samsung")};
    server.answer("common/getMultipleAll", support::catalogueListsAnswer(lists));
    // The brand list has to be loaded before the stock page opens, so its answer is set up and
    // fetched first.
    ASSERT_TRUE(waitForTask(global->fetchRecords()));
    const ordered_json unit{{"_id", "u1"},
                            {"pcolorId", "c1"},
                            {"pcolor", "Black"},
                            {"sku", "SKU0001"},
                            {"trueValue", 100},
                            {"isDemo", false},
                            {"purchaseDate", "2026-12-01T10:30:00.000Z"}};
    server.answer("custom/getCurrentStock",
                  ScriptedAnswer::fromJson({{"message", "Stock Info List"},
                                            {"data",
                                             {{{"productType", "Mobile"},
                                               {"brand", "Samsung"},
                                               {"modelName", "Galaxy A15"},
                                               {"modelNumber", "A15"},
                                               {"minQty", 1},
                                               {"nowStock", {unit}}}}}}));

    // The tab bar's pages are compiled aside once the home page shows.
    const QObject *ahead = root->findChild<QObject *>(QStringLiteral("pagesAhead"));
    ASSERT_TRUE(ahead);
    EXPECT_EQ(dashboard->pagesAhead().size(), 5);
    // Waits until the five pages are compiled, so that the press below meets the building of the
    // page and not its compilation.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ahead->property("compiled").toInt() == dashboard->pagesAhead().size(); },
        5000));

    click("topTab3");
    // Looked up straight after the press, without a turn of the event loop. The slot must already
    // exist but still be loading, which shows that the press did not wait for the page.
    QQuickItem *slot = find("page currentStock");
    ASSERT_TRUE(slot);
    constexpr int loading = 2; // Loader.Loading
    EXPECT_EQ(slot->property("status").toInt(), loading) << "the page was built in one go";
    EXPECT_TRUE(shown("page home"));
    bool blank = false;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The flag stays set once a poll has found neither page visible, so a short gap is not
            // forgotten when the new page appears later.
            blank = blank || (!shown("page home") && !shown("page currentStock"));
            return shown("page currentStock");
        },
        5000));
    EXPECT_FALSE(blank) << "the body was left blank while the page was built";
    EXPECT_FALSE(shown("page home"));

    auto *stock = pageControllerOf<CurrentStockController>(QStringLiteral("currentStock"));
    ASSERT_TRUE(stock);
    auto *pageItem = slot->property("item").value<QQuickItem *>();
    ASSERT_TRUE(pageItem);
    // The page must use the very controller that was looked up for its id; a second one could show
    // rows of its own and hide the mistake.
    EXPECT_EQ(pageItem->property("controller").value<QObject *>(), stock);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find("tab1Row0", slot) != nullptr; }, 5000));
    // The title is the modelName from the answer above, which shows that the row was filled from
    // the server's data. The single unit in nowStock then gives unitRow0_0.
    EXPECT_EQ(find("groupTitle", find("tab1Row0", slot))->property("text").toString(),
              QStringLiteral("Galaxy A15"));
    EXPECT_TRUE(find("unitRow0_0", slot));
}

// At the narrowest desktop width the side bar's long titles are whole, and while a side page
// is open the tab bar keeps drawing the last chosen tab as selected.
TEST_F(DashboardView, SideRowsAreWholeAndTheTabBarKeepsItsSelection)
{
    show(960);
    QQuickItem *sideBar = find("desktopSideBar");
    ASSERT_TRUE(sideBar && sideBar->isVisible());
    // Child rows exist only while their parent is open, so both parents are pressed before the
    // long titles are looked for.
    for (const char *parent : {"sideRow Reports", "sideRow Master"}) {
        QQuickItem *row = find(parent, sideBar);
        ASSERT_TRUE(row) << parent;
        QMetaObject::invokeMethod(row, "clicked");
    }
    for (const char *name : {"sideRow Hold & Pending", "sideRow Finance & Methods"}) {
        QQuickItem *row = nullptr;
        // The lambda stores the item in row and returns it as the condition, so row holds the
        // found item once the wait succeeds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return (row = find(name, sideBar)); }, 2000)) << name;
        QQuickItem *title = find("sideRowTitle", row);
        ASSERT_TRUE(title) << name;
        // A Text item sets truncated when its text did not fit and was cut, which a check of the
        // width alone would not tell.
        EXPECT_FALSE(title->property("truncated").toBool()) << name;
    }
    EXPECT_TRUE(find("topTabLine0")->isVisible());
    QMetaObject::invokeMethod(find("sideRow Hold & Pending", sideBar), "clicked");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("page holdPurchase"); }, 2000));
    // The line under tab 0 was visible before the side page opened and must still be, since a side
    // choice does not move the tab selection.
    EXPECT_TRUE(find("topTabLine0")->isVisible());
}

TEST_F(DashboardView, SideRowClosesTheDrawerUnderDesktopWidth)
{
    show(959);
    click("menuButton");
    ASSERT_TRUE(opened("leftDrawer"));
    click("menuButton"); // while open: nothing more
    EXPECT_TRUE(opened("leftDrawer"));
    QQuickItem *drawer = find("leftDrawer");
    // The search starts at the drawer, so that a row of the same name elsewhere on the page cannot
    // be pressed instead.
    QQuickItem *row = find("sideRow Search", drawer);
    ASSERT_TRUE(row);
    QMetaObject::invokeMethod(row, "clicked");
    // The drawer must be closing as soon as the press returns, whereas the page may take a moment
    // to be built.
    EXPECT_FALSE(opened("leftDrawer"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown("page searchSku"); }, 2000));
}

TEST_F(DashboardView, ParentRowsOpenTheirChildrenInTheTree)
{
    show(1280);
    QQuickItem *side = find("desktopSideBar");
    ASSERT_TRUE(side);
    // The child is absent from the item tree, not just hidden, until its parent is pressed.
    EXPECT_FALSE(find("sideRow Sale Value", side));
    QMetaObject::invokeMethod(find("sideRow Reports", side), "clicked");
    QQuickItem *child = find("sideRow Sale Value", side);
    ASSERT_TRUE(child);
    QMetaObject::invokeMethod(child, "clicked");
    EXPECT_EQ(dashboard->menu()->activeItem(), QStringLiteral("Sale Value"));
    EXPECT_EQ(dashboard->currentScreen(), QStringLiteral("allSaleValue"));
}

TEST_F(DashboardView, SettingsPanelShowsTheStaffMemberAndTheVersion)
{
    show(1024);
    click("settingsButton");
    ASSERT_TRUE(opened("endDrawer"));
    EXPECT_TRUE(shown("settingsPanel"));
    EXPECT_FALSE(shown("notifyPanel"));
    EXPECT_TRUE(shown("staffAvatar")); // the record has no picture
    EXPECT_FALSE(shown("staffPhoto"));
    EXPECT_EQ(dashboard->staffName(), QStringLiteral("Ravi"));
    EXPECT_EQ(dashboard->staffAccessName(), QStringLiteral("Counter"));
    // The version macro is a string literal that the compiler joins to "v", so the label is
    // compared with the version this test was built with.
    EXPECT_EQ(find("versionText")->property("text").toString(),
              QStringLiteral("v" KOVANTA_APP_VERSION));

    // Pressed while the end drawer is already open: the two panels share that drawer, so one must
    // replace the other.
    click("notifyButton");
    EXPECT_TRUE(shown("notifyPanel"));
    EXPECT_FALSE(shown("settingsPanel"));
}

TEST_F(DashboardView, BusinessInfoLeavesTheDrawerOpenAndChangePasswordClosesItFirst)
{
    show(1024);
    click("settingsButton");
    click("businessInfoRow");
    // The count shows that the row opened exactly one page, through the fixture's page recorder
    // and not in the dashboard itself.
    EXPECT_EQ(pages->opened.size(), 1u);
    EXPECT_TRUE(opened("endDrawer"));

    click("changePasswordRow");
    EXPECT_FALSE(opened("endDrawer"));
    // The sheet is looked up through the object tree, because find walks visual children only. The
    // drawer's closing is checked at once, the sheet's opening is waited for.
    QObject *sheet = navigator.currentPage()->findChild<QObject *>("changePasswordSheet");
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sheet->property("opened").toBool(); }, 2000));
}

TEST_F(DashboardView, LogoutFromTheDrawerAsksThenSignsOutToTheSplashPage)
{
    server.answer("entry/logOut", ScriptedAnswer::json(R"({"message":"Bye"})"));
    show(1024);
    // The sign-out runs through these hooks, which the other tests here leave unset; the fixture's
    // TearDown removes them again.
    setSessionHooks(shellWiring::sessionHooksFor(registry, navigator));
    // Stores false, so that the true found after the sign-out can only come from the reset.
    dashboard->menu()->changeValue(); // a stored preference the sign-out must reset
    ConfirmationService *confirmations = ConfirmationService::instance();
    confirmations->attachHost();

    click("settingsButton");
    click("logoutRow");
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirmations->current() != nullptr; }, 2000));
    EXPECT_EQ(confirmations->current()->action(), QStringLiteral("Logout"));
    // The refused question comes first: it must leave the sign-in, the open drawer and the server
    // untouched, and a second press must be able to ask again.
    confirmations->current()->answer(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirmations->current() == nullptr; }, 2000));
    QTest::qWait(50); // room for a sign-out that must not come
    EXPECT_TRUE(server.requestsTo("entry/logOut").empty());
    EXPECT_TRUE(isLoggedIn());
    EXPECT_TRUE(opened("endDrawer"));

    click("logoutRow");
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirmations->current() != nullptr; }, 2000));
    confirmations->current()->answer(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return navigator.currentRoute() == "/splash"; }, 10000));
    confirmations->detachHost();

    const std::vector<RecordedRequest> sent = server.requestsTo("entry/logOut");
    // One request after two presses of the row: the refused question has sent nothing, not even
    // late.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].body, R"({"skipMiddleWare":true})");
    EXPECT_FALSE(isLoggedIn());
    EXPECT_EQ(getMyStorage(QStringLiteral("showDesktopSideBar")), QVariant(true));
    EXPECT_FALSE(global->currentStaff());
    EXPECT_EQ(dashboard->currentScreen(), QStringLiteral("home"));
    // The splash page has replaced the whole stack, so there is no way back to the dashboard of
    // the signed-out member.
    EXPECT_EQ(navigator.depth(), 1);
}

// A start that signs in by itself draws the side menu beside the body, as a sign-in by hand
// does: its rows and its footer are on the window, not under the body, and the menu button
// hides it at the first press.
class KeptSignInAtWidth : public DashboardView, public ::testing::WithParamInterface<qreal>
{
protected:
    // What is wrong with the side bar drawn beside the body, "" when nothing.
    std::string sideBarFault()
    {
        QQuickItem *sideBar = find("desktopSideBar");
        QQuickItem *body = find("dashboardBody");
        if (!sideBar || !sideBar->isVisible() || !body)
            return "no side bar shown";
        // Scene rectangles put the bar, the body and the rows in the same coordinates, whatever
        // their parents are.
        const QRectF bar = ViewHarness::sceneRect(sideBar);
        if (bar.width() < 1 || bar.height() < 1)
            return "the side bar has no size";
        // Half a pixel of overlap is allowed for rounding. A body that starts at the window's left
        // edge, as if there were no bar, fails here.
        if (ViewHarness::sceneRect(body).left() < bar.right() - 0.5)
            return "the body lies over the side bar";
        for (const char *name :
             {"sideRow Search", "sideRow Search Pre-Owned", "sideRow Reports", "sideRow Pre-Owned",
              "sideRow Other Sale", "sideRow Master", "sideLogout"}) {
            // A part can be visible and still have no size or lie outside the bar, so its
            // rectangle is checked as well as its flag.
            QQuickItem *part = find(name, sideBar);
            if (!part || !part->isVisible())
                return std::string(name) + " not shown";
            const QRectF shownAt = ViewHarness::sceneRect(part);
            if (shownAt.width() < 1 || shownAt.height() < 1 ||
                !bar.adjusted(-0.5, -0.5, 0.5, 0.5).contains(shownAt))
                return std::string(name) + " not drawn inside the side bar: " +
                       QDebug::toString(shownAt).toStdString() + " in " +
                       QDebug::toString(bar).toStdString();
        }
        // The slate column itself on screen, below the last row.
        const QImage image = window->grabWindow();
        // Four pixels in from the right edge and 80 up from the bottom. The colour must match
        // exactly, so the point has to stay clear of rows, text and footer.
        const QPoint below(int(bar.right()) - 4, int(bar.bottom()) - 80);
        if (image.pixelColor(below) != QColor("#283046"))
            return "the side bar's colour is not on the window at " + std::to_string(below.x()) +
                   "," + std::to_string(below.y());
        return "";
    }
};

TEST_P(KeptSignInAtWidth, DrawsTheSideMenuAndTheMenuButtonHidesItAtOnce)
{
    startWithKeptSignIn(GetParam());
    EXPECT_TRUE(dashboard->menu()->showDesktopSideBar());
    std::string fault;
    // Each poll overwrites fault, so after a timeout the message names what was still wrong at the
    // last look.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (fault = sideBarFault()).empty(); }, 3000)) << fault;

    click("menuButton");
    ASSERT_TRUE(waitForFrame(window.get()));
    EXPECT_FALSE(shown("desktopSideBar"));
    // With the bar hidden the body must take over its space and start at the window's left edge.
    EXPECT_NEAR(ViewHarness::sceneRect(find("dashboardBody")).left(), 0, 0.5);

    click("menuButton");
    EXPECT_TRUE(QTest::qWaitFor([&] { return (fault = sideBarFault()).empty(); }, 3000)) << fault;
}

// The width is cut to a whole number for the name, as a test name may not contain a decimal point:
// 1024.0 gives "1024".
INSTANTIATE_TEST_SUITE_P(Widths, KeptSignInAtWidth, ::testing::Values(1024.0, 1280.0),
                         [](const auto &info) { return std::to_string(int(info.param)); });

} // namespace

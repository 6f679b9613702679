#include "dashboardFixture.h"

#include "app/lockedFiles/models/menuTable.h"

#include <QSignalSpy>

namespace {

// "Title" or "Title[Child,Child]" per Side entry, joined by "|".
std::string sideTree(const DashboardController &dashboard)
{
    std::string text;
    for (const ConnectedScreen &side : dashboard.menu()->sideScreens()) {
        if (!text.empty())
            text += '|';
        text += side.title.toStdString();
        if (side.children.empty())
            continue;
        text += '[';
        for (const ConnectedScreen &child : side.children)
            text += child.title.toStdString() + (&child == &side.children.back() ? "" : ",");
        text += ']';
    }
    return text;
}

// One letter per Top entry: "E" enabled, "D" disabled.
std::string topStates(const DashboardController &dashboard)
{
    std::string states;
    for (const ConnectedScreen &top : dashboard.menu()->topScreens())
        states += top.isEnabled ? 'E' : 'D';
    return states;
}

const std::string fullTree = "Search|Search Pre-Owned|"
                             "Reports[Hold & Pending,Sale Value,Sale Report,All Exchange]|"
                             "Pre-Owned[Purchase Used,Sale/Hold,Profit/Loss]|"
                             "Other Sale[Other Search,All Other Sale]|"
                             "Master[Model & Brand,Type & Color,Finance & Methods,Login Controls]";

struct AccessCase
{
    const char *name;
    const char *pageControls;
    std::string tops;
    std::string tree;
};

class MenuForAccessLevel : public DashboardTest, public ::testing::WithParamInterface<AccessCase>
{};

TEST_P(MenuForAccessLevel, KeepsTopEntriesAndOnlyAllowedSideEntries)
{
    signIn(ordered_json::parse(GetParam().pageControls));
    EXPECT_EQ(topStates(*dashboard), GetParam().tops);
    EXPECT_EQ(sideTree(*dashboard), GetParam().tree);
}

INSTANTIATE_TEST_SUITE_P(
    PageControls, MenuForAccessLevel,
    ::testing::Values(
        AccessCase{"NoneOfTheIds", R"({"somethingElse": false})", "EEEEE", fullTree},
        AccessCase{"TrueEverywhere", R"({"home": true, "saleStock": true, "master": true})",
                   "EEEEE", fullTree},
        AccessCase{"DeniedTopSideAndSub",
                   R"({"saleStock": false, "searchSku": false, "otherAllSale": false})", "EEEED",
                   "Search Pre-Owned|"
                   "Reports[Hold & Pending,Sale Value,Sale Report,All Exchange]|"
                   "Pre-Owned[Purchase Used,Sale/Hold,Profit/Loss]|"
                   "Other Sale[Other Search]|"
                   "Master[Model & Brand,Type & Color,Finance & Methods,Login Controls]"},
        AccessCase{"DeniedParentDropsAllowedChild",
                   R"({"basicReports": false, "holdPurchase": true})", "EEEEE",
                   "Search|Search Pre-Owned|Pre-Owned[Purchase Used,Sale/Hold,Profit/Loss]|"
                   "Other Sale[Other Search,All Other Sale]|"
                   "Master[Model & Brand,Type & Color,Finance & Methods,Login Controls]"},
        AccessCase{"OneReportDenied", R"({"allSaleValue": false})", "EEEEE",
                   "Search|Search Pre-Owned|Reports[Hold & Pending,Sale Report,All Exchange]|"
                   "Pre-Owned[Purchase Used,Sale/Hold,Profit/Loss]|"
                   "Other Sale[Other Search,All Other Sale]|"
                   "Master[Model & Brand,Type & Color,Finance & Methods,Login Controls]"},
        AccessCase{"ParentWithEveryChildDenied",
                   R"({"modelBrand": false, "productTypeColor": false, "financePayment": false,
                       "loginControls": false})",
                   "EEEEE",
                   "Search|Search Pre-Owned|"
                   "Reports[Hold & Pending,Sale Value,Sale Report,All Exchange]|"
                   "Pre-Owned[Purchase Used,Sale/Hold,Profit/Loss]|"
                   "Other Sale[Other Search,All Other Sale]|Master"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DashboardTest, DeniedTopEntryShowsTheLockAndItsTapChangesOnlyTheSelection)
{
    signIn({{"saleStock", false}});
    const QVariantList icons = dashboard->menu()->topIcons();
    ASSERT_EQ(icons.size(), 5);
    EXPECT_TRUE(icons.at(4).toUrl().toString().endsWith("assets/menuIcons/lockCrossed.svg"));
    EXPECT_TRUE(icons.at(3).toUrl().toString().endsWith("assets/menuIcons/stock.svg"));
    dashboard->menu()->globalRoutingControls(QStringLiteral("Search"));
    ASSERT_EQ(dashboard->currentScreen(), QStringLiteral("searchSku"));

    dashboard->menu()->topBottomSelected(4);
    EXPECT_EQ(dashboard->menu()->topSelectedIndex(), 4);
    EXPECT_EQ(dashboard->menu()->activeItem(), QString());
    EXPECT_EQ(dashboard->currentScreen(), QStringLiteral("searchSku"));
}

TEST_F(DashboardTest, MenuIsNotPreparedWithoutAStaffRecord)
{
    EXPECT_FALSE(dashboard->prepareMenu());
    EXPECT_TRUE(dashboard->menu()->topScreens().empty());
    EXPECT_TRUE(dashboard->menu()->sideScreens().empty());
    EXPECT_TRUE(dashboard->menu()->topIcons().isEmpty());
    EXPECT_TRUE(dashboard->menu()->sideTreeNodes().isEmpty());
}

TEST_F(DashboardTest, FixedMenuHoldsTheTwentyFourIdsAndPreparingLeavesItUntouched)
{
    signIn(ordered_json::object());
    QStringList ids;
    for (const ConnectedScreen &entry : dashboard->menu()->allScreens()) {
        ids.append(entry.id);
        EXPECT_FALSE(entry.isVisited) << entry.id.toStdString();
        for (const ConnectedScreen &child : entry.children) {
            ids.append(child.id);
            EXPECT_FALSE(child.isVisited) << child.id.toStdString();
            EXPECT_TRUE(child.view) << child.id.toStdString();
        }
    }
    QStringList declared;
    for (const MenuEntryDeclaration &entry : MenuTable::entries())
        declared.append(QString::fromUtf8(entry.id.data(), qsizetype(entry.id.size())));
    EXPECT_EQ(ids, declared);
    EXPECT_EQ(ids.size(), 24);
    // Home is in the body from the start, so it counts as visited; nothing else does.
    EXPECT_TRUE(dashboard->menu()->topScreens().front().isVisited);
    EXPECT_FALSE(dashboard->menu()->topScreens().back().isVisited);
    EXPECT_EQ(dashboard->currentScreen(), QStringLiteral("home"));
}

TEST_F(DashboardTest, SecondChoiceOfATopEntryRefreshesItsShownTab)
{
    signIn(ordered_json::object());
    dashboard->menu()->topBottomSelected(4); // "Sale"
    EXPECT_EQ(dashboard->currentScreen(), QStringLiteral("saleStock"));
    buildShownPages();
    auto *sale = pageControllerOf<RecordingListController>(QStringLiteral("saleStock"));
    ASSERT_TRUE(sale);
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sale->tab1()->isLoading(); }, 3000));
    EXPECT_EQ(sale->reasons, QStringList{"init"});

    dashboard->menu()->topBottomSelected(4);
    EXPECT_EQ(sale->reasons, (QStringList{"init", "topTabBar"}));
    ASSERT_TRUE(server.waitForRequests(2));
    const ordered_json refresh = server.requestsTo("common/getAll").back().json();
    EXPECT_EQ(refresh["useModel"], "AdminStaff");
    EXPECT_EQ(refresh["usePage"], 1);
    EXPECT_EQ(dashboard->pages()->rowCount(), 2); // the same page instance, shown again
}

TEST_F(DashboardTest, HomeReloadsItsCardsAtItsFirstChoiceAfterAnotherPage)
{
    signIn(ordered_json::object());
    auto *home = pageControllerOf<CountingHomeController>(QStringLiteral("home"));
    ASSERT_TRUE(home);
    dashboard->menu()->topBottomSelected(1);
    EXPECT_EQ(home->reloads, 0);
    dashboard->menu()->topBottomSelected(0);
    EXPECT_EQ(dashboard->currentScreen(), QStringLiteral("home"));
    EXPECT_EQ(home->reloads, 1);
}

TEST_F(DashboardTest, SideRowsShowTheirPageAndRefreshAtTheSecondChoice)
{
    signIn(ordered_json::object());
    dashboard->menu()->topBottomSelected(1);
    dashboard->menu()->globalRoutingControls(QStringLiteral("Hold & Pending"));
    EXPECT_EQ(dashboard->currentScreen(), QStringLiteral("holdPurchase"));
    EXPECT_EQ(dashboard->menu()->activeItem(), QStringLiteral("Hold & Pending"));
    EXPECT_EQ(dashboard->menu()->topSelectedIndex(), 1); // the tab bar keeps its selection
    buildShownPages();
    auto *hold = pageControllerOf<RecordingListController>(QStringLiteral("holdPurchase"));
    ASSERT_TRUE(hold);

    dashboard->menu()->globalRoutingControls(QStringLiteral("Hold & Pending"));
    EXPECT_EQ(hold->reasons, (QStringList{"init", "topTabBar"}));

    // A Top choice clears the active side row.
    dashboard->menu()->topBottomSelected(0);
    EXPECT_EQ(dashboard->menu()->activeItem(), QString());
}

TEST_F(DashboardTest, ParentsAndUnknownTitlesChangeNothing)
{
    signIn({{"modelBrand", false},
            {"productTypeColor", false},
            {"financePayment", false},
            {"loginControls", false}});
    dashboard->menu()->globalRoutingControls(QStringLiteral("Search"));
    for (const char *title : {"Master", "Reports", "Model & Brand", "No Such Row"}) {
        SCOPED_TRACE(title);
        dashboard->menu()->globalRoutingControls(QString::fromLatin1(title));
        EXPECT_EQ(dashboard->currentScreen(), QStringLiteral("searchSku"));
        EXPECT_EQ(dashboard->menu()->activeItem(), QStringLiteral("Search"));
    }
}

struct DrawerWidth
{
    const char *name;
    qreal width;
    int closes;
};

class SideChoiceAtWidth : public DashboardTest, public ::testing::WithParamInterface<DrawerWidth>
{};

TEST_P(SideChoiceAtWidth, ClosesTheDrawerOnlyUnderDesktopWidth)
{
    signIn(ordered_json::object());
    widths.setWindowWidth(GetParam().width);
    QSignalSpy closing(dashboard, &DashboardController::leftDrawerCloseRequested);
    dashboard->menu()->globalRoutingControls(QStringLiteral("Search"));
    EXPECT_EQ(closing.count(), GetParam().closes);
}

INSTANTIATE_TEST_SUITE_P(Widths, SideChoiceAtWidth,
                         ::testing::Values(DrawerWidth{"Tablet959", 959, 1},
                                           DrawerWidth{"Desktop960", 960, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DashboardTest, AfterAPreparationAVisitedPageShowsOnceWithoutRefresh)
{
    signIn(ordered_json::object());
    dashboard->menu()->topBottomSelected(4);
    buildShownPages();
    auto *sale = pageControllerOf<RecordingListController>(QStringLiteral("saleStock"));
    ASSERT_TRUE(sale);
    dashboard->menu()->topBottomSelected(0);

    ASSERT_TRUE(dashboard->prepareMenu()); // as after a save of the business settings
    dashboard->menu()->topBottomSelected(4);
    EXPECT_EQ(pageControllerOf<RecordingListController>(QStringLiteral("saleStock")), sale);
    EXPECT_EQ(sale->reasons, QStringList{"init"});
    dashboard->menu()->topBottomSelected(4);
    EXPECT_EQ(sale->reasons, (QStringList{"init", "topTabBar"}));
}

TEST_F(DashboardTest, SignOutResetReturnsToHomeAndDropsTheOtherPages)
{
    dashboard->logOutHelper(); // no menu yet: nothing to reset, and no failure
    EXPECT_EQ(dashboard->currentScreen(), QStringLiteral("home"));

    signIn(ordered_json::object());
    dashboard->menu()->topBottomSelected(2);
    dashboard->menu()->globalRoutingControls(QStringLiteral("Search"));
    buildShownPages();
    ASSERT_EQ(dashboard->pages()->rowCount(), 3);

    dashboard->logOutHelper();
    EXPECT_EQ(dashboard->menu()->topSelectedIndex(), 0);
    EXPECT_EQ(dashboard->menu()->activeItem(), QString());
    EXPECT_EQ(dashboard->currentScreen(), QStringLiteral("home"));
    EXPECT_EQ(dashboard->pages()->rowCount(), 1);
    EXPECT_TRUE(dashboard->pages()->contains(QStringLiteral("home")));
}

TEST_F(DashboardTest, SideBarSwitchIsStoredAndReadByTheNextPreparation)
{
    signIn(ordered_json::object());
    EXPECT_TRUE(dashboard->menu()->showDesktopSideBar());
    dashboard->menu()->changeValue();
    EXPECT_FALSE(dashboard->menu()->showDesktopSideBar());
    EXPECT_EQ(getMyStorage(QStringLiteral("showDesktopSideBar")), QVariant(false));

    store.reopen(); // the next run
    DashboardController nextRun;
    EXPECT_TRUE(nextRun.prepareMenu());
    EXPECT_FALSE(nextRun.menu()->showDesktopSideBar());
}

TEST_F(DashboardTest, HoverMarksEveryRowButTheActiveOne)
{
    signIn(ordered_json::object());
    dashboard->menu()->globalRoutingControls(QStringLiteral("Search"));
    dashboard->menu()->onHover(QStringLiteral("Reports"));
    EXPECT_TRUE(dashboard->menu()->isHovering(QStringLiteral("Reports")));
    dashboard->menu()->onHover(QStringLiteral("not hovering"));
    dashboard->menu()->onHover(QStringLiteral("Search"));
    EXPECT_FALSE(dashboard->menu()->isHovering(QStringLiteral("Search")));
    EXPECT_EQ(dashboard->menu()->hoverItem(), QStringLiteral("not hovering"));
    EXPECT_TRUE(dashboard->menu()->isActive(QStringLiteral("Search")));
}

} // namespace

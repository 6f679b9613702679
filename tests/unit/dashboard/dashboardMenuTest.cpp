/*
 * Drives a DashboardController without its views and checks which menu entries, pages and locks
 * follow from a staff member's rights and choices. A test signs in with a pageControls record,
 * chooses tabs through topBottomSelected and side rows through globalRoutingControls, then reads
 * back the current screen, the selection and the reasons the page controllers recorded. A list
 * page's controller is looked up after buildShownPages has run. The last group wires a refused
 * request to a new read of the staff record and watches what gets locked. sideTree and topStates
 * flatten a menu into one string, so one comparison also catches wrong order and surplus entries.
 */
#include "dashboardFixture.h"

#include "app/dynamicFiles/shellWiring.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/models/menuTable.h"

#include <QSignalSpy>

namespace {

// "Title" or "Title[Child,Child]" per Side entry, joined by "|".
std::string sideTree(const DashboardController &dashboard)
{
    std::string text;
    for (const ConnectedScreen &side : dashboard.menu()->sideScreens()) {
        // The separator goes before each entry but the first, so the text never ends in "|" and an
        // empty menu gives an empty string.
        if (!text.empty())
            text += '|';
        text += side.title.toStdString();
        // An entry without children gets no brackets at all, which is how "Master" with its
        // children denied differs from "Master[...]".
        if (side.children.empty())
            continue;
        text += '[';
        // The last child is recognised by its address. This needs the loop variable to be a
        // reference into side.children: with a copy the addresses would never match and a comma
        // would stay before "]".
        for (const ConnectedScreen &child : side.children)
            text += child.title.toStdString() + (&child == &side.children.back() ? "" : ",");
        text += ']';
    }
    return text;
}

// One letter per Top entry: "E" enabled, "D" disabled.
std::string topStates(const DashboardController &dashboard)
{
    // The letters follow the order of topScreens, so the position in the string is the index that
    // topBottomSelected takes: "EEEED" means that entry 4 is disabled.
    std::string states;
    for (const ConnectedScreen &top : dashboard.menu()->topScreens())
        states += top.isEnabled ? 'E' : 'D';
    return states;
}

// The side menu with nothing denied, in its drawn order. Tests that index sideTreeNodes rely on
// this order too: "Reports" is entry 2 and "Hold & Pending" its child 0.
const std::string fullTree = "Search|Search Pre-Owned|"
                             "Reports[Hold & Pending,Sale Value,Sale Report,All Exchange]|"
                             "Pre-Owned[Purchase Used,Sale/Hold,Profit/Loss]|"
                             "Other Sale[Other Search,All Other Sale]|"
                             "Master[Model & Brand,Type & Color,Finance & Methods,Login Controls]";

// One sign-in and the menu expected from it. The name becomes the suffix of the test's name, so it
// must be unique in the list and hold nothing but letters, digits and underscores.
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
    // The rights are kept as JSON text in the case and parsed here, so a case reads like the
    // stored record. A malformed text throws and fails that case.
    signIn(ordered_json::parse(GetParam().pageControls));
    EXPECT_EQ(topStates(*dashboard), GetParam().tops);
    EXPECT_EQ(sideTree(*dashboard), GetParam().tree);
}

// A missing id counts as allowed; only an explicit false denies. A denied Top entry stays in place
// and turns to "D", while a denied side entry or child disappears: in DeniedTopSideAndSub,
// saleStock gives the fifth letter "D", searchSku removes "Search" and otherAllSale leaves "Other
// Sale[Other Search]". A denied parent takes its children along, so holdPurchase set to true
// cannot bring "Hold & Pending" back once basicReports is false. The reverse does not hold:
// "Master" stays as a bare row when its four children are denied.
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

// A denied tab can still be selected, but it opens no page. The test first goes to a side page, so
// that there is an open page to keep and an active side row to lose.
TEST_F(DashboardTest, DeniedTopEntryShowsTheLockAndItsTapChangesOnlyTheSelection)
{
    signIn({{"saleStock", false}});
    const QVariantList icons = dashboard->menu()->topIcons();
    // The size is asserted, not just expected, because the at() calls below need an index inside
    // the list.
    ASSERT_EQ(icons.size(), 5);
    EXPECT_TRUE(icons.at(4).toUrl().toString().endsWith("assets/menuIcons/lockCrossed.svg"));
    EXPECT_TRUE(icons.at(3).toUrl().toString().endsWith("assets/menuIcons/stock.svg"));
    dashboard->menu()->globalRoutingControls(QStringLiteral("Search"));
    ASSERT_EQ(dashboard->currentScreen(), QStringLiteral("searchSku"));

    dashboard->menu()->topBottomSelected(4);
    EXPECT_EQ(dashboard->menu()->topSelectedIndex(), 4);
    // The side row loses its mark although its page is still the one shown, since the tap on the
    // locked tab has taken over the selection.
    EXPECT_EQ(dashboard->menu()->activeItem(), QString());
    EXPECT_EQ(dashboard->currentScreen(), QStringLiteral("searchSku"));
}

// signIn is left out on purpose: without a staff record there are no rights to build from, so
// prepareMenu reports false and the four lists stay empty.
TEST_F(DashboardTest, MenuIsNotPreparedWithoutAStaffRecord)
{
    EXPECT_FALSE(dashboard->prepareMenu());
    EXPECT_TRUE(dashboard->menu()->topScreens().empty());
    EXPECT_TRUE(dashboard->menu()->sideScreens().empty());
    EXPECT_TRUE(dashboard->menu()->topIcons().isEmpty());
    EXPECT_TRUE(dashboard->menu()->sideTreeNodes().isEmpty());
}

// allScreens is the full menu before rights are applied. Visits are marked on the prepared lists,
// so the fixed entries must still be unvisited after a sign-in has prepared the menu and shown the
// home page.
TEST_F(DashboardTest, FixedMenuHoldsTheTwentyFourIdsAndPreparingLeavesItUntouched)
{
    signIn(ordered_json::object());
    QStringList ids;
    // Each parent's id is added before those of its children. The comparison with the declared
    // table below depends on that order, not just on the same ids being present.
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
    // The id is converted by its data and length, so the conversion does not depend on a
    // terminating zero.
    for (const MenuEntryDeclaration &entry : MenuTable::entries())
        declared.append(QString::fromUtf8(entry.id.data(), qsizetype(entry.id.size())));
    EXPECT_EQ(ids, declared);
    // 5 Top entries, 6 side entries and 13 children make 24. The count is checked on its own
    // because the comparison above would still hold if an entry were missing from both lists.
    EXPECT_EQ(ids.size(), 24);
    // Home is in the body from the start, so it counts as visited; nothing else does.
    EXPECT_TRUE(dashboard->menu()->topScreens().front().isVisited);
    EXPECT_FALSE(dashboard->menu()->topScreens().back().isVisited);
    EXPECT_EQ(dashboard->currentScreen(), QStringLiteral("home"));
}

// The first choice of a tab builds its page, whose controller loads with the reason "init".
// Choosing the same tab again adds the reason "topTabBar" and sends a second request, with no
// second page made.
TEST_F(DashboardTest, SecondChoiceOfATopEntryRefreshesItsShownTab)
{
    signIn(ordered_json::object());
    dashboard->menu()->topBottomSelected(4); // "Sale"
    EXPECT_EQ(dashboard->currentScreen(), QStringLiteral("saleStock"));
    buildShownPages();
    auto *sale = pageControllerOf<RecordingListController>(QStringLiteral("saleStock"));
    ASSERT_TRUE(sale);
    ASSERT_TRUE(server.waitForRequests(1));
    // The first load has to end before the second choice, so that the refresh below is a load of
    // its own and not mixed up with the one still running.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sale->tab1()->isLoading(); }, 3000));
    EXPECT_EQ(sale->reasons, QStringList{"init"});

    dashboard->menu()->topBottomSelected(4);
    // The reason is there as soon as the choice returns, while the request it causes has to be
    // waited for. Hence the plain check here and waitForRequests after it.
    EXPECT_EQ(sale->reasons, (QStringList{"init", "topTabBar"}));
    ASSERT_TRUE(server.waitForRequests(2));
    // back() takes the latest of the requests to this path, which is the refresh, as the first
    // load was sent before it.
    const ordered_json refresh = server.requestsTo("common/getAll").back().json();
    EXPECT_EQ(refresh["useModel"], "AdminStaff");
    EXPECT_EQ(refresh["usePage"], 1);
    // Two rows are the home page and the sale page. A third would mean that the second choice had
    // made a new page.
    EXPECT_EQ(dashboard->pages()->rowCount(), 2); // the same page instance, shown again
}

// Home is already marked as visited at sign-in, so coming back to it reloads at once. Any reload
// before that, such as on leaving it, would show in the count of 0.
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
    // A tab other than the first is chosen beforehand; with tab 0 a selection that was reset by
    // the side row could not be told from one that was kept.
    dashboard->menu()->topBottomSelected(1);
    dashboard->menu()->globalRoutingControls(QStringLiteral("Hold & Pending"));
    EXPECT_EQ(dashboard->currentScreen(), QStringLiteral("holdPurchase"));
    EXPECT_EQ(dashboard->menu()->activeItem(), QStringLiteral("Hold & Pending"));
    EXPECT_EQ(dashboard->menu()->topSelectedIndex(), 1); // the tab bar keeps its selection
    buildShownPages();
    auto *hold = pageControllerOf<RecordingListController>(QStringLiteral("holdPurchase"));
    ASSERT_TRUE(hold);

    dashboard->menu()->globalRoutingControls(QStringLiteral("Hold & Pending"));
    // Side rows follow the same rule as tabs, and even record the same reason "topTabBar" for the
    // repeated choice.
    EXPECT_EQ(hold->reasons, (QStringList{"init", "topTabBar"}));

    // A Top choice clears the active side row.
    dashboard->menu()->topBottomSelected(0);
    EXPECT_EQ(dashboard->menu()->activeItem(), QString());
}

TEST_F(DashboardTest, ParentsAndUnknownTitlesChangeNothing)
{
    // With its four children denied, "Master" is a row without children, and it must still not act
    // as a page of its own.
    signIn({{"modelBrand", false},
            {"productTypeColor", false},
            {"financePayment", false},
            {"loginControls", false}});
    dashboard->menu()->globalRoutingControls(QStringLiteral("Search"));
    // Four ways to miss a page: a parent left without children, a parent with children, a denied
    // child and a title that is in no menu. Each must keep the page and the active row that
    // "Search" has set.
    for (const char *title : {"Master", "Reports", "Model & Brand", "No Such Row"}) {
        // Adds the title to any failure message inside the loop, as the checks are the same for
        // each title.
        SCOPED_TRACE(title);
        dashboard->menu()->globalRoutingControls(QString::fromLatin1(title));
        EXPECT_EQ(dashboard->currentScreen(), QStringLiteral("searchSku"));
        EXPECT_EQ(dashboard->menu()->activeItem(), QStringLiteral("Search"));
    }
}

// A window width and the number of close requests that one side choice must cause at it.
struct DrawerWidth
{
    const char *name;
    qreal width;
    int closes;
};

class SideChoiceAtWidth : public DashboardTest, public ::testing::WithParamInterface<DrawerWidth>
{};

// The width is set before the choice, since the controller decides by the width at that time
// whether the drawer is to be closed.
TEST_P(SideChoiceAtWidth, ClosesTheDrawerOnlyUnderDesktopWidth)
{
    signIn(ordered_json::object());
    widths.setWindowWidth(GetParam().width);
    // The spy counts signals emitted after it was made, so it has to stand before the choice.
    QSignalSpy closing(dashboard, &DashboardController::leftDrawerCloseRequested);
    dashboard->menu()->globalRoutingControls(QStringLiteral("Search"));
    EXPECT_EQ(closing.count(), GetParam().closes);
}

// The two sides of the limit: at 959 the side menu is a drawer and gets one close request, at 960
// it stands beside the body and gets none.
INSTANTIATE_TEST_SUITE_P(Widths, SideChoiceAtWidth,
                         ::testing::Values(DrawerWidth{"Tablet959", 959, 1},
                                           DrawerWidth{"Desktop960", 960, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

// Preparing the menu again clears the visited marks but keeps the built pages. The next choice of
// a built page therefore counts as a first one and only shows it; the choice after that refreshes
// again.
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
    // The same controller pointer shows that the page was kept. The unchanged reasons then show
    // that it was neither loaded anew nor refreshed.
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
    // Three rows are home, the page of tab 2 and the one behind "Search". The reset below must
    // bring this down to home alone.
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
    // changeValue both flips the switch in the running menu and writes it to the store, so no
    // separate save is needed before the next start.
    EXPECT_FALSE(dashboard->menu()->showDesktopSideBar());
    EXPECT_EQ(getMyStorage(QStringLiteral("showDesktopSideBar")), QVariant(false));

    store.reopen(); // the next run
    // A second controller has nothing in memory from the first one, so the value it shows after
    // prepareMenu must come from the store.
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
    // "not hovering" is the value that stands for no row. It is set first, because otherwise
    // hoverItem would still hold "Reports" at the end and not show whether hovering the active row
    // was ignored.
    dashboard->menu()->onHover(QStringLiteral("not hovering"));
    dashboard->menu()->onHover(QStringLiteral("Search"));
    EXPECT_FALSE(dashboard->menu()->isHovering(QStringLiteral("Search")));
    EXPECT_EQ(dashboard->menu()->hoverItem(), QStringLiteral("not hovering"));
    EXPECT_TRUE(dashboard->menu()->isActive(QStringLiteral("Search")));
}

// The server refuses a signed-in login what the owner took away since its start-up loading:
// the rights are read again and the page shown gets its lock.
class RightsRecheckTest : public DashboardTest
{
protected:
    // The recheck is wired up before the sign-in, and the test starts on a list page that has
    // already loaded. Requests and banners are cleared last, so the tests count from zero.
    void SetUp() override
    {
        DashboardTest::SetUp();
        shellWiring::recheckRightsOnRefusal(global, dashboard, &navigator);
        signIn(ordered_json::object());
        dashboard->menu()->topBottomSelected(1); // Accounts
        buildShownPages();
        // Its first page is asked for (and answered) before a test changes the answers.
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return !server.requestsTo("common/getAll").empty(); }, 3000));
        server.clearRequests();
        banners.clear();
    }
    void TearDown() override
    {
        // The wiring made in SetUp is replaced with null pointers before the base class tears
        // down, so it does not outlast the objects it was given.
        shellWiring::recheckRightsOnRefusal(nullptr, nullptr, nullptr);
        DashboardTest::TearDown();
    }
    // The staff record as the owner left it, for the recheck's read.
    void answerRightsRead(const ordered_json &pageControls, const ordered_json &activityControls)
    {
        // Starts from the complete staff fixture and replaces just the two maps of rights, so that
        // the rest of the record is the same as at sign-in.
        ordered_json staff = recordFixture("singleStaffInfo");
        staff["accessLevel"]["pageControls"] = pageControls;
        staff["accessLevel"]["activityControls"] = activityControls;
        // This answer serves a single read, so it must be set up before the refusal that triggers
        // the recheck.
        server.answerOnce("common/getOne", ScriptedAnswer::fromJson({{"data", staff}}));
    }
    // The one read of the staff record, exactly as the start-up loading sends it.
    void expectOneRightsRead()
    {
        // An ASSERT in a helper leaves the helper alone, not the test. Callers therefore wrap this
        // call in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return !server.requestsTo("common/getOne").empty(); }, 3000));
        // The request being seen is not enough: the new rights apply once the answer has been
        // taken in, which is when userLoading goes back to false.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !global->userLoading(); }, 3000));
        const auto reads = server.requestsTo("common/getOne");
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_EQ(reads[0].method, "POST");
        EXPECT_EQ(reads[0].body,
                  R"({"useModel":"AdminStaff","useWhere":{"_id":"65e6f0a1b2c3d4e5f6a7b907"}})");
        EXPECT_EQ(reads[0].header("authorization"),
                  "Bearer " + tokenFor("65e6f0a1b2c3d4e5f6a7b907").toStdString());
        // The size check above sees the reads sent so far. This waits another 300 ms for a second
        // one that would come late.
        EXPECT_TRUE(server.noRequestWithin(300ms, "common/getOne")) << "read once";
    }
    // The list page of that menu id asks for its first page again, and the server refuses
    // it: the refusal is shown and the rights are read once.
    void refuseListRead(const QString &menuId, const std::string &pageName)
    {
        const std::string reason = "Your Access Level Does Not Allow " + pageName;
        // The server's text carries the prefix "ForbiddenError: " and the banner does not: for
        // "Accounts" it reads "error: Your Access Level Does Not Allow Accounts". The caller must
        // have called answerRightsRead before this.
        server.answer("common/getAll", ScriptedAnswer::error(403, "ForbiddenError: " + reason));
        auto *page = pageControllerOf<RecordingListController>(menuId);
        ASSERT_NE(page, nullptr);
        resetThenFetchNewData(*page, 0, QStringLiteral("Server"));
        ASSERT_NO_FATAL_FAILURE(expectOneRightsRead());
        EXPECT_EQ(bannerLines(), std::vector<std::string>{"error: " + reason});
    }
    // An add as any page sends it; true when the server took it.
    bool sendAdd(bool useToken)
    {
        // The result is optional, so a task that gave no result counts as not taken, just like a
        // refusal.
        const std::optional<ApiResult> added = waitForTask(BasicApiProvider::jsonApi(
            QStringLiteral("custom/saveNewMember"), QStringLiteral("POST"),
            ordered_json{{"memberName", "Asha"}}, useToken));
        return added && added->ok();
    }
};

TEST_F(RightsRecheckTest, AListReadRefusedLocksThePageShown)
{
    // searchSku is denied as well, though its page is not open. That "Search" still stands in the
    // side tree below shows that a recheck removes no rows from the running menu.
    answerRightsRead({{"registerEnquiry", false}, {"searchSku", false}}, ordered_json::object());
    ASSERT_NO_FATAL_FAILURE(refuseListRead(QStringLiteral("registerEnquiry"), "Accounts"));

    EXPECT_EQ(topStates(*dashboard), "EDEEE");
    EXPECT_EQ(dashboard->menu()->topSelectedIndex(), 1);
    EXPECT_TRUE(dashboard->menu()->topIcons().at(1).toUrl().toString().endsWith(
        "assets/menuIcons/lockCrossed.svg"));
    EXPECT_EQ(sideTree(*dashboard), fullTree) << "the menu changes at the next start-up only";
}

TEST_F(RightsRecheckTest, AListReadRefusedLocksTheSideEntryShown)
{
    // The side page loads its own first list, so the wait and the clearing done in SetUp have to
    // be repeated here before the refusal is set up.
    dashboard->menu()->globalRoutingControls(QStringLiteral("Hold & Pending"));
    buildShownPages();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !server.requestsTo("common/getAll").empty(); }, 3000));
    server.clearRequests();
    answerRightsRead({{"holdPurchase", false}}, ordered_json::object());
    ASSERT_NO_FATAL_FAILURE(refuseListRead(QStringLiteral("holdPurchase"), "Hold & Pending"));

    EXPECT_EQ(topStates(*dashboard), "EEEEE");
    EXPECT_EQ(sideTree(*dashboard), fullTree);
    // The nodes are in the order of fullTree: entry 2 is "Reports" and its child 0 "Hold &
    // Pending". The title is asserted before the icon, so a changed order fails there and not with
    // a puzzling icon.
    const QVariantMap reports = dashboard->menu()->sideTreeNodes().at(2).toMap();
    const QVariantMap hold = reports.value("children").toList().at(0).toMap();
    ASSERT_EQ(hold.value("title"), "Hold & Pending");
    EXPECT_TRUE(hold.value("icon").toUrl().toString().endsWith("assets/menuIcons/lockCrossed.svg"));
    // Leaving the page and choosing it again is what tests the lock, since the page that was open
    // during the recheck is not closed by it.
    dashboard->menu()->globalRoutingControls(QStringLiteral("Search"));
    dashboard->menu()->globalRoutingControls(QStringLiteral("Hold & Pending"));
    EXPECT_EQ(dashboard->currentScreen(), QStringLiteral("searchSku")) << "it opens no more";
}

TEST_F(RightsRecheckTest, AnAddRefusedTakesTheRightAwayAndLocksNoPage)
{
    server.answer("custom/saveNewMember",
                  ScriptedAnswer::error(403, "ForbiddenError: Your Access Level Does Not Allow "
                                             "Adding Data"));
    answerRightsRead(ordered_json::object(), {{"add_data", false}});
    // The right must be there before the refusal, or its absence at the end would prove nothing
    // about the recheck.
    ASSERT_TRUE(global->isAddAllowed());

    EXPECT_FALSE(sendAdd(true));

    ASSERT_NO_FATAL_FAILURE(expectOneRightsRead());
    EXPECT_EQ(bannerLines(),
              std::vector<std::string>{"error: Your Access Level Does Not Allow Adding Data"});
    EXPECT_EQ(topStates(*dashboard), "EEEEE") << "the page is still allowed";
    // isAddAllowed shows a warning itself when the right is missing, so the refusal's banner is
    // cleared first and the list then holds that warning alone.
    banners.clear();
    EXPECT_FALSE(global->isAddAllowed()) << "the next Add New is refused here";
    EXPECT_EQ(bannerLines(), std::vector<std::string>{"warning: Limited Access!"});
}

// Only a 403 to the signed-in login rechecks: another refusal, or one to a request made
// without the token, reads nothing.
TEST_F(RightsRecheckTest, OtherRefusalsReadNoRights)
{
    // The same message text is sent in the three cases, so that the status and the token alone
    // make the difference. The text names a ForbiddenError even at 400 and 500, which must not be
    // enough for a recheck.
    const struct
    {
        const char *name;
        int status;
        bool useToken;
    } cases[] = {{"bad request", 400, true}, {"server error", 500, true}, {"no token", 403, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        server.answer("custom/saveNewMember",
                      ScriptedAnswer::error(c.status, "ForbiddenError: Not Now"));
        EXPECT_FALSE(sendAdd(c.useToken));
        EXPECT_TRUE(server.noRequestWithin(300ms, "common/getOne"));
    }
}

} // namespace

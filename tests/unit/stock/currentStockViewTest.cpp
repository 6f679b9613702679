/*
 * Drives the stock pages with clicks, keys and scripted server answers, then checks what their
 * items show and which requests go out. The tests share a path: sign in, script the answers,
 * create or register a controller, push its page, and wait for a named item before touching it. An
 * answer has to be scripted before the push or the action that asks for it, and several tests
 * clear the recorded requests first so that their counts cover just the step under test. Items are
 * found by object name, with zero-based positions in the row names: unitRow0_1 is the second unit
 * of the first group. The lists make items just for rows near the view, so a distant row has to be
 * scrolled in before it can be looked up.
 */
#include "stockFixture.h"
#include "support/pageWidthCases.h"

#include "app/lockedFiles/banners/bannerService.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "app/modules/allExchange/controllers/allExchangeController.h"
#include "app/modules/currentStock/controllers/currentStockController.h"
#include "app/modules/searchSku/controllers/searchSkuController.h"
#include "app/modules/stockAudit/controllers/stockAuditController.h"
#include "app/modules/stockAuditDetails/controllers/stockAuditDetailsController.h"
#include "app/modules/stockShared/controllers/stockRowsModel.h"

#include "support/frameWait.h"
#include "support/longListChecks.h"
#include "support/modulePageView.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QQmlProperty>
#include <QtQml/QQmlExtensionPlugin>
#include <functional>

// The QML module is linked in statically. Without this import the linker may drop the plugin, and
// the page URLs under qrc:/qt/qml/Kovanta would not load.
Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace {

// The stock pages in a real window, offscreen, with the app's page stack and form page.
class StockViewTest : public StockTest, protected ModulePageView
{
protected:
    // Bases are built in the order they are listed, so StockTest is complete before ModulePageView
    // receives the registry.
    StockViewTest()
        : ModulePageView(registry)
    {}
    // The fixture comes first, then the window. The height of 700 bounds how many rows fit, which
    // the limits on made rows further down rely on.
    void SetUp() override
    {
        StockTest::SetUp();
        showWindow(1000, 700);
    }
    // The window closes while the fixture's objects still exist, since its pages are bound to
    // them. Warnings are checked last so that those raised while closing count too; a test that
    // provokes a warning on purpose has to take it out before it ends.
    void TearDown() override
    {
        view.closeWindow();
        StockTest::TearDown();
        expectNoWarnings();
    }
    // The date box of that unit of the first group (the unit form opens from it), or null.
    QQuickItem *unitDateBox(int unit) const
    {
        // Group 0 is fixed in the name, so unit 1 gives "unitRow0_1". A row scrolled far out of
        // view has no item and yields null here.
        QQuickItem *row = view.item(QStringLiteral("unitRow0_") + QString::number(unit));
        if (!row)
            return nullptr;
        // The box is nested inside the row, and findChildren searches the whole subtree. The same
        // object name repeats in other unit rows, which is why the search starts at this row and
        // not at the window.
        for (QQuickItem *child : row->findChildren<QQuickItem *>()) {
            if (child->objectName() == QLatin1String("unitDateBox"))
                return child;
        }
        return nullptr;
    }
    // A brand of 2,000 units of one model (u0 to u1999) and one demo unit of another (s1):
    // 2,003 rows.
    void answerThousandsOfUnits()
    {
        // The rows count as follows: header 0, units u0 to u1999 at rows 1 to 2000, the second
        // header at 2001 and s1 at 2002. Starting the SKUs at 10000 keeps them five digits long,
        // from SKU10000 to SKU11999, and apart from SKU0001 of the other group.
        std::vector<Json> units;
        for (int i = 0; i < 2000; ++i)
            units.push_back(nowStock("u" + std::to_string(i), "SKU" + std::to_string(10000 + i),
                                     false, 100, "2026-12-01"));
        server.answer("custom/getCurrentStock",
                      stockAnswer({stockGroup("Galaxy A15", std::move(units)),
                                   stockGroup("Galaxy S24", {nowStock("s1", "SKU0001", true, 900,
                                                                      "2026-12-01")})}));
    }
    // The Current Stock page of one Samsung model: a plain unit u1 and a demo unit u2.
    CurrentStockController *showCurrentStock()
    {
        // The answer is scripted before the push because showing the page is what loads the list.
        // The checks are EXPECT and not ASSERT, since an ASSERT can't be used in a function that
        // returns a value; a caller still gets the controller after a failure.
        auto *stock = make<CurrentStockController>();
        server.answer("custom/getCurrentStock",
                      stockAnswer({stockGroup(
                          "Galaxy A15", {nowStock("u1", "SKU0001", false, 100, "2026-12-01"),
                                         nowStock("u2", "SKU0002", true, 200, "2026-12-01")})}));
        EXPECT_TRUE(push("currentStock/views/CurrentStockView.qml", stock));
        EXPECT_TRUE(view.waitFor(QStringLiteral("tab1Row0")));
        return stock;
    }
};

// Left alone once its rows show, the page draws nothing: the hidden placeholder rows of its
// list area keep no animation running.
TEST_F(StockViewTest, CurrentStockDrawsNothingAtRest)
{
    signInWith();
    showCurrentStock();
    // One late frame is tolerated. A running animation would keep asking for frames and go past
    // this limit.
    EXPECT_LE(framesAtRest(view.window()), 1);
}

TEST_F(StockViewTest, CurrentStockShowsTheGroupsFiltersAndEditsAUnit)
{
    signInWith();
    auto *stock = showCurrentStock();
    // The second unit's row proves that the group starts open, with its units listed below the
    // header.
    ASSERT_NE(view.item(QStringLiteral("unitRow0_1")), nullptr);
    EXPECT_NE(view.item(QStringLiteral("downloadExcelButton")), nullptr);

    // The drawer's colour pick reloads at once.
    view.click(QStringLiteral("filterButton"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("filterColor")));
    EXPECT_EQ(view.item(QStringLiteral("filterBrand"))->property("displayText").toString(),
              QStringLiteral("Samsung"));
    // The requests of the first load are dropped, so the count of one below is the reload caused
    // by the colour alone.
    server.clearRequests();
    // The value is set on the form's field and not picked with the mouse. The drawer has no apply
    // step here: the change itself has to send the request.
    stock->filterForm()->field(QStringLiteral("filterColor"))->setValue(QStringLiteral("c2"));
    const auto sent = waitForRequests("custom/getCurrentStock");
    ASSERT_EQ(sent.size(), 1u);
    // The pick has to arrive as the first condition of the query's $and list, under the server's
    // key pcolor and not under the field's name filterColor.
    EXPECT_EQ(sent[0].json()["useWhere"]["$and"][0].dump(), R"({"pcolor":"c2"})");
    QTest::keyClick(view.window(), Qt::Key_Escape);
    // The drawer covers the page while it slides out, so the test waits until its field is gone
    // before it clicks a row beneath.
    ASSERT_TRUE(view.waitFor([this] { return !view.item(QStringLiteral("filterColor")); }));

    // A date box opens the unit form.
    ASSERT_TRUE(view.waitFor(QStringLiteral("tab1Row0")));
    // The reload has replaced the rows, so the box is looked up afresh. Unit 1 is u2, the demo
    // unit.
    QQuickItem *box = unitDateBox(1);
    ASSERT_NE(box, nullptr);
    view.click(box);
    ASSERT_TRUE(view.waitFor(QStringLiteral("saveButton")));
    EXPECT_EQ(view.item(QStringLiteral("pageTitle"))->property("text").toString(),
              QStringLiteral("Edit Stock Info"));
    EXPECT_EQ(view.item(QStringLiteral("deleteButton")), nullptr);
    // Going back must succeed, which shows that the form was a page of its own on the navigator's
    // stack.
    ASSERT_TRUE(navigator.back());
}

// The stock pages whose rows are the units of model groups.
enum class GroupedPage { currentStock, auditDetails };

// Runs the same checks on both grouped pages; the parameter picks the controller, the page and the
// few expectations that differ.
class GroupedRowsInView : public StockViewTest, public ::testing::WithParamInterface<GroupedPage>
{};

// A brand of thousands of units: only the rows in view are made; a group's header closes and
// opens its units, and the rows after it move up and down with it; a unit's date box still
// opens its form (Current Stock) and its row shows the audit's buttons (audit details).
TEST_P(GroupedRowsInView, OnlyTheRowsInViewAreMade)
{
    signInWith();
    answerThousandsOfUnits();
    // Both controllers are held through their common base, which is enough for the later look at
    // rows().
    StockGroupsController *stock = nullptr;
    if (GetParam() == GroupedPage::currentStock) {
        stock = make<CurrentStockController>();
        ASSERT_TRUE(push("currentStock/views/CurrentStockView.qml", stock));
    } else {
        stock = make<StockAuditDetailsController>();
        // This page needs to know its brand, so it is pushed by URL with pageArguments beside the
        // controller. Opened by its route without arguments it closes again, as a later test
        // shows.
        ASSERT_TRUE(
            view.pushPage(QStringLiteral("qrc:/qt/qml/Kovanta/app/modules/stockAuditDetails/views/"
                                         "StockAuditDetailsView.qml"),
                          {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(stock)},
                           {QStringLiteral("pageArguments"),
                            QVariantMap{{QStringLiteral("useBrand"), QStringLiteral("b1")}}}}));
    }
    ASSERT_TRUE(view.waitFor(QStringLiteral("unitRow0_0")));
    QQuickItem *list = view.itemIn(QStringLiteral("tab1Area"), QStringLiteral("listView"));
    ASSERT_NE(list, nullptr);
    // Two headers, 2,000 units and one unit make 2,003. The count is that of the model's rows, not
    // of the items made for them.
    EXPECT_EQ(list->property("count").toInt(), 2003);
    // Counts existing unit row items by name prefix, whether visible or not. Pooled items are
    // included, so a list that kept its old rows hidden would fail the limit as well.
    const auto madeRows = [list] {
        int made = 0;
        for (const QQuickItem *item : list->findChildren<QQuickItem *>()) {
            if (item->objectName().startsWith(QLatin1String("unitRow")))
                ++made;
        }
        return made;
    };
    // The limit leaves room for rows buffered beyond the window's edge, yet is far below the 2,001
    // units a list without recycling would make.
    EXPECT_LT(madeRows(), 40);
    EXPECT_EQ(view.itemIn(QStringLiteral("unitRow0_0"), QStringLiteral("unitSku"))
                  ->property("text")
                  .toString(),
              QStringLiteral("SKU10000"));

    // Scrolled to the end, the rows there are made in place of the first ones.
    ViewHarness::scrollToEnd(list);
    // The one unit of the second group sits at the last row, so its item can exist only once the
    // end has been reached.
    EXPECT_TRUE(view.waitFor(QStringLiteral("unitRow1_0")));
    EXPECT_LT(madeRows(), 40);
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    ASSERT_TRUE(view.waitFor(QStringLiteral("tab1Row0")));

    // The list's own item at a row (a pooled item keeps its old name, hidden).
    const auto nameAt = [list](int row) {
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item),
                                  Q_ARG(int, row));
        return item ? item->objectName() : QString();
    };
    view.click(view.itemIn(QStringLiteral("tab1Row0"), QStringLiteral("groupHeader")));
    // Closing the first group removes its 2,000 units from the model: 2,003 becomes 3, namely
    // header 0, header 1 and the unit of the second group.
    ASSERT_TRUE(view.waitFor([list] { return list->property("count").toInt() == 3; }));
    // The count changes before the list has laid out its items again, so the row's name is waited
    // for. Row 2 was a unit of the first group until now.
    EXPECT_TRUE(view.waitFor([&] { return nameAt(2) == QLatin1String("unitRow1_0"); }))
        << nameAt(2).toStdString();
    EXPECT_EQ(nameAt(1), QStringLiteral("tab1Row1"));
    // The model is checked beside the items: row 1 must have become the second group's header in
    // the data too.
    EXPECT_EQ(stock->rows()->textsAt(1).value(QStringLiteral("title")).toString(),
              QStringLiteral("Galaxy S24"));
    // A second click on the same header opens the group again, and row 1 must turn back from a
    // header into the first unit.
    view.click(view.itemIn(QStringLiteral("tab1Row0"), QStringLiteral("groupHeader")));
    ASSERT_TRUE(view.waitFor([list] { return list->property("count").toInt() == 2003; }));
    EXPECT_TRUE(view.waitFor([&] { return nameAt(1) == QLatin1String("unitRow0_0"); }))
        << nameAt(1).toStdString();

    // Audit details rows carry the audit's three buttons; Current Stock's none.
    QQuickItem *row = view.item(QStringLiteral("unitRow0_0"));
    ASSERT_NE(row, nullptr);
    // The lambda calls itself, which needs a named std::function instead of auto. It walks
    // childItems, the visual tree, and counts tool buttons that are visible, so a button that is
    // present but hidden on Current Stock adds nothing.
    const std::function<int(const QQuickItem *)> buttonsIn = [&](const QQuickItem *item) {
        int found = item->inherits("QQuickToolButton") && item->isVisible() ? 1 : 0;
        for (const QQuickItem *child : item->childItems())
            found += buttonsIn(child);
        return found;
    };
    EXPECT_EQ(buttonsIn(row), GetParam() == GroupedPage::auditDetails ? 3 : 0);
    if (GetParam() == GroupedPage::currentStock) {
        // After so much recycling, the first unit's box must still lead to the form.
        QQuickItem *box = unitDateBox(0);
        ASSERT_NE(box, nullptr);
        view.click(box);
        ASSERT_TRUE(view.waitFor(QStringLiteral("saveButton")));
        EXPECT_EQ(view.item(QStringLiteral("pageTitle"))->property("text").toString(),
                  QStringLiteral("Edit Stock Info"));
        ASSERT_TRUE(navigator.back());
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, GroupedRowsInView,
                         ::testing::Values(GroupedPage::currentStock, GroupedPage::auditDetails),
                         [](const auto &info) {
                             // These words become part of the test names, where GoogleTest accepts
                             // only letters, digits and underscores.
                             return info.param == GroupedPage::currentStock ? "CurrentStock"
                                                                            : "AuditDetails";
                         });

// Thousands of units: the list's scroll bar and keys reach the end, and the reload after the
// save of a unit near the end comes back at that unit's row.
TEST_F(StockViewTest, TheEndOfThousandsOfUnitsIsWithinReachAndAnEditKeepsItsPlace)
{
    signInWith();
    answerThousandsOfUnits();
    auto *stock = make<CurrentStockController>();
    ASSERT_TRUE(push("currentStock/views/CurrentStockView.qml", stock));
    ASSERT_TRUE(view.waitFor(QStringLiteral("unitRow0_0")));
    QQuickItem *list = view.itemIn(QStringLiteral("tab1Area"), QStringLiteral("listView"));
    ASSERT_NE(list, nullptr);
    QQuickItem *bar = view.itemIn(QStringLiteral("tab1Area"), QStringLiteral("listScrollBar"));
    EXPECT_TRUE(support::scrollBarDrawn(bar));
    // A click on a row (it copies the SKU) gives the list the focus: End reaches the last row.
    view.click(view.itemIn(QStringLiteral("unitRow0_1"), QStringLiteral("unitSku")));
    // Key presses go to the item with the focus, so End would be lost if it were sent before the
    // list has it.
    ASSERT_TRUE(view.waitFor([list] { return list->hasActiveFocus(); }));
    view.press(Qt::Key_End);
    // Rows count from zero, so the last of 2,003 is row 2002.
    EXPECT_TRUE(view.waitFor([list] { return support::rowInView(list, 2002); }));
    EXPECT_TRUE(support::reachesEndsByKeys(view.window(), list));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(support::dragsToTheEnd(view.window(), bar, list));

    // The last unit of the first group, edited and saved: the reload shows its row again.
    constexpr int unitRow = 2000;
    // The drag has left the list at its end, two rows below this one. The row must be in view
    // before unitDateBox(1999) is asked for, because its item might not exist otherwise.
    ASSERT_TRUE(view.waitFor([&] { return support::rowInView(list, unitRow); }));
    QQuickItem *box = unitDateBox(1999);
    ASSERT_NE(box, nullptr);
    view.click(box);
    ASSERT_TRUE(view.waitFor(QStringLiteral("saveButton")));
    // Cleared while the form is open, so the single stock request counted below is the reload
    // after the save and not the first load.
    server.clearRequests();
    server.answer("common/updateOne",
                  ScriptedAnswer::fromJson({{"message", "Stock Info Updated Successfully"}}));
    view.click(QStringLiteral("saveButton"));
    ASSERT_EQ(waitForRequests("custom/getCurrentStock").size(), 1u) << "the save reloads";
    // Three things have to settle: the remembered place has been used up, the load is over and the
    // form has gone. Checking the rows earlier could catch the list before it has moved back to
    // the unit.
    ASSERT_TRUE(view.waitFor([&] {
        return stock->tab1()->placeToKeep().isEmpty() && !stock->tab1()->isLoading() &&
               !view.item(QStringLiteral("saveButton"));
    }));
    EXPECT_TRUE(view.waitFor([&] { return support::rowInView(list, unitRow); }));
    // With row 2000 in view, row 0 can't be. This rules out a list that jumped to its top and
    // still reported the unit's row.
    EXPECT_FALSE(support::rowInView(list, 0));
}

// Pages whose rows are records one for one, each record's row with its own few lines.
enum class FlatPage { searchSku, exchanges };

// Runs the same checks on two pages whose lists have no group headers, so that record i is row i.
class FlatRowsInView : public StockViewTest, public ::testing::WithParamInterface<FlatPage>
{};

// Hundreds of found units or exchanges: only the rows in view are made, at the top and at the
// end, and the last row shows the last record.
TEST_P(FlatRowsInView, OnlyTheRowsInViewAreMade)
{
    signInWith();
    constexpr int records = 300;
    const bool search = GetParam() == FlatPage::searchSku;
    // One recorded sample is the pattern for the 300 records, which keeps the fields the page's
    // reader needs; the loop then changes what must differ.
    const Json fixture = support::recordFixture(search ? "stockProduct" : "barterInfo");
    std::vector<Json> many;
    for (int i = 0; i < records; ++i) {
        Json record = fixture;
        // Each record gets its own id, r0 to r299, so that no two of them can be taken for the
        // same one.
        record["_id"] = "r" + std::to_string(i);
        if (search)
            record["product"]["modelName"] = "Model " + std::to_string(i);
        many.push_back(std::move(record));
    }
    QString rowName;
    QString tabArea;
    if (search) {
        // The search page sends nothing until a text is submitted, so the rows come from
        // searchSubmitted and not from the push.
        server.answer("common/getAll", support::listAnswer(many));
        auto *page = make<SearchSkuController>();
        ASSERT_TRUE(push("searchSku/views/SearchSkuView.qml", page));
        page->searchEdited(0, QStringLiteral("3567"));
        page->searchSubmitted(0);
        rowName = QStringLiteral("tab1Row");
        tabArea = QStringLiteral("tab1Area");
    } else {
        Json firm = support::recordFixture("memberInfo");
        firm["_id"] = "f1";
        // Firms and exchanges are asked from the same address. The first request takes the
        // one-time answer with the firm, and later ones get the exchanges; with the two swapped,
        // the firm list would be filled with exchanges.
        server.answerOnce("common/getAll", support::listAnswer({firm}));
        server.answer("common/getAll", support::listAnswer(many));
        ASSERT_TRUE(push("allExchange/views/AllExchangeView.qml", make<AllExchangeController>()));
        rowName = QStringLiteral("exchangeRow");
        tabArea = QStringLiteral("tab1Area");
    }
    ASSERT_TRUE(view.waitFor(rowName + QStringLiteral("0")));
    QQuickItem *list = view.itemIn(tabArea, QStringLiteral("listView"));
    ASSERT_NE(list, nullptr);
    // The total is checked before the items are counted: few items prove something only when the
    // list really holds 300 rows.
    ASSERT_TRUE(view.waitFor([list] { return list->property("count").toInt() == records; }));
    const auto madeRows = [&] {
        int made = 0;
        // A bool adds as 0 or 1, so this sums the items whose name starts with the page's row
        // name.
        for (const QQuickItem *item : list->findChildren<QQuickItem *>())
            made += item->objectName().startsWith(rowName);
        return made;
    };
    EXPECT_LT(madeRows(), 40);
    ViewHarness::scrollToEnd(list);
    // With 300 records the last row is number 299, for example tab1Row299.
    const QString last = rowName + QString::number(records - 1);
    ASSERT_TRUE(view.waitFor(last));
    EXPECT_LT(madeRows(), 40);
    // Just the search records were given numbered models. Model 299 in the last row shows that a
    // recycled item took the text of its new record.
    if (search)
        EXPECT_EQ(view.itemIn(last, QStringLiteral("modelName"))->property("text").toString(),
                  QStringLiteral("Model 299"));
}

INSTANTIATE_TEST_SUITE_P(Pages, FlatRowsInView,
                         ::testing::Values(FlatPage::searchSku, FlatPage::exchanges),
                         [](const auto &info) {
                             return info.param == FlatPage::searchSku ? "SearchSku" : "Exchanges";
                         });

TEST_F(StockViewTest, SearchSkuShowsFoundUnits)
{
    signInWith();
    auto *search = make<SearchSkuController>();
    ASSERT_TRUE(push("searchSku/views/SearchSkuView.qml", search));
    ASSERT_TRUE(view.waitFor(QStringLiteral("tab1Area")));
    // Opening the page must not search by itself. The wait gives a wrong request time to arrive
    // before the answer is scripted.
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/getAll"));
    server.answer("common/getAll", support::listAnswer({support::recordFixture("stockProduct")}));
    // Typing and submitting are separate calls: the first stores the text of tab 0, the second
    // starts the search.
    search->searchEdited(0, QStringLiteral("3567"));
    search->searchSubmitted(0);
    ASSERT_TRUE(view.waitFor(QStringLiteral("tab1Row0")));
    EXPECT_NE(view.itemIn(QStringLiteral("tab1Row0"), QStringLiteral("moreInfoButton")), nullptr);
}

TEST_F(StockViewTest, AllExchangeListsCancelsAndFilters)
{
    signInWith();
    auto *exchanges = make<AllExchangeController>();
    Json firm = support::recordFixture("memberInfo");
    firm["_id"] = "f1";
    firm["memberName"] = "Swap Hub";
    Json kept = support::recordFixture("barterInfo");
    kept["_id"] = "x1";
    kept["barterType"] = "IN";
    kept["stock"]["currentStatus"] = "inStock";
    // The copy differs from kept in its id and in the unit's status alone, so the different
    // outcome of the two taps can come only from soldOut.
    Json sold = kept;
    sold["_id"] = "x2";
    sold["stock"]["currentStatus"] = "soldOut";
    // The first getAll request is answered with the firm, the following ones with the exchanges,
    // the reload after the cancel included.
    server.answerOnce("common/getAll", support::listAnswer({firm}));
    server.answer("common/getAll", support::listAnswer({kept, sold}));
    ASSERT_TRUE(push("allExchange/views/AllExchangeView.qml", exchanges));
    ASSERT_TRUE(view.waitFor(QStringLiteral("exchangeRow1")));
    EXPECT_EQ(exchanges->tab(0)->title(), QStringLiteral("Exchange In @ All"));
    EXPECT_EQ(view.itemIn(QStringLiteral("exchangeRow0"), QStringLiteral("title"))
                  ->property("text")
                  .toString(),
              QStringLiteral("Asha Rao"));
    view.click(QStringLiteral("exchangeRow1"));
    // The short wait serves two checks: no request goes out, and a dialog would have had time to
    // open before the next line looks for one.
    EXPECT_TRUE(server.noRequestWithin(150ms));
    EXPECT_EQ(ConfirmationService::instance()->current(), nullptr) << "its unit is sold";

    // The floating button opens the end drawer with the firms.
    view.click(QStringLiteral("filterButton"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("filter1Barter")));
    QTest::keyClick(view.window(), Qt::Key_Escape);
    ASSERT_TRUE(view.waitFor([this] { return !view.item(QStringLiteral("filter1Barter")); }));

    // A tap on the in-stock exchange, "Delete" in the dialog: the cancel, the banner, a reload.
    server.clearRequests();
    server.answer("custom/cancelExchange", ScriptedAnswer::fromJson({{"message", "Cancelled"}}));
    view.click(QStringLiteral("exchangeRow0"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("confirmButton")));
    view.click(QStringLiteral("confirmButton"));
    const auto sent = waitForRequests("custom/cancelExchange");
    // The cancel must name the exchange that was tapped, x1, and not its sold neighbour.
    EXPECT_EQ(sent[0].json()["invId"], "x1");
    waitForRequests("common/getAll");
    // The banner follows the server's reply, so it is waited for, up to 5 seconds. It shows the
    // server's own message text.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !banners.shown().empty(); }, 5000));
    EXPECT_EQ(banners.shown().back().text, "Cancelled");
}

// A tap on an exchange's SKU copies it and does nothing else: the exchange it sits on, though
// cancellable, asks nothing; a tap beside the SKU still asks to cancel.
TEST_F(StockViewTest, ATapOnAnExchangesSkuOnlyCopiesIt)
{
    signInWith();
    auto *exchanges = make<AllExchangeController>();
    Json firm = support::recordFixture("memberInfo");
    firm["_id"] = "f1";
    Json kept = support::recordFixture("barterInfo");
    kept["_id"] = "x1";
    kept["barterType"] = "IN";
    kept["stock"]["currentStatus"] = "inStock";
    server.answerOnce("common/getAll", support::listAnswer({firm}));
    server.answer("common/getAll", support::listAnswer({kept}));
    ASSERT_TRUE(push("allExchange/views/AllExchangeView.qml", exchanges));
    ASSERT_TRUE(view.waitFor(QStringLiteral("exchangeRow0")));
    // Emptied first, so that a text left on the clipboard by an earlier test can't satisfy the
    // check.
    QGuiApplication::clipboard()->clear();
    view.click(view.itemIn(QStringLiteral("exchangeRow0"), QStringLiteral("sku")));
    const std::string sku = kept["stock"]["sku"].get<std::string>();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QGuiApplication::clipboard()->text().toStdString() == sku; }, 3000));
    // Once the copy has happened, a dialog gets 400 ms more to appear. The wait is expected to run
    // out.
    EXPECT_FALSE(view.waitFor(QStringLiteral("confirmButton"), 400)) << "no cancel is asked";
    EXPECT_EQ(ConfirmationService::instance()->current(), nullptr);

    // The counter-check on the same row: the title still opens the dialog, so the silence above is
    // owed to the SKU and not to a row that can't be cancelled.
    view.click(view.itemIn(QStringLiteral("exchangeRow0"), QStringLiteral("title")));
    ASSERT_TRUE(view.waitFor(QStringLiteral("confirmButton")));
    // Declining closes the dialog, which leaves no open question behind for the next test.
    view.click(view.item(QStringLiteral("cancelButton")));
    ASSERT_TRUE(view.waitFor([this] { return !view.item(QStringLiteral("confirmButton")); }));
}

TEST_F(StockViewTest, AuditRowsNameTheirBrandOnceTheBrandsArrive)
{
    signInWith(false); // the brands are not there yet
    auto *audits = make<StockAuditController>();
    server.answer("common/getAll", support::listAnswer({auditRecord("a1", "b1", false),
                                                        auditRecord("a2", "b2", false)}));
    ASSERT_TRUE(push("stockAudit/views/StockAuditView.qml", audits));
    ASSERT_TRUE(view.waitFor(QStringLiteral("tab1Row1")));
    // Reads both titles afresh at each call, since it is polled below. A row without a title item
    // gives an empty text, which can't be mistaken for a brand.
    const auto titles = [this] {
        std::vector<std::string> shown;
        for (const char *row : {"tab1Row0", "tab1Row1"}) {
            QQuickItem *title = view.itemIn(QString::fromLatin1(row), QStringLiteral("title"));
            shown.push_back(title ? title->property("text").toString().toStdString() : "");
        }
        return shown;
    };
    // Without a catalogue, b1 and b2 can't be resolved, and both rows show the general word.
    EXPECT_EQ(titles(), (std::vector<std::string>{"Brand", "Brand"}));
    // The brands arrive after the rows were made, so the titles have to update in place: b1
    // becomes Samsung and b2 becomes Apple.
    loadCatalogue();
    EXPECT_TRUE(view.waitFor([&] {
        return titles() == std::vector<std::string>{"Samsung", "Apple"};
    })) << titles()[0]
        << ", " << titles()[1];
    EXPECT_EQ(server.requestsTo("common/getAll").size(), 0u) << "the rows are not asked again";
}

// On the page itself: a first page the reader refuses shows the error banner within 3 s and
// is not asked for again and again.
TEST_F(StockViewTest, AnAuditListTheReaderRefusesShowsTheErrorBanner)
{
    signInWith();
    auto *audits = make<StockAuditController>();
    Json unfinished = auditRecord("a1", "b1", false);
    // Leaves out one key that the reader requires. A single incomplete record is enough to have
    // the whole list refused.
    unfinished.erase("isComplete");
    server.answer("common/getAll", support::listAnswer({unfinished}));
    ASSERT_TRUE(push("stockAudit/views/StockAuditView.qml", audits));
    BannerService *strip = BannerService::instance();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(view.waitFor(
        [strip] {
            return strip->isVisible() && strip->kind() == QLatin1String("error") &&
                   strip->text() == QLatin1String("Could not read the server's answer");
        },
        3000));
    // A list that could not be read says so, never that it is empty.
    EXPECT_TRUE(view.waitFor(QStringLiteral("loadFailedView")));
    EXPECT_EQ(view.item(QStringLiteral("emptyView")), nullptr);
    // One request after the failure: the page must not answer a refused list by asking again,
    // which would loop for as long as the server sends the same data.
    EXPECT_EQ(server.requestsTo("common/getAll").size(), 1u);
    // The refusal is logged with the failing key path.
    EXPECT_EQ(view.takeWarnings(),
              std::vector<std::string>{
                  "list answer of Audit Info refused: data.docs[0].isComplete: missing"});
}

TEST_F(StockViewTest, AuditDetailsOpenedWithoutArgumentsCloseAtOnce)
{
    signInWith();
    // The routes create their pages themselves, so the controllers are registered here for them to
    // find instead of being made and passed in.
    registry.lazyPut<StockAuditController>();
    registry.lazyPut<StockAuditDetailsController>();
    server.answer("common/getAll", support::listAnswer({}));
    ASSERT_TRUE(navigator.push(QStringLiteral("/stock-audit")));
    ASSERT_TRUE(view.waitFor(QStringLiteral("tab1Area")));
    // The depth is remembered with the audit page on top; the push and the immediate close have to
    // cancel out to this number.
    const int depth = navigator.depth();
    // The push itself reports success. That the page closed again shows only in the route and the
    // depth.
    ASSERT_TRUE(navigator.push(QStringLiteral("/stock-audit-details")));
    EXPECT_EQ(navigator.currentRoute(), QStringLiteral("/stock-audit"));
    EXPECT_EQ(navigator.depth(), depth);
    EXPECT_TRUE(view.waitFor(QStringLiteral("tab1Area")));
    EXPECT_TRUE(server.noRequestWithin(200ms, "custom/getCurrentStock"));
    // The page below is still in the history: Back leaves it.
    ASSERT_TRUE(navigator.back());
    // One step back removes the audit page. Had the details page stayed in the history, that step
    // would have removed it instead and left the depth unchanged.
    EXPECT_EQ(navigator.depth(), depth - 1);
}

// The list pages of stock whose rows are made from their records.
enum class StockListPage {
    currentStock,
    auditDetails,
    audits,
    searchSku,
};

// One row of the table below: which page to fill, which label to read in its first row, and the
// text expected before and after the records change.
struct RefillCase
{
    // Becomes the test's name suffix, so it may hold only characters that GoogleTest allows in
    // names.
    const char *name;
    StockListPage page;
    const char *label;  // the text of the first row read
    const char *before; // its text with the first records
    const char *after;  // and once other records took their place
};

class RowTextsAfterARefill : public StockViewTest, public ::testing::WithParamInterface<RefillCase>
{
protected:
    // A stock unit found by the SKU search, of this model.
    static Json foundUnit(const std::string &id, const std::string &model)
    {
        Json unit = support::recordFixture("stockProduct");
        unit["_id"] = id;
        unit["product"]["modelName"] = model;
        return unit;
    }
    // This record first, then more than a window holds (the first row is scrolled out).
    static std::vector<Json> many(const Json &first)
    {
        std::vector<Json> records{first};
        // Each copy is altered in the field its row takes its title from: the model name of a
        // group, the product's model of a unit, or the brand of an audit. The fillers therefore
        // can't pass for the first record, and with 30 of them the list has 31.
        for (int i = 0; i < 30; ++i) {
            Json other = first;
            if (other.contains("nowStock")) {
                other["modelName"] = "Other " + std::to_string(i);
            } else {
                other["_id"] = "x" + std::to_string(i);
                if (other.contains("product"))
                    other["product"]["modelName"] = "Other " + std::to_string(i);
                else
                    other["auditBrand"] = "b0";
            }
            records.push_back(std::move(other));
        }
        return records;
    }
    // The page shown with its first records; the next answer holds other records.
    ListPageController *showFirstRecords()
    {
        const QString pages = QStringLiteral("qrc:/qt/qml/Kovanta/app/modules/");
        switch (GetParam().page) {
        case StockListPage::currentStock:
        case StockListPage::auditDetails: {
            server.answerOnce(
                "custom/getCurrentStock",
                stockAnswer({stockGroup("Galaxy A15",
                                        {nowStock("u1", "SKU0001", false, 100, "2026-12-01")})}));
            server.answer(
                "custom/getCurrentStock",
                stockAnswer({stockGroup(
                    "iPhone 15", {nowStock("u9", "APL0009", true, 900, "2026-11-01")}, "Apple")}));
            if (GetParam().page == StockListPage::currentStock) {
                auto *stock = make<CurrentStockController>();
                EXPECT_TRUE(push("currentStock/views/CurrentStockView.qml", stock));
                return stock;
            }
            auto *details = make<StockAuditDetailsController>();
            EXPECT_TRUE(view.pushPage(
                pages + QStringLiteral("stockAuditDetails/views/StockAuditDetailsView.qml"),
                {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(details)},
                 {QStringLiteral("pageArguments"),
                  QVariantMap{{QStringLiteral("useBrand"), QStringLiteral("b1")}}}}));
            return details;
        }
        case StockListPage::audits: {
            server.answerOnce("common/getAll",
                              support::listAnswer(many(auditRecord("a1", "b1", false))));
            server.answer("common/getAll",
                          support::listAnswer(many(auditRecord("a2", "b2", true))));
            auto *audits = make<StockAuditController>();
            EXPECT_TRUE(push("stockAudit/views/StockAuditView.qml", audits));
            return audits;
        }
        case StockListPage::searchSku: {
            server.answerOnce("common/getAll",
                              support::listAnswer({foundUnit("s1", "Galaxy A15")}));
            server.answer("common/getAll", support::listAnswer({foundUnit("s9", "iPhone 15")}));
            auto *search = make<SearchSkuController>();
            EXPECT_TRUE(push("searchSku/views/SearchSkuView.qml", search));
            // This page loads on a submit, so its first records need a search, whereas the others
            // load when shown.
            search->searchEdited(0, QStringLiteral("3567"));
            search->searchSubmitted(0);
            return search;
        }
        }
        // Reached only with a value outside the enum; the test stops on the null.
        return nullptr;
    }
    // The list emptied and filled again with the other records, as a reload does.
    void refill(ListPageController *controller)
    {
        switch (GetParam().page) {
        case StockListPage::currentStock:
        case StockListPage::auditDetails:
            // The cast holds because showFirstRecords returned one of the two group controllers
            // for exactly these two pages.
            static_cast<StockGroupsController *>(controller)->setFilterColor(QStringLiteral("c2"));
            return;
        case StockListPage::audits:
            controller->reload(0, QStringLiteral("Server"));
            return;
        case StockListPage::searchSku:
            controller->searchEdited(0, QStringLiteral("3568"));
            controller->searchSubmitted(0);
            return;
        }
    }
};

// A row item the list reuses at the same place shows the texts of the record now there.
TEST_P(RowTextsAfterARefill, TheFirstRowShowsItsOwnRecord)
{
    signInWith();
    const RefillCase &c = GetParam();
    // Gives an empty text while the first row has no item, so it can be polled while the list is
    // scrolled away or being refilled.
    const auto firstText = [&] {
        QQuickItem *label = view.itemIn(QStringLiteral("tab1Row0"), QString::fromLatin1(c.label));
        return label ? label->property("text").toString().toStdString() : std::string();
    };
    ListPageController *controller = showFirstRecords();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(view.waitFor([&] { return firstText() == c.before; })) << firstText();
    // The first row's item goes to the list's pool of items, the records change, and the
    // list comes back to its top.
    QQuickItem *list = view.itemIn(QStringLiteral("tab1Area"), QStringLiteral("listView"));
    ASSERT_NE(list, nullptr);
    ViewHarness::scrollToEnd(list);
    // Taken before the refill, as the number may change as soon as a load starts.
    const int generation = controller->tab(0)->generation();
    refill(controller);
    // The audits' answer holds a long page; the other pages answer one group or unit.
    const int records = c.page == StockListPage::audits ? 31 : 1;
    // The count alone would prove nothing: it is 1 both before and after on three of the pages,
    // and 31 both times for the audits. The changed generation shows that a new load has begun,
    // and isLoading that it has ended.
    ASSERT_TRUE(view.waitFor([&] {
        return controller->tab(0)->generation() != generation && !controller->tab(0)->isLoading() &&
               controller->tab(0)->data()->count() == records;
    }));
    // The long list of audits was scrolled down, and its first row may have no item until the view
    // returns to the top.
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    EXPECT_TRUE(view.waitFor([&] { return firstText() == c.after; })) << firstText();
}

// The audits show brand names and not their records' own text: brand b1 reads Samsung and b2 reads
// Apple.
INSTANTIATE_TEST_SUITE_P(Pages, RowTextsAfterARefill,
                         ::testing::Values(RefillCase{"CurrentStock", StockListPage::currentStock,
                                                      "groupTitle", "Galaxy A15", "iPhone 15"},
                                           RefillCase{"AuditDetails", StockListPage::auditDetails,
                                                      "groupTitle", "Galaxy A15", "iPhone 15"},
                                           RefillCase{"Audits", StockListPage::audits, "title",
                                                      "Samsung", "Apple"},
                                           RefillCase{"SearchSku", StockListPage::searchSku,
                                                      "modelName", "Galaxy A15", "iPhone 15"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Ways a check box changes without a click on it.
struct UnclickedToggle
{
    const char *name;
    std::function<void(QQuickItem *box)> toggle;
};

class UnclickedToggleTest : public StockViewTest,
                            public ::testing::WithParamInterface<UnclickedToggle>
{};

TEST_P(UnclickedToggleTest, TheTickedDemoMarkIsSaved)
{
    signInWith();
    showCurrentStock();
    // Unit 0 is u1, which is not a demo unit. The box therefore starts unticked, and one toggle
    // has to tick it.
    QQuickItem *dateBox = unitDateBox(0);
    ASSERT_NE(dateBox, nullptr);
    view.click(dateBox);
    ASSERT_TRUE(view.waitFor(QStringLiteral("saveButton")));
    QQuickItem *box = view.item(QStringLiteral("isDemo"));
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(box->property("checked").toBool());
    GetParam().toggle(box);
    // Confirms the box before the save, so a failure here points at the way of toggling and a
    // later one at the form that missed the change.
    ASSERT_TRUE(box->property("checked").toBool());

    server.clearRequests();
    server.answer("common/updateOne",
                  ScriptedAnswer::fromJson({{"message", "Stock Info Updated Successfully"}}));
    view.click(QStringLiteral("saveButton"));
    const auto saved = waitForRequests("common/updateOne");
    ASSERT_EQ(saved.size(), 1u);
    // The whole body is compared as text, so an extra field or another order of keys fails too.
    // The isDemo value of true shows that the form took the tick, and u1 names the unit to update.
    EXPECT_EQ(
        saved[0].json().dump(),
        R"({"useModel":"PurchaseStock","useWhere":{},"useLimit":100,"useMessage":"Stock Info",)"
        R"("skipMiddleWare":true,"useData":{"pcolor":"c1","sku":"SKU0001","isDemo":true},)"
        R"("useUpdateWhere":"u1"})");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, UnclickedToggleTest,
    ::testing::Values(UnclickedToggle{"Programmatic",
                                      [](QQuickItem *box) {
                                          // Calling toggle() changes checked without a clicked
                                          // signal. A form that listened only for clicks would
                                          // save the old mark.
                                          QMetaObject::invokeMethod(box, "toggle");
                                      }},
                      UnclickedToggle{"AccessibilityAction",
                                      [](QQuickItem *box) {
                                          // Takes the route of a screen reader, which acts through
                                          // the accessibility interface and not through the mouse.
                                          QAccessibleInterface *accessible =
                                              QAccessible::queryAccessibleInterface(box);
                                          // An ASSERT in this lambda leaves the lambda and not the
                                          // test. The test then stops at its own check that the
                                          // box is ticked.
                                          ASSERT_NE(accessible, nullptr);
                                          ASSERT_NE(accessible->actionInterface(), nullptr);
                                          accessible->actionInterface()->doAction(
                                              QAccessibleActionInterface::toggleAction());
                                      }},
                      UnclickedToggle{"SpaceKey",
                                      [](QQuickItem *box) {
                                          // The key goes to the item with the focus, so the box
                                          // has to have it before Space is sent.
                                          box->forceActiveFocus();
                                          QTest::keyClick(box->window(), Qt::Key_Space);
                                      }}),
    [](const auto &info) { return std::string(info.param.name); });

// At a phone's, a tablet's and a desktop's width, each stock list scrolled to its end shows
// its last group, its last unit's amount and (on the audit details) its unit buttons clear of
// the round button over the page's corner.
struct FloatingCase
{
    const char *name;
    StockListPage page;
    const char *button; // the round button over the list
    // The row expected at the end of the scripted records: unitRow7_0 for eight groups of one
    // unit, tab1Row11 for twelve audits.
    const char *lastRow;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its output.
// Without it, the struct would appear as raw bytes.
void PrintTo(const FloatingCase &page, std::ostream *out)
{
    *out << page.name;
}

class FloatingButtonsOverStockLists
    : public StockViewTest,
      public ::testing::WithParamInterface<support::PageAtWidth<FloatingCase>>
{
protected:
    // Scripts the records and opens the parameter's page. It returns nothing because the ASSERT
    // macros need a void function, and they leave only this function when they fail.
    void show()
    {
        std::vector<Json> groups;
        // Eight groups of one unit each, with amounts from 100 to 800. Counting starts at 1 in the
        // texts but at 0 in the row names, so Galaxy A8 is group 7.
        for (int i = 1; i <= 8; ++i) {
            const std::string n = std::to_string(i);
            groups.push_back(stockGroup(
                "Galaxy A" + n, {nowStock("u" + n, "SKU000" + n, false, 100 * i, "2026-12-01")}));
        }
        switch (std::get<0>(GetParam()).page) {
        case StockListPage::currentStock:
            server.answer("custom/getCurrentStock", stockAnswer(groups));
            ASSERT_TRUE(
                push("currentStock/views/CurrentStockView.qml", make<CurrentStockController>()));
            return;
        case StockListPage::auditDetails:
            server.answer("custom/getCurrentStock", stockAnswer(groups));
            ASSERT_TRUE(view.pushPage(
                QStringLiteral("qrc:/qt/qml/Kovanta/app/modules/stockAuditDetails/views/"
                               "StockAuditDetailsView.qml"),
                {{QStringLiteral("controller"),
                  QVariant::fromValue<QObject *>(make<StockAuditDetailsController>())},
                 {QStringLiteral("pageArguments"),
                  QVariantMap{{QStringLiteral("useBrand"), QStringLiteral("b1")}}}}));
            return;
        case StockListPage::audits: {
            std::vector<Json> audits;
            // Twelve audits of one brand, the even ones complete, so the list mixes both kinds of
            // row.
            for (int i = 1; i <= 12; ++i)
                audits.push_back(auditRecord("a" + std::to_string(i), "b1", i % 2 == 0));
            server.answer("common/getAll", support::listAnswer(audits));
            ASSERT_TRUE(push("stockAudit/views/StockAuditView.qml", make<StockAuditController>()));
            return;
        }
        // The table has no case for this page. It falls through to the failure below, so adding
        // one without filling it here is reported at once.
        case StockListPage::searchSku:
            break;
        }
        FAIL() << "no such page in the table";
    }
};

TEST_P(FloatingButtonsOverStockLists, NothingLiesUnderTheRoundButtonAtTheListsEnd)
{
    const FloatingCase &page = std::get<0>(GetParam());
    signInWith();
    // The width is set before the page is pushed, so the page is laid out for it from the start.
    view.resize(std::get<1>(GetParam()), 700);
    // A failed ASSERT inside show() would not end this test by itself; this wrapper stops it
    // before it waits for a page that never opened.
    ASSERT_NO_FATAL_FAILURE(show());
    ASSERT_TRUE(view.waitFor(QStringLiteral("tab1Row0")));
    QQuickItem *list = view.itemIn(QStringLiteral("tab1Area"), QStringLiteral("listView"));
    QQuickItem *button = view.item(QString::fromLatin1(page.button));
    ASSERT_TRUE(list && button);
    // The result is a text naming what is covered, so an empty one means nothing is. The list is
    // checked where it first rests and then at its end, as rows can be hidden at either place.
    EXPECT_EQ(ViewHarness::coveredAtRest(list, {button}), "") << "at rest";
    EXPECT_EQ(ViewHarness::coveredAtEnd(list, {button}), "");
    // Looked up after the check at the end, since the last row may have no item before the list
    // has been scrolled there.
    QQuickItem *last = view.item(QString::fromLatin1(page.lastRow));
    ASSERT_NE(last, nullptr) << "the last row is not shown at the list's end";
    // Scene coordinates grow downwards, so the row's bottom edge must have a smaller value than
    // the button's top edge. Lying beside the button is not enough.
    EXPECT_LT(ViewHarness::sceneRect(last).bottom(), ViewHarness::sceneRect(button).top());
}

// Combine pairs each page with each width, so a page added here is tested at all the widths
// without further lines.
INSTANTIATE_TEST_SUITE_P(
    Pages, FloatingButtonsOverStockLists,
    ::testing::Combine(::testing::Values(FloatingCase{"CurrentStock", StockListPage::currentStock,
                                                      "downloadExcelButton", "unitRow7_0"},
                                         FloatingCase{"AuditDetails", StockListPage::auditDetails,
                                                      "addNewButton", "unitRow7_0"},
                                         FloatingCase{"Audits", StockListPage::audits,
                                                      "addNewButton", "tab1Row11"}),
                       support::layoutWidths()),
    support::pageAtWidthName);

// The audit details' unit buttons: a blue check, an amber pencil and an indian-red bin, each
// named by its tip.
TEST_F(StockViewTest, AuditUnitButtonsAreABlueCheckAnAmberPencilAndARedBin)
{
    signInWith();
    server.answer("custom/getCurrentStock",
                  stockAnswer({stockGroup("Galaxy A15",
                                          {nowStock("u1", "SKU0001", false, 100, "2026-12-01")})}));
    ASSERT_TRUE(view.pushPage(
        QStringLiteral(
            "qrc:/qt/qml/Kovanta/app/modules/stockAuditDetails/views/StockAuditDetailsView.qml"),
        {{QStringLiteral("controller"),
          QVariant::fromValue<QObject *>(make<StockAuditDetailsController>())},
         {QStringLiteral("pageArguments"),
          QVariantMap{{QStringLiteral("useBrand"), QStringLiteral("b1")}}}}));
    ASSERT_TRUE(view.waitFor(QStringLiteral("unitRow0_0")));
    // What one button must look like, kept local because just the loop below uses it.
    struct Look
    {
        const char *name;
        const char *tip;
        const char *icon;
        QColor colour;
    };
    for (const Look &look : {Look{"correctItem", "Correct Item", "check.svg", QColor("#2196f3")},
                             Look{"editItem", "Edit Item", "edit.svg", QColor("#ffc107")},
                             Look{"deleteItem", "Delete Item", "remove.svg", QColor("#cd5c5c")}}) {
        // The three buttons share the same checks, so the trace adds the button's name to a
        // failure message.
        SCOPED_TRACE(look.name);
        QQuickItem *button =
            view.itemIn(QStringLiteral("unitRow0_0"), QString::fromLatin1(look.name));
        ASSERT_NE(button, nullptr);
        // The colour belongs to the grouped property icon, and QObject::property() can't follow a
        // dotted name. QQmlProperty can.
        EXPECT_EQ(QQmlProperty::read(button, QStringLiteral("icon.color")).value<QColor>(),
                  look.colour);
        // Just the end of the address is compared, which leaves the folder of the icons free to
        // change.
        EXPECT_TRUE(QQmlProperty::read(button, QStringLiteral("icon.source"))
                        .toUrl()
                        .toString()
                        .endsWith(QLatin1String(look.icon)));
        EXPECT_EQ(button->property("text").toString(), QString()) << "an icon, not a glyph";
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(accessible, nullptr);
        // The button has no text of its own, so a screen reader depends on this name; it has to
        // match the tip.
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromLatin1(look.tip));
    }
}

} // namespace

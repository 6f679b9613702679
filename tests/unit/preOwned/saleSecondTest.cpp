/*
 * Drives the page of SaleSecondController through its form fields and tabs, and compares the exact
 * JSON bodies sent, the banners, the field states and the sheet rows. Each test starts with
 * ready(), which makes the page and scripts an empty list; loadTab or pickSku then brings in
 * units, and the test waits for the request or the visible effect before it checks. The scripted
 * server keeps one request log for the whole test, so counts and indexes depend on what was sent
 * or cleared before. Bodies are compared as text, so the order of keys matters too.
 */
#include "app/dataModels/secondStock.h"
#include "app/lockedFiles/export/sheetRows.h"
#include "app/modules/saleSecond/controllers/saleSecondController.h"
#include "preOwnedFixture.h"
#include "support/sheetTexts.h"

#include <functional>

namespace {

using preOwnedRecords::searchOf;
using preOwnedRecords::unit;

// Ends in a comma because listBody puts more conditions right behind it. Both bounds are the same
// day, so the expectation holds only while the page's today is 2024-03-05.
const std::string todaySales = R"({"$and":[{"saleDate":{"$gte":"2024-03-05"}},)"
                               R"({"saleDate":{"$lte":"2024-03-05"}}]},)";

// The filters must be empty or end in a comma, as the currentStatus condition follows directly.
// With tab 1 and "" the $and list holds just the onHold and status conditions.
std::string listBody(int tabIndex, const std::string &filters)
{
    return tabIndex == 0
               ? R"({"useModel":"SecondStock","useSort":"saleDate","useMessage":"Second Sale Info",)"
                 R"("useWhere":{"$and":[)" +
                     filters +
                     R"({"currentStatus":"soldOut"},{"status":1}]},"useLimit":1000,"usePage":1})"
               : R"({"useModel":"SecondStock","useSort":null,"useMessage":"Second Hold Info",)"
                 R"("useWhere":{"$and":[)" +
                     filters +
                     R"({"currentStatus":"onHold"},{"status":1}]},"useLimit":1000,"usePage":1})";
}

// Each row as one line, numbers not shown.
std::vector<std::string> sheetTexts(const SheetRows &rows)
{
    return support::sheetLines(rows, support::SheetNumbers::hidden);
}

// The tail of a save body: it follows a head that ends in a comma, and closes the object. City and
// state are expected even though fillCustomer sets neither, so a new form has to supply them
// itself.
const std::string customerValues =
    R"("sellingPrice":"8000","saleRemarks":"","saleDate":"2024-03-05",)"
    R"("memberContactHelp":"9822012345","memberNameHelp":"Ravi Kumar",)"
    R"("memberAddress":"4 Lake Road","memberCityHelp":"Pune","memberState":"Maharashtra",)"
    R"("memberContact":"9822012345","memberName":"Ravi Kumar","memberCity":"Pune"})";

class SaleSecond : public PreOwnedTest
{
protected:
    // The returned pointer is borrowed from page and is dead after page.reset().
    SaleSecondController *ready()
    {
        auto *made = make<SaleSecondController>();
        server.answer("common/getAll", support::listAnswer({}));
        return made;
    }
    // The cast is unchecked, so page must hold the controller made by ready().
    SaleSecondController *ctl() const { return static_cast<SaleSecondController *>(page.get()); }
    // Picks a SKU; the look-up answers with this unit.
    void pickSku(const QString &sku, const Json &found)
    {
        server.answer("common/getOne", ScriptedAnswer::fromJson({{"data", found}}));
        // Counted before the pick, so that a look-up made earlier in the same test can't satisfy
        // the wait. The wait ends when the request is out, not when its answer is applied; callers
        // wait for the effect themselves.
        const std::size_t before = server.requestsTo("common/getOne").size();
        fieldOf("skuHelp")->pickSuggestion(sku);
        waitForRequests("common/getOne", before + 1);
    }
    void fillCustomer(const QString &contact)
    {
        fieldOf("sellingPrice")->setValue(QStringLiteral("8000"));
        fieldOf("memberContactHelp")->typed(contact);
        fieldOf("memberNameHelp")->typed(QStringLiteral("Ravi Kumar"));
        fieldOf("memberAddress")->setValue(QStringLiteral("4 Lake Road"));
    }
};

TEST_F(SaleSecond, EachTabSendsItsQuery)
{
    struct Case
    {
        const char *name;
        int tabIndex;
        // Runs once the tab is selected, and changes the filters or the search text of that page.
        std::function<void(SaleSecondController &)> set;
        std::string filters;
    };
    const auto pick = [](SaleSecondController &c, const char *key, const char *value) {
        c.filters()->field(QString::fromLatin1(key))->setValue(QString::fromLatin1(value));
    };
    const std::vector<Case> cases = {
        {"first visit: today's sales", 0, [](SaleSecondController &) {}, todaySales},
        {"type, brand and search in their order", 0,
         [&](SaleSecondController &c) {
             // The search is set first but expected last: the body's order is type, brand, search,
             // whatever the order of the edits.
             c.searchEdited(0, QStringLiteral("9876"));
             pick(c, "filter1ProductModel", "pt1");
             pick(c, "filter1brand", "b1");
         },
         todaySales + R"({"productType":"pt1"},{"brand":"b1"},)" + searchOf("9876")},
        {"holds: no range, no drawer filters", 1,
         [&](SaleSecondController &c) { pick(c, "filter1brand", "b1"); }, ""},
        {"holds searched", 1,
         [](SaleSecondController &c) { c.searchEdited(1, QStringLiteral("PO")); }, searchOf("PO")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *sale = ready();
        sale->setSelectedTab(c.tabIndex);
        c.set(*sale);
        // The result is ignored on purpose; this is a pause in which requests set off by the edits
        // can go out. The wait below then lets a running fetch finish, so that after the clearing
        // only the request of filterHelper is counted.
        server.noRequestWithin(100ms);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return sale->tab(c.tabIndex)->fetchingGeneration() < 0; }, 5000));
        server.clearRequests();
        sale->filterHelper();
        const auto sent = waitForRequests("common/getAll");
        // Ends the test on a wrong count, so sent[0] is not read from an empty list.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].method, "POST");
        EXPECT_EQ(sent[0].body, listBody(c.tabIndex, c.filters));
        ASSERT_TRUE(waitUntilLoaded(c.tabIndex));
    }
}

// Sales and holds: the unit found by its SKU, the state by the tab, "isEditing" for a
// corrected sale; the customer's typed texts last.
TEST_F(SaleSecond, TheSaleBodies)
{
    struct Case
    {
        const char *name;
        int tabIndex;
        bool editing;
        // The start of the expected body; selectedModel is the picked unit u9 for a new entry, but
        // the pressed row's own unit s1 for a correction.
        std::string head;
    };
    const Case cases[] = {
        {"a hold", 1, false,
         R"({"skipMiddleWare":true,"selectedModel":"u9","currentStatus":"onHold","isEditing":false,)"},
        {"a sale", 0, false,
         R"({"skipMiddleWare":true,"selectedModel":"u9","currentStatus":"soldOut","isEditing":false,)"},
        {"a corrected sale", 0, true,
         R"({"skipMiddleWare":true,"selectedModel":"s1","currentStatus":"soldOut","isEditing":true,)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *sale = ready();
        Json sold = unit("s1", "soldOut");
        // Without a buyer the form opens with empty customer texts, so the values in the body can
        // only come from what the test fills in.
        sold.erase("saleMember");
        loadTab(0, {sold});
        sale->setSelectedTab(c.tabIndex);
        if (c.editing) {
            sale->rowPressed(0, 0);
            ASSERT_NE(openedFields(), nullptr);
            EXPECT_FALSE(fieldOf("skuHelp")->enabled());
            EXPECT_EQ(fieldOf("memberNameHelp")->text(), QString()); // no buyer: empty texts
        } else {
            sale->addNew();
            pickSku(QStringLiteral("SKU-u9"), unit("u9", "inStock"));
            // Brand turning to "Acme" shows that the look-up's answer has reached the form. Saving
            // before that would meet a form with no unit.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return fieldOf("brand")->text() == QStringLiteral("Acme"); }, 5000));
        }
        fillCustomer(QStringLiteral("9822012345"));
        if (c.editing) {
            // A corrected sale takes its texts from the stored unit, which has no buyer here, so
            // city and state must be typed to match customerValues.
            fieldOf("memberCityHelp")->typed(QStringLiteral("Pune"));
            fieldOf("memberState")->setValue(QStringLiteral("Maharashtra"));
        }
        server.answer("custom/saveSecondSale",
                      ScriptedAnswer::fromJson({{"message", "Sale Info Saved Successfully"}}));
        pressSave();
        const auto sent = waitForRequests("custom/saveSecondSale");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].body, c.head + customerValues);
        ASSERT_TRUE(waitUntilIdle());
        // The saved tab reloads; its answer is not left to the next case.
        waitForRequests("common/getAll");
        ASSERT_TRUE(waitUntilLoaded(c.tabIndex));
        // The next case expects exactly one save request, so the log has to be empty before it
        // starts.
        server.clearRequests();
        page.reset();
    }
}

// The save refuses a short contact and a form without a unit; nothing is sent.
TEST_F(SaleSecond, RefusedSales)
{
    auto *sale = ready();
    sale->addNew();
    fieldOf("skuHelp")->typed(QStringLiteral("SKU-u9")); // typed, never picked: no unit
    // Nine digits, one short. The unit is missing as well, yet only the contact is reported, which
    // fixes the order of the two checks.
    fillCustomer(QStringLiteral("982201234"));
    pressSave();
    EXPECT_EQ(banners.lines(), std::vector<std::string>{"error: Invalid Contact Number"});
    banners.clear();
    fieldOf("memberContactHelp")->typed(QStringLiteral("9822012345"));
    pressSave();
    EXPECT_EQ(banners.lines(), std::vector<std::string>{"warning: No Product Selected"});
    EXPECT_FALSE(global->isProcessing());
    // Typing a SKU without picking a suggestion must not start a look-up either.
    EXPECT_TRUE(server.noRequestWithin(300ms, "common/getOne"));
    EXPECT_TRUE(server.requestsTo("custom/saveSecondSale").empty());
}

// The SKU look-up: 200 ms after a pick, on the text of that moment; a unit of another SKU,
// or none, leaves the earlier selection.
TEST_F(SaleSecond, TheSkuLookUp)
{
    auto *sale = ready();
    sale->addNew();
    // Lower case on purpose: the unit's SKU is "SKU-u1", so both the query and the comparison with
    // the answer have to ignore case.
    pickSku(QStringLiteral("sku-u1"), unit("u1", "inStock"));
    EXPECT_EQ(server.requestsTo("common/getOne")[0].body,
              R"({"useModel":"SecondStock","useMessage":"Stock Data","useWhere":{"$and":[)"
              R"({"sku":{"$regex":"sku-u1","$options":"i"}},{"currentStatus":"inStock"},)"
              R"({"status":1}]}})");
    ASSERT_TRUE(QTest::qWaitFor([&] { return sale->selectedStock() != nullptr; }, 5000));
    EXPECT_EQ(fieldOf("model")->text(), QStringLiteral("Acme Zero"));
    EXPECT_EQ(fieldOf("sku")->text(), QStringLiteral("SKU-u1"));

    // The query is a pattern, so "SKU-u" can bring back SKU-u2; the page must compare the whole
    // SKU before it takes the unit.
    pickSku(QStringLiteral("SKU-u"), unit("u2", "inStock")); // only contains the text
    EXPECT_TRUE(server.noRequestWithin(200ms));
    // Null data stands for a look-up that finds nothing. The pause after it gives the answer time
    // to arrive, so the checks below don't pass merely by being early.
    pickSku(QStringLiteral("SKU-u3"), Json(nullptr));
    EXPECT_TRUE(server.noRequestWithin(200ms));
    EXPECT_EQ(sale->selectedStock()->sku, "SKU-u1");
    EXPECT_EQ(fieldOf("sku")->text(), QStringLiteral("SKU-u1"));

    // A new form starts with no unit.
    sale->addNew();
    EXPECT_EQ(sale->selectedStock(), nullptr);
    EXPECT_EQ(fieldOf("brand")->text(), QString());
}

// A paid sale keeps its price and customer and cannot be deleted.
TEST_F(SaleSecond, APaidSaleIsLocked)
{
    auto *sale = ready();
    Json paid = unit("p", "soldOut");
    paid["isPaymentReceived"] = true;
    loadTab(0, {paid, unit("u", "soldOut")});
    // Pairs of row and expected lock. The unpaid row 1 is the contrast: a form that locked these
    // fields for each sale would pass on row 0 alone.
    const std::pair<int, bool> cases[] = {{0, true}, {1, false}};
    for (const auto &[row, locked] : cases) {
        sale->rowPressed(0, row);
        EXPECT_EQ(openedForm().value(QStringLiteral("showDelete")).toBool(), !locked);
        for (const char *key : {"sellingPrice", "memberContactHelp", "memberNameHelp",
                                "memberEmail", "memberAddress", "memberCityHelp", "memberState"})
            EXPECT_EQ(fieldOf(key)->enabled(), !locked) << key;
        // Remarks and sale date stay open on a paid sale, while the warranty date is closed on
        // both rows.
        EXPECT_TRUE(fieldOf("saleRemarks")->enabled());
        EXPECT_TRUE(fieldOf("saleDate")->enabled());
        EXPECT_FALSE(fieldOf("warrantyDate")->enabled());
    }
}

// "Return Hold": the unit back in stock, then the hold list again; a failure keeps the row
// and a second press while it runs sends nothing.
TEST_F(SaleSecond, ReturnHold)
{
    auto *sale = ready();
    loadTab(1, {unit("h1", "onHold")});
    // The 300 ms delay keeps the first update running while the second returnHold is called.
    server.answerOnce("common/updateOne",
                      ScriptedAnswer::fromJson({{"message", "Updated"}}).after(300ms));
    // Scripted after loadTab, so that the reload finds no holds; the count falling to 0 then shows
    // that the new list was applied.
    server.answer("common/getAll", support::listAnswer({}));
    sale->returnHold(QStringLiteral("h1"));
    sale->returnHold(QStringLiteral("h1"));
    const auto sent = waitForRequests("common/updateOne");
    EXPECT_EQ(sent[0].method, "PUT");
    EXPECT_EQ(
        sent[0].body,
        R"({"useModel":"SecondStock","useMessage":"Second Hold Info",)"
        R"("useData":{"currentStatus":"inStock"},"useUpdateWhere":"h1","skipMiddleWare":true})");
    const auto reload = waitForRequests("common/getAll");
    EXPECT_EQ(reload[0].body, listBody(1, ""));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sale->tab2()->data()->count() == 0; }, 5000));
    // Checked after the reload, when the first update is over, so a second press that was merely
    // put off would be more likely to show.
    EXPECT_EQ(server.requestsTo("common/updateOne").size(), 1u);
    EXPECT_TRUE(banners.lines().empty());

    loadTab(1, {unit("h2", "onHold")});
    server.answerOnce("common/updateOne", ScriptedAnswer::error(500, "ServerError: Down"));
    sale->returnHold(QStringLiteral("h2"));
    waitForRequests("common/updateOne");
    EXPECT_TRUE(server.noRequestWithin(300ms, "common/getAll"));
    EXPECT_EQ(sale->tab2()->data()->count(), 1);
}

// The "Used Sale" sheet: a unit without a buyer gives empty texts.
TEST_F(SaleSecond, TheUsedSaleSheet)
{
    auto *sale = ready();
    loadTab(0, {unit("1", "soldOut", "2024-03-04", 6000, 7500),
                preOwnedRecords::unitWithoutBuyer("2", "soldOut")});
    // With today at 05-Mar-2024, a warranty till 04-Mar gives "-" and one till 30-Sep gives 209
    // days. The total is 7500 + 7500, as formatted text, while the rows hold plain numbers. The
    // bar with spaces in "Acme | Acme Zero" belongs to the product cell.
    const std::vector<std::string> expected = {
        "Used Sale",
        "Sticker #|SKU|Product|Sale Price|Sale Date|Sale Customer|Sale Contact|Sale Remarks|"
        "Purchase Date|Warranty Days|Warranty Till|Purchase From|Contact|Purchase Remarks",
        "PO-1|SKU-1|Acme | Acme Zero|7500.0|05-Mar-2024|Asha Rao|9876543210||01-Mar-2024|-|"
        "04-Mar-2024|Asha Rao|9876543210|Minor scratches",
        "PO-2|SKU-2|Acme | Acme Zero|7500.0|05-Mar-2024||||01-Mar-2024|209|30-Sep-2024|Asha Rao|"
        "9876543210|Minor scratches",
        "|||||||||||||",
        "TOTAL|||₹15,000.00||||||||||"};
    EXPECT_EQ(sheetTexts(sale->excelRows()), expected);
    // The list row of the unit without a buyer must give an empty name as well, not just the
    // sheet.
    EXPECT_EQ(sale->tab(0)->data()->textsOf(1).value(QStringLiteral("saleName")).toString(),
              QString());
}

} // namespace

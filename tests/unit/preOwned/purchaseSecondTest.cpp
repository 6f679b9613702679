#include "app/lockedFiles/export/sheetRows.h"
#include "app/lockedFiles/uploads/multiUploadTarget.h"
#include "app/lockedFiles/uploads/uploadTarget.h"
#include "app/modules/purchaseSecond/controllers/purchaseSecondController.h"
#include "preOwnedFixture.h"
#include "support/sheetTexts.h"

#include <functional>

namespace {

using preOwnedRecords::searchOf;
using preOwnedRecords::unit;

const std::string today = R"({"$and":[{"purchaseDate":{"$gte":"2024-03-05"}},)"
                          R"({"purchaseDate":{"$lte":"2024-03-05"}}]},)";

std::string listBody(int tabIndex, const std::string &filters)
{
    const bool bought = tabIndex == 0;
    return std::string(R"({"useModel":"SecondStock","useSort":")") +
           (bought ? "purchaseDate" : "invNumber") + R"(","useMessage":")" +
           (bought ? "Purchase Info" : "Stock Info") + R"(","useWhere":{"$and":[)" + filters +
           R"({"status":1}]},"useLimit":1000,"usePage":1})";
}

// Each row as one line, numbers not shown.
std::vector<std::string> sheetTexts(const SheetRows &rows)
{
    return support::sheetLines(rows, support::SheetNumbers::hidden);
}

class PurchaseSecond : public PreOwnedTest
{
protected:
    PurchaseSecondController *ready()
    {
        auto *made = make<PurchaseSecondController>();
        server.answer("common/getAll", support::listAnswer({}));
        return made;
    }
    PurchaseSecondController *ctl() const
    {
        return static_cast<PurchaseSecondController *>(page.get());
    }
    // A new form filled as a user would, the customer typed without a look-up.
    void fillNewForm()
    {
        ctl()->openForm(QStringLiteral("NEW"));
        ASSERT_NE(openedFields(), nullptr);
        fieldOf("productType")->setValue(QStringLiteral("pt1"));
        fieldOf("brand")->setValue(QStringLiteral("b2"));
        fieldOf("productModelHelp")->typed(QStringLiteral("iPhone 12"));
        fieldOf("sku")->setValue(QStringLiteral("356000111222333"));
        fieldOf("costPrice")->setValue(QStringLiteral("15000"));
        fieldOf("validWarranty")->setValue(true);
        fieldOf("memberContactHelp")->typed(QStringLiteral("98220"));
        fieldOf("memberNameHelp")->typed(QStringLiteral("Ravi Kumar"));
        fieldOf("memberAddress")->setValue(QStringLiteral("4 Lake Road"));
    }
};

// Each tab's query: its date range or its stock filters, the search, and no key for "All".
TEST_F(PurchaseSecond, EachTabSendsItsQuery)
{
    struct Case
    {
        const char *name;
        int tabIndex;
        std::function<void(PurchaseSecondController &)> set;
        std::string filters;
    };
    const std::vector<Case> cases = {
        {"first visit: today's purchases", 0, [](PurchaseSecondController &) {}, today},
        {"a search", 0,
         [](PurchaseSecondController &c) { c.searchEdited(0, QStringLiteral("9876")); },
         today + searchOf("9876")},
        {"a picked range", 0,
         [](PurchaseSecondController &c) {
             FormField *range = c.rangeFilters()->field(QStringLiteral("date_range_1"));
             range->pickRangeStart(QDate(2024, 3, 1));
             range->pickRangeEnd(QDate(2024, 3, 4));
         },
         R"({"$and":[{"purchaseDate":{"$gte":"2024-03-01"}},{"purchaseDate":{"$lte":"2024-03-04"}}]},)"},
        {"stock with all types and brands", 1, [](PurchaseSecondController &) {},
         R"({"currentStatus":"inStock"},)"},
        {"stock by type and brand, searched", 1,
         [](PurchaseSecondController &c) {
             c.searchEdited(1, QStringLiteral("a.b"));
             c.stockFilters()
                 ->field(QStringLiteral("filter2ProductModel"))
                 ->setValue(QStringLiteral("pt1"));
             c.stockFilters()
                 ->field(QStringLiteral("filter2brand"))
                 ->setValue(QStringLiteral("b2"));
         },
         searchOf("a\\\\.b") +
             R"({"productType":"pt1"},{"brand":"b2"},{"currentStatus":"inStock"},)"},
        {"back to All", 1,
         [](PurchaseSecondController &c) {
             c.stockFilters()
                 ->field(QStringLiteral("filter2brand"))
                 ->setValue(QStringLiteral("b2"));
             c.stockFilters()->field(QStringLiteral("filter2brand"))->setValue(QString());
         },
         R"({"currentStatus":"inStock"},)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *purchase = ready();
        purchase->setSelectedTab(c.tabIndex);
        c.set(*purchase);
        // A filter reloads by itself; the check is on a reload of its own.
        server.noRequestWithin(100ms);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return purchase->tab(c.tabIndex)->fetchingGeneration() < 0; }, 5000));
        server.clearRequests();
        purchase->filterHelper();
        const auto sent = waitForRequests("common/getAll");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].method, "POST");
        EXPECT_EQ(sent[0].header("authorization"),
                  "Bearer " + support::testToken("me1").toStdString());
        EXPECT_EQ(sent[0].body, listBody(c.tabIndex, c.filters));
        ASSERT_TRUE(waitUntilLoaded(c.tabIndex));
    }
}

// The warranty around today: rows say "Expired" from the last day on, the sheet counts
// that day as 0 and only a passed one as "-".
TEST_F(PurchaseSecond, WarrantyTextsAroundToday)
{
    struct Case
    {
        const char *day;
        const char *row;
        const char *sheet;
    };
    const Case cases[] = {{"2024-03-04", "Expired", "-"},
                          {"2024-03-05", "Expired", "0"},
                          {"2024-03-06", "1 Days", "1"},
                          {"2024-03-17", "12 Days", "12"}};
    std::vector<Json> units;
    for (const Case &c : cases)
        units.push_back(unit(std::to_string(units.size()), "inStock", c.day));
    auto *purchase = ready();
    loadTab(1, units);
    const auto rows = sheetTexts(purchase->excelRows());
    ASSERT_EQ(rows.size(), units.size() + 4);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(
            purchase->tab(1)->data()->textsOf(int(i)).value(QStringLiteral("warranty")).toString(),
            QString::fromLatin1(cases[i].row))
            << cases[i].day;
        EXPECT_EQ(QString::fromStdString(rows[i + 2]).split('|').at(5),
                  QString::fromLatin1(cases[i].sheet))
            << cases[i].day;
    }
}

// The sheet as it is saved: title, header, units with plain prices, an empty row and the
// money total; rebuilt after a failed load too.
TEST_F(PurchaseSecond, TheCurrentStockSheet)
{
    auto *purchase = ready();
    EXPECT_TRUE(purchase->excelRows().empty()); // before the first load: an empty sheet
    loadTab(
        1, {unit("1", "inStock", "2024-09-30", 15000), unit("2", "inStock", "2024-03-01", 2500.5)});
    const std::vector<std::string> expected = {
        "Current Stock",
        "Sticker #|SKU|Product|Price|Warranty Days|Warranty Till|Purchase Date|Purchase From|"
        "Contact|Remarks",
        "PO-1|SKU-1|Acme | Acme Zero|15000.0|209|30-Sep-2024|01-Mar-2024|Asha Rao|9876543210|"
        "Minor scratches",
        "PO-2|SKU-2|Acme | Acme Zero|2500.5|-|01-Mar-2024|01-Mar-2024|Asha Rao|9876543210|"
        "Minor scratches",
        "|||||||||",
        "TOTAL|||₹17,500.50||||||"};
    EXPECT_EQ(sheetTexts(purchase->excelRows()), expected);

    server.answerOnce("common/getAll", ScriptedAnswer::error(500, "ServerError: Down"));
    purchase->filterHelper();
    ASSERT_TRUE(waitForRequests("common/getAll").size() == 1);
    // The failed load keeps the units listed before, and the sheet still covers them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return purchase->tab(1)->loadFailed(); }, 5000));
    EXPECT_EQ(sheetTexts(purchase->excelRows()), expected);
}

// A new unit: the form's values in field order after the photo and proofs, the typed texts
// of model, contact, name and city last.
TEST_F(PurchaseSecond, ANewUnitIsSavedWithTheTypedTexts)
{
    ready();
    fillNewForm();
    ctl()->proofs()->setProofMedia({QStringLiteral("p1.jpg"), QStringLiteral("p2.jpg")});
    server.answer("custom/saveSecondPurchase",
                  ScriptedAnswer::fromJson({{"message", "Purchase Info Saved Successfully"}}));
    pressSave();
    const auto sent = waitForRequests("custom/saveSecondPurchase");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(
        sent[0].body,
        R"({"skipMiddleWare":true,"profileImage":"","proofMedia":["p1.jpg","p2.jpg"],)"
        R"("purchaseDate":"2024-03-05","productType":"pt1","brand":"b2","productModelHelp":"iPhone 12",)"
        R"("sku":"356000111222333","costPrice":"15000","validWarranty":true,"warrantyDate":"2024-03-05",)"
        R"("purchaseRemarks":"","memberContactHelp":"98220","memberNameHelp":"Ravi Kumar",)"
        R"("memberAddress":"4 Lake Road","memberCityHelp":"Pune","memberState":"Maharashtra",)"
        R"("modelName":"iPhone 12","memberContact":"98220","memberName":"Ravi Kumar","memberCity":"Pune"})");
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(pages->closed, 1);
    EXPECT_EQ(banners.lines().back(), "success: Purchase Info Saved Successfully");
}

// An opened unit adds its id and, when it has one, its whole transaction.
TEST_F(PurchaseSecond, AnOpenedUnitIsUpdatedWithItsTransaction)
{
    for (const bool withTransaction : {true, false}) {
        SCOPED_TRACE(withTransaction);
        auto *purchase = ready();
        Json stored = unit("u1", "inStock");
        if (!withTransaction)
            stored.erase("purchaseTransaction");
        server.clearRequests();
        server.answerOnce("common/getAll", support::listAnswer({stored}));
        purchase->filterHelper();
        ASSERT_TRUE(QTest::qWaitFor([&] { return purchase->tab1()->data()->count() == 1; }, 5000));
        purchase->openForm(QStringLiteral("EDIT"), QStringLiteral("u1"));
        ASSERT_NE(openedFields(), nullptr);
        EXPECT_EQ(fieldOf("costPrice")->text(), QStringLiteral("6000.0"));
        EXPECT_EQ(purchase->photo()->firstImageName(), QStringLiteral("unit.jpg"));
        // The unit's type and brand are not in this shop's catalogue: nothing is picked.
        EXPECT_EQ(fieldOf("brand")->pickedId(), QString());
        fieldOf("productType")->setValue(QStringLiteral("pt1"));
        fieldOf("brand")->setValue(QStringLiteral("b1"));
        server.answer("custom/updateSecondPurchase",
                      ScriptedAnswer::fromJson({{"message", "Purchase Info Updated"}}));
        pressSave();
        const auto sent = waitForRequests("custom/updateSecondPurchase");
        ASSERT_EQ(sent.size(), 1u);
        const Json body = sent[0].json();
        EXPECT_EQ(body["proofMedia"], Json({"id-front.jpg", "id-back.jpg"}));
        EXPECT_EQ(body["profileImage"], "unit.jpg");
        EXPECT_EQ(body["memberContact"], "9876543210");
        EXPECT_EQ(body["stockId"], "u1");
        if (withTransaction) {
            EXPECT_EQ(body["transId"].dump(), unit("u1", "inStock")["purchaseTransaction"].dump());
            EXPECT_EQ(std::prev(body.end()).key(), "transId");
        } else {
            EXPECT_FALSE(body.contains("transId"));
            EXPECT_EQ(std::prev(body.end()).key(), "stockId");
        }
        ASSERT_TRUE(waitUntilIdle());
        // The saved tab reloads; its answer is not left to the next case.
        waitForRequests("common/getAll", 2);
        ASSERT_TRUE(waitUntilLoaded(0));
        page.reset();
    }
}

// The save's own checks, in their order, each on the typed text; nothing is sent.
TEST_F(PurchaseSecond, TheSaveChecksTheTypedTextsInOrder)
{
    struct Case
    {
        const char *blank;
        const char *message;
    };
    const Case cases[] = {{"productModelHelp", "Model Details Missing"},
                          {"memberContactHelp", "Contact Number is Missing"},
                          {"memberNameHelp", "Name is Missing"},
                          {"memberCityHelp", "City is Missing"}};
    ready();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.blank);
        fillNewForm();
        // Every later check would fail too: only the first is shown.
        bool later = false;
        for (const Case &other : cases) {
            if (later)
                fieldOf(other.blank)->typed(QStringLiteral("null"));
            later = later || &other == &c;
        }
        fieldOf(c.blank)->typed(QString());
        banners.clear();
        pressSave();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !banners.shown().empty(); }, 2000));
        EXPECT_EQ(banners.lines(), std::vector<std::string>{std::string("error: ") + c.message});
    }
    EXPECT_TRUE(server.noRequestWithin(100ms, "custom/saveSecondPurchase"));
    EXPECT_FALSE(global->isProcessing());
}

// Delete shows only for an opened unit still in stock.
TEST_F(PurchaseSecond, DeleteOnlyForAnOpenedUnitInStock)
{
    auto *purchase = ready();
    loadTab(0, {unit("s", "inStock"), unit("o", "soldOut"), unit("h", "onHold")});
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("s"), true}, {QStringLiteral("o"), false}, {QStringLiteral("h"), false}};
    for (const auto &[id, shown] : cases) {
        purchase->openForm(QStringLiteral("EDIT"), id);
        EXPECT_EQ(openedForm().value(QStringLiteral("showDelete")).toBool(), shown)
            << id.toStdString();
    }
    purchase->openForm(QStringLiteral("NEW"));
    EXPECT_FALSE(openedForm().value(QStringLiteral("showDelete")).toBool());
    const std::size_t opened = pages->opened.size();
    purchase->openForm(QStringLiteral("EDIT"), QStringLiteral("gone"));
    EXPECT_EQ(pages->opened.size(), opened); // a unit no longer loaded opens nothing
}

// The customer look-up: a picked contact of 10 characters looks up once; the fill locks
// the block until the contact is cut below 4 characters; an opened unit starts locked; a
// member whose contact and name differ from the text fills nothing.
TEST_F(PurchaseSecond, TheCustomerLookUp)
{
    const std::string where =
        R"({"useModel":"MemberInfo","useMessage":"Member Profile","useWhere":{"$and":[{"$or":[)"
        R"({"memberName":{"$regex":"9822012345","$options":"i"}},)"
        R"({"memberContact":{"$regex":"9822012345","$options":"i"}}]},)"
        R"({"memberType":"Customer"},{"status":1}]}})";
    auto *purchase = ready();
    loadTab(0, {unit("u1", "inStock")});
    purchase->openForm(QStringLiteral("NEW"));
    server.answer("common/getOne",
                  ScriptedAnswer::fromJson(
                      {{"data", preOwnedRecords::customer("9822012345", "Ravi Kumar")}}));
    fieldOf("memberContactHelp")->typed(QStringLiteral("9822012345"));
    EXPECT_TRUE(server.noRequestWithin(400ms, "common/getOne")); // typing looks nothing up
    fieldOf("memberContactHelp")->pickSuggestion(QStringLiteral("9822012345"));
    auto sent = waitForRequests("common/getOne");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, where);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return fieldOf("memberNameHelp")->text() == QStringLiteral("Ravi Kumar"); }, 5000));
    EXPECT_EQ(fieldOf("memberCityHelp")->text(), QStringLiteral("Nashik"));
    EXPECT_EQ(fieldOf("memberAddress")->text(), QStringLiteral("7 Hill Road"));
    EXPECT_EQ(fieldOf("memberEmail")->text(), QStringLiteral("found@example.com"));

    // Locked: picking again asks nothing; cut below 4 characters unlocks.
    fieldOf("memberContactHelp")->pickSuggestion(QStringLiteral("9822012345"));
    EXPECT_TRUE(server.noRequestWithin(400ms, "common/getOne"));
    fieldOf("memberContactHelp")->typed(QStringLiteral("982"));
    fieldOf("memberContactHelp")->pickSuggestion(QStringLiteral("9822012345"));
    EXPECT_EQ(waitForRequests("common/getOne", 2).size(), 2u);

    // An opened unit's block starts locked.
    server.clearRequests();
    purchase->openForm(QStringLiteral("EDIT"), QStringLiteral("u1"));
    fieldOf("memberContactHelp")->pickSuggestion(QStringLiteral("9822012345"));
    EXPECT_TRUE(server.noRequestWithin(400ms, "common/getOne"));

    // A member that only contains the text is not the one asked for.
    purchase->openForm(QStringLiteral("NEW"));
    server.answer("common/getOne", ScriptedAnswer::fromJson(
                                       {{"data", preOwnedRecords::customer("99822012345", "X")}}));
    fieldOf("memberContactHelp")->pickSuggestion(QStringLiteral("9822012345"));
    waitForRequests("common/getOne");
    EXPECT_TRUE(server.noRequestWithin(300ms));
    EXPECT_EQ(fieldOf("memberNameHelp")->text(), QString());
}

// A confirmed "Delete" of a proof removes that entry only; a refused one keeps it.
TEST_F(PurchaseSecond, ARemovedProofLeavesTheList)
{
    auto *purchase = ready();
    purchase->openForm(QStringLiteral("NEW"));
    purchase->proofs()->setProofMedia(
        {QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")});
    purchase->proofs()->removeAt(1);
    EXPECT_EQ(purchase->proofs()->proofMedia(),
              QStringList({QStringLiteral("a.jpg"), QStringLiteral("c.jpg")}));
    // With nobody to answer the question, nothing goes.
    purchase->removeProof(0);
    QTest::qWait(50);
    EXPECT_EQ(purchase->proofs()->proofMedia().size(), 2);
    // A new form starts with no proofs.
    purchase->openForm(QStringLiteral("NEW"));
    EXPECT_TRUE(purchase->proofs()->proofMedia().isEmpty());
}

} // namespace

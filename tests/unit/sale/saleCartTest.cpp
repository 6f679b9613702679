/*
 * Runs the sale cart from the picking of a unit to the saving of its bill, against a scripted
 * server, and checks the form fields, the cart lines, the banners and the exact requests sent. The
 * usual path is openCart, then addUnit or pickUnit, chooseAction for the billing action, typeParty
 * for the buyer, and save. A server answer is scripted before the step that needs it, and its
 * effects are awaited afterwards because they arrive through the event loop. The fixture's server,
 * banners and routes gather records as a test runs, so tests clear the banners before a step whose
 * messages they compare.
 */
#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/utils/appClock.h"
#include "app/modules/shopping/controllers/partyLookup.h"
#include "app/modules/shopping/controllers/shoppingController.h"
#include "saleFixture.h"
#include "support/billingRecords.h"

namespace {

using saleRecords::unit;

// The two SKUs differ in their last digit alone, so a shared part such as 356789 matches both. The
// tests for partial matches and for marked lines depend on this closeness.
const Json u1 = unit("u1", "356789012345601");
const Json u2 = unit("u2", "356789012345602");

// The answer of a successful save. The id returned here is the one the print request must later
// carry as its selectedId, so a test can tell which bill was printed.
ScriptedAnswer saved(const std::string &id = "b1")
{
    return ScriptedAnswer::fromJson(
        {{"message", "Sale Info Saved Successfully"}, {"data", {{"_id", id}}}});
}

class SaleCartTest : public SaleCartFixture
{
protected:
    // Presses the side form's save and returns the body sent.
    std::string save()
    {
        // This covers the sending alone. What the answer changes (cart, button state, list) may
        // come later, so callers wait for it with qWaitFor. When no request goes out the result is
        // the text "<nothing sent>", which the failure tests compare against.
        return steps.bodySentBy("custom/saveSale", [this] { shop()->saveBill(); });
    }
};

// The unit look-up of a picked SKU and what it fills; typing alone looks nothing up.
TEST_F(SaleCartTest, APickedSkuFillsTheItemForm)
{
    // A fatal failure inside a helper ends just that helper. Without this wrapper the test would
    // run on with a page or fields that never came up.
    ASSERT_NO_FATAL_FAILURE(openCart());
    itemField("skuHelp")->typed(QStringLiteral("356789012345601"));
    EXPECT_TRUE(server.noRequestWithin(500ms, "common/getOne"));
    ASSERT_NO_FATAL_FAILURE(pickUnit(u1));
    // The look-up asks by a case-insensitive pattern, not by equality, so the server may answer
    // with a unit whose SKU merely contains the text. The next test covers the exact comparison
    // this makes necessary.
    EXPECT_EQ(server.requestsTo("common/getOne").back().body,
              R"({"useModel":"PurchaseStock","useMessage":"Stock Data","useWhere":{"$and":[)"
              R"({"sku":{"$regex":"356789012345601","$options":"i"}},{"currentStatus":"inStock"},)"
              R"({"status":1}]}})");
    EXPECT_EQ(itemField("brand")->text(), "Samsung");
    EXPECT_EQ(itemField("model")->text(), "Galaxy A15 - SM-A155F");
    EXPECT_EQ(itemField("pcolor")->text(), "Midnight Black");
    EXPECT_EQ(itemField("sku")->text(), "356789012345601");
    EXPECT_EQ(itemField("sellingPrice")->text(), "14999.5");
    EXPECT_EQ(itemField("discount")->text(), "0");
}

// A SKU of another unit (the pattern only matched a part of it) or none: "not found", and the
// unit found before stays; only the newest look-up's answer is used.
TEST_F(SaleCartTest, OnlyTheNewestExactSkuIsTaken)
{
    ASSERT_NO_FATAL_FAILURE(openCart());
    ASSERT_NO_FATAL_FAILURE(pickUnit(u1));
    banners.clear();
    // The answer is u2, whose SKU 356789012345602 contains the picked 356789 but does not equal
    // it, so it must be refused as if nothing had been found.
    server.answerOnce("common/getOne", ScriptedAnswer::fromJson({{"data", u2}}));
    itemField("skuHelp")->pickSuggestion(QStringLiteral("356789"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !banners.lines().empty(); }, 3000));
    EXPECT_EQ(banners.lines(), std::vector<std::string>{"warning: 356789 SKU Not Found"});
    EXPECT_EQ(sale->selectedStock()->id, "u1");

    // Cleared so that the wait below ends on the new warning and not on the one already recorded.
    banners.clear();
    server.answerOnce("common/getOne", ScriptedAnswer::json(R"({"data":null})"));
    itemField("skuHelp")->pickSuggestion(QStringLiteral("999999"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !banners.lines().empty(); }, 3000));
    EXPECT_EQ(banners.lines(), std::vector<std::string>{"warning: 999999 SKU Not Found"});
    EXPECT_EQ(itemField("brand")->text(), "Samsung");

    // One-time answers are used up in the order they are queued: the first look-up gets u1 after
    // 700 ms, the second gets u2 at once. The answers thus arrive in the reverse order of the
    // questions.
    server.answerOnce("common/getOne", ScriptedAnswer::fromJson({{"data", u1}}).after(700ms));
    server.answerOnce("common/getOne", ScriptedAnswer::fromJson({{"data", u2}}));
    itemField("skuHelp")->pickSuggestion(QStringLiteral("356789012345601"));
    // Gives the first look-up time to go out and take the delayed answer. If the second pick came
    // at once, the two answers might not fall to the look-ups they are meant for.
    QTest::qWait(250);
    itemField("skuHelp")->pickSuggestion(QStringLiteral("356789012345602"));
    // The unit held until now is still u1, since neither failed look-up dropped it, so reading the
    // id is valid and u2 proves that the second answer was taken.
    ASSERT_TRUE(QTest::qWaitFor([this] { return sale->selectedStock()->id == "u2"; }, 3000));
    QTest::qWait(800); // the older answer comes in meanwhile
    EXPECT_EQ(sale->selectedStock()->id, "u2") << "the older answer came later";
}

// The lines "Add To Cart" makes: the GST split of the typed price, the discount rounded to
// 3 decimals (a stored value just below a tie, an exact tie), refusals and the reset.
TEST_F(SaleCartTest, AddToCartMakesTheLineAndStartsOver)
{
    // One typed price and discount with the line they must give. basic and gst split the typed
    // price before the discount comes off; selling is the price less the discount as rounded, not
    // as typed.
    struct Case
    {
        const char *price;
        const char *discount;
        double basic, gst, discountKept, selling;
    };
    // At 18 % the first row is 1180 / 1.18 = 1000 with 180 GST. In the second, 9.9999 rounds to
    // 10, so 999 sells at 989. 1.0005 has no exact double and is stored slightly below the tie, so
    // it goes down to 1.0, while 0.0625 is stored exactly and goes up to 0.063, leaving 999.937.
    const Case cases[] = {
        {"1180", "0", 1000.0, 180.0, 0.0, 1180.0},
        {"999", "9.9999", 846.61, 152.39, 10.0, 989.0},
        {"1000", "1.0005", 847.458, 152.542, 1.0, 999.0},
        {"1000", "0.0625", 847.458, 152.542, 0.063, 999.937},
    };
    ASSERT_NO_FATAL_FAILURE(openCart());
    // Gives each case a unit of its own, from c0 with a SKU ending in 600 to c3 with one ending in
    // 603, so no unit is added to the cart twice.
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.discount);
        ASSERT_NO_FATAL_FAILURE(
            addUnit(unit("c" + std::to_string(n), "35678901234560" + std::to_string(n)), c.price,
                    c.discount));
        const SaleCart &line = sale->cart().lines().back();
        // These compare doubles exactly, with no tolerance. They hold because the line keeps
        // rounded values; a leftover fraction from the division or the subtraction would fail
        // here.
        EXPECT_EQ(line.saleBasicPrice, c.basic);
        EXPECT_EQ(line.saleGstAmount, c.gst);
        EXPECT_EQ(line.saleDiscount, c.discountKept);
        EXPECT_EQ(line.sellingPrice, c.selling);
        // From here on the reset is checked: a unit left selected could be added a second time by
        // the next press.
        EXPECT_FALSE(sale->selectedStock().has_value());
        EXPECT_EQ(itemField("skuHelp")->text(), "");
        EXPECT_EQ(itemField("brand")->text(), "");
        EXPECT_EQ(itemField("discount")->text(), "0");
        ++n;
    }
    banners.clear();
    // The price is valid and a SKU was picked, but no unit has been found for it, so the missing
    // unit is the sole reason for the refusal. The exact banner list also shows that the look-up's
    // own warning has not come in by then.
    itemField("skuHelp")->pickSuggestion(QStringLiteral("356789012345609"));
    itemField("sellingPrice")->setValue(QStringLiteral("100"));
    server.answerOnce("common/getOne", ScriptedAnswer::json(R"({"data":null})"));
    QTest::qWait(50);
    sale->addToCart();
    EXPECT_EQ(banners.lines(), std::vector<std::string>{"error: No Product Selected"});

    itemForm()->reset();
    // Typing leaves the SKU field without a picked value, so it counts as empty although text
    // stands in it. Both fields are reported in one press, and the count stays at the four lines
    // of the cases above.
    itemField("skuHelp")->typed(QStringLiteral("356789012345601"));
    itemField("sellingPrice")->setValue(QStringLiteral("-5"));
    sale->addToCart();
    EXPECT_EQ(itemField("skuHelp")->error(), "This is Required") << "typed, never picked";
    EXPECT_EQ(itemField("sellingPrice")->error(), "Invalid Number");
    EXPECT_EQ(sale->cart().count(), 4);
}

struct BodyCase
{
    const char *name;
    int action;
    std::string body;
    bool printed;
};

// A sale bill to a customer typed in (no look-up): the whole body, then the cart, drawer
// and page close, the print page opens and the list reloads.
TEST_F(SaleCartTest, SavesASaleBillToATypedCustomer)
{
    ASSERT_NO_FATAL_FAILURE(openCart());
    ASSERT_NO_FATAL_FAILURE(addUnit(u1, "1180"));
    ASSERT_NO_FATAL_FAILURE(chooseAction(0));
    EXPECT_EQ(sale->sideBarTitle(), "Total : ₹1,180.00");
    EXPECT_EQ(sale->sideBarSaveBtn(), "Save 1 Item");
    EXPECT_EQ(sideField("memberContactHelp")->label(), "Customer Contact");
    EXPECT_EQ(sideField("memberCityHelp")->text(), "Pune");
    typeParty("9876543210", "Asha Nair", "Pune");
    server.answer("custom/saveSale", saved());
    // The body is compared as text, so the order of the keys and the form of the numbers count
    // too: amounts are numbers such as 1000.0, but finalRoundOff is a string. Since the party was
    // typed and not picked, memberContactHelp and memberNameHelp go empty and the typed text goes
    // in memberContact and memberName.
    EXPECT_EQ(
        save(),
        R"({"skipMiddleWare":true,"finalCart":[{"productId":"u1","saleBasicPrice":1000.0,)"
        R"("saleGstAmount":180.0,"saleDiscount":0.0,"sellingPrice":1180.0,)"
        R"("currentStatus":"soldOut","hideSku":false}],"finalQty":1,"finalBasicPrice":1000.0,)"
        R"("finalGstAmount":180.0,"finalSubTotal":1180.0,"invDiscount":0.0,)"
        R"("finalNetAmount":1180.0,"finalRoundOff":"0.0","gstType":"SGST",)"
        R"("memberType":"Customer","billType":"soldOut","regPrefix":"RM",)"
        R"("invDate":"2024-03-05","isGstBilling":false,"memberContactHelp":"",)"
        R"("memberNameHelp":"","memberAddress":"MG Road","memberCityHelp":"Pune",)"
        R"("memberState":"Maharashtra","memberContact":"9876543210","memberName":"Asha Nair",)"
        R"("memberCity":"Pune","transDate":"2024-03-05","barterDate":"2024-03-05",)"
        R"("holdDate":"2024-03-05"})");
    const RecordedRequest sent = server.requestsTo("custom/saveSale").front();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.header("authorization"), "Bearer " + support::testToken().toStdString());
    ASSERT_TRUE(QTest::qWaitFor([this] { return sale->cart().count() == 0; }, 3000));
    EXPECT_EQ(global->buttonState(), "success");
    EXPECT_EQ(banners.lines(), std::vector<std::string>{"success: Sale Info Saved Successfully"});
    EXPECT_FALSE(shop()->scaffoldKey()->endDrawerOpen());
    // The save is the first recorded request, so the reload must be the one at index 1.
    ASSERT_TRUE(server.waitForRequests(2)) << "the list reloads";
    EXPECT_EQ(server.requests()[1].command, "common/getAll");
    // This must run soon after the save, before the print page's delay is over; a long wait placed
    // above it would make it fail.
    EXPECT_TRUE(routes.empty() || routes.back() != "/print") << "not before 800 ms";
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !server.requestsTo("share/getPdf").empty(); }, 4000));
    EXPECT_EQ(routes.back(), "/print");
    EXPECT_NE(server.requestsTo("share/getPdf").front().body.find(R"("selectedId":"b1")"),
              std::string::npos);
}

// Two lines to a party found by its contact, in another state, with finance and GST
// billing: the look-up's values go as the boxes' values.
TEST_F(SaleCartTest, SavesTwoLinesToALookedUpPartyWithFinance)
{
    ASSERT_NO_FATAL_FAILURE(openCart());
    // The two prices add up to 1499.7, which is rounded to a net amount of 1500 with a round-off
    // of "+0.3", sign included. The split goes out with two decimals: 999.4 / 1.18 = 846.949 is
    // sent as 846.95, and 500.3 / 1.18 = 423.983 as 423.98.
    ASSERT_NO_FATAL_FAILURE(addUnit(u1, "999.4"));
    ASSERT_NO_FATAL_FAILURE(addUnit(u2, "500.3"));
    ASSERT_NO_FATAL_FAILURE(chooseAction(0));
    EXPECT_EQ(sale->sideBarTitle(), "Total : ₹1,500.00");
    EXPECT_EQ(sale->sideBarSaveBtn(), "Save 2 Items");
    Json ravi = support::memberRecord("m9", "9123456780", "Ravi Kumar", "Customer");
    // Another state than the Maharashtra of the test above, which gave SGST; this one must turn
    // the bill's gstType into IGST.
    ravi["memberState"] = "Karnataka";
    ravi["memberCity"] = "Mysuru";
    ravi["memberGst"] = "29ABCDE1234F1Z5";
    ravi["memberEmail"] = "ravi@example.com";
    ravi["memberAddress"] = "4 Temple Road";
    server.answerOnce("common/getOne", ScriptedAnswer::fromJson({{"data", ravi}}));
    sideField("memberContactHelp")->pickSuggestion(QStringLiteral("9123456780"));
    // The save must wait for the look-up, because the party's address, state and GST number in the
    // expected body come from its answer.
    ASSERT_TRUE(QTest::qWaitFor([this] { return sale->partyLookup()->isMemberFound(); }, 3000));
    // GST billing is accepted here because the look-up has filled memberGst; with that field empty
    // the save would be stopped.
    sideField("isGstBilling")->setValue(true);
    // Adds financeCompany to the body, a key that is absent altogether when no company is chosen,
    // as in the test above.
    sideField("financeCompany")->chooseIndex(0);
    server.answer("custom/saveSale", saved("b2"));
    EXPECT_EQ(
        save(),
        R"({"skipMiddleWare":true,"finalCart":[{"productId":"u1","saleBasicPrice":846.95,)"
        R"("saleGstAmount":152.45,"saleDiscount":0.0,"sellingPrice":999.4,)"
        R"("currentStatus":"soldOut","hideSku":false},{"productId":"u2",)"
        R"("saleBasicPrice":423.98,"saleGstAmount":76.32,"saleDiscount":0.0,)"
        R"("sellingPrice":500.3,"currentStatus":"soldOut","hideSku":false}],"finalQty":2,)"
        R"("finalBasicPrice":1270.93,"finalGstAmount":228.77,"finalSubTotal":1499.7,)"
        R"("invDiscount":0.0,"finalNetAmount":1500.0,"finalRoundOff":"+0.3","gstType":"IGST",)"
        R"("memberType":"Customer","billType":"soldOut","regPrefix":"RM",)"
        R"("invDate":"2024-03-05","financeCompany":"fc1","isGstBilling":true,)"
        R"("memberContactHelp":"9123456780","memberNameHelp":"Ravi Kumar",)"
        R"("memberEmail":"ravi@example.com","memberGst":"29ABCDE1234F1Z5",)"
        R"("memberAddress":"4 Temple Road","memberCityHelp":"Mysuru","memberState":"Karnataka",)"
        R"("memberContact":"9123456780","memberName":"Ravi Kumar","memberCity":"Mysuru",)"
        R"("transDate":"2024-03-05","barterDate":"2024-03-05","holdDate":"2024-03-05"})");
}

// An exchange out to a barter firm in a union territory, and a hold: their types, and no
// print page.
TEST_F(SaleCartTest, ExchangeOutAndHoldOpenNoPrintPage)
{
    // Action 2 gives an exchange and 1 a hold, where 0 gave the sale bill. The bill type is also
    // expected as the currentStatus of the cart line, and the member type as the start of the name
    // field's label.
    const struct
    {
        int action;
        const char *memberType, *billType, *state, *gstType;
    } cases[] = {{2, "Barter", "exchangedOut", "Delhi", "UGST"},
                 {1, "Customer", "onHold", "Maharashtra", "SGST"}};
    // Set once for both rounds, since this answer stays in force, unlike those given with
    // answerOnce.
    server.answer("custom/saveSale", saved("b3"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.billType);
        ASSERT_NO_FATAL_FAILURE(openCart());
        ASSERT_NO_FATAL_FAILURE(addUnit(u1, "1000"));
        ASSERT_NO_FATAL_FAILURE(chooseAction(c.action));
        EXPECT_EQ(sideField("memberNameHelp")->label(),
                  QString::fromLatin1(c.memberType) + QStringLiteral(" Name"));
        typeParty("9876543210", "Metro Traders", "Pune");
        sideField("memberState")->setValue(QString::fromLatin1(c.state));
        const Json body = Json::parse(save());
        EXPECT_EQ(body["memberType"], c.memberType);
        EXPECT_EQ(body["billType"], c.billType);
        EXPECT_EQ(body["gstType"], c.gstType);
        EXPECT_EQ(body["finalCart"][0]["currentStatus"], c.billType);
        ASSERT_TRUE(QTest::qWaitFor([this] { return sale->cart().count() == 0; }, 3000));
        // Longer than the 800 ms after which a sale bill opens its print page, so a wrongly
        // started print would show up by now.
        QTest::qWait(1000); // room for a print that must not come
        EXPECT_TRUE(server.requestsTo("share/getPdf").empty());
        EXPECT_TRUE(std::find(routes.begin(), routes.end(), "/print") == routes.end());
        // The next round opens the cart again, so the old page has to be gone first.
        ASSERT_TRUE(QTest::qWaitFor([this] { return sale->cartPage() == nullptr; }, 3000));
    }
}

// Each check stops the save with its banner; nothing is sent and the button fails.
TEST_F(SaleCartTest, TheSaveChecksStopItBeforeSending)
{
    // Each row breaks one rule and keeps the others, so its banner can come from that check alone:
    // a contact of nine digits, the word "null" as a name, an empty city, and GST billing without
    // a GST number.
    const struct
    {
        const char *contact, *name, *city, *gst;
        bool gstBilling;
        const char *banner;
    } cases[] = {
        {"987654321", "Asha", "Pune", "", false, "error: Invalid Contact Number : 987654321"},
        {"9876543210", "null", "Pune", "", false, "error: Name is Missing"},
        {"9876543210", "Asha", "", "", false, "error: City is Missing"},
        {"9876543210", "Asha", "Pune", "", true, "error: GST is Made Compulsory"},
    };
    ASSERT_NO_FATAL_FAILURE(openCart());
    ASSERT_NO_FATAL_FAILURE(addUnit(u1, "1000"));
    ASSERT_NO_FATAL_FAILURE(chooseAction(0));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.banner);
        // The button shows "fail" for a while after the previous row. Waiting for "idle" makes
        // sure that the "fail" read below comes from this row's press.
        ASSERT_TRUE(QTest::qWaitFor([this] { return global->buttonState() == "idle"; }, 3000));
        banners.clear();
        // The same side form serves every row, so all five values are set anew each time; one left
        // over from the row before could trigger the wrong check.
        typeParty(c.contact, c.name, c.city);
        sideField("memberGst")->setValue(QString::fromLatin1(c.gst));
        sideField("isGstBilling")->setValue(c.gstBilling);
        shop()->saveBill();
        EXPECT_EQ(banners.lines(), std::vector<std::string>{c.banner});
        EXPECT_EQ(global->buttonState(), "fail");
        EXPECT_TRUE(server.noRequestWithin(100ms, "custom/saveSale"));
    }
    EXPECT_EQ(sale->cart().count(), 1);
}

// A failed save keeps cart and drawer; the button fails, then is idle again.
TEST_F(SaleCartTest, AFailedSaveKeepsEverything)
{
    ASSERT_NO_FATAL_FAILURE(openCart());
    ASSERT_NO_FATAL_FAILURE(addUnit(u1, "1000"));
    ASSERT_NO_FATAL_FAILURE(chooseAction(0));
    typeParty("9876543210", "Asha", "Pune");
    server.answer("custom/saveSale", ScriptedAnswer::error(400, "ValidationError: Stock Sold"));
    // Shows that the request did go out, so the failure below is the server's refusal and not one
    // of the checks made before sending.
    EXPECT_NE(save(), "<nothing sent>");
    ASSERT_TRUE(QTest::qWaitFor([this] { return global->buttonState() == "fail"; }, 3000));
    EXPECT_EQ(sale->cart().count(), 1);
    EXPECT_TRUE(shop()->scaffoldKey()->endDrawerOpen());
    ASSERT_TRUE(QTest::qWaitFor([this] { return global->buttonState() == "idle"; }, 3000));
    // A successful save reloads the bill list; a failed one has changed nothing there and must
    // not.
    EXPECT_TRUE(server.noRequestWithin(100ms, "common/getAll"));
}

// A refusal that names SKUs (units sold or held meanwhile) marks those lines and keeps every
// line; one that names none marks none. A sale bill and a hold alike.
TEST_F(SaleCartTest, ARefusalMarksTheLinesItNames)
{
    // Lines are matched by whole SKU, whatever the case of the words around it. 3567890123456021
    // begins with the SKU of the second unit, 356789012345602, yet marks nothing because another
    // digit follows.
    const struct
    {
        const char *name;
        int action;
        std::string refusal;      // as shown, after the server's "ValidationError: "
        std::vector<bool> marked; // line 0, line 1
    } cases[] = {
        {"sold meanwhile", 0, "356789012345602 Is No Longer In Stock", {false, true}},
        {"held meanwhile, lower case", 1, "356789012345601 is no longer in stock", {true, false}},
        {"both", 0, "356789012345601, 356789012345602 Are No Longer In Stock", {true, true}},
        {"a longer SKU only", 0, "3567890123456021 Is No Longer In Stock", {false, false}},
        {"none named", 1, "Stock Not Available", {false, false}},
    };
    ASSERT_NO_FATAL_FAILURE(openCart());
    ASSERT_NO_FATAL_FAILURE(addUnit(u1, "1000"));
    ASSERT_NO_FATAL_FAILURE(addUnit(u2, "1000"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QTest::qWaitFor([this] { return global->buttonState() == "idle"; }, 3000));
        ASSERT_NO_FATAL_FAILURE(chooseAction(c.action));
        typeParty("9876543210", "Asha", "Pune");
        server.answer("custom/saveSale",
                      ScriptedAnswer::error(400, "ValidationError: " + c.refusal));
        banners.clear();
        EXPECT_NE(save(), "<nothing sent>");
        ASSERT_TRUE(QTest::qWaitFor([this] { return global->buttonState() == "fail"; }, 3000));
        ASSERT_EQ(sale->cart().count(), 2);
        EXPECT_EQ(banners.lines(), std::vector<std::string>{"error: " + c.refusal});
        for (int row = 0; row < 2; ++row) {
            // A marked line carries the whole message, not just its own SKU, so with "both" the
            // two lines show the same text.
            const std::string expected = c.marked[std::size_t(row)] ? c.refusal : std::string();
            EXPECT_EQ(sale->cart().refusalOf(row).toStdString(), expected) << row;
            QQuickItem *shown = view.itemIn("cartLine" + QString::number(row), "lineRefusal");
            // An unmarked line may have no message item at all; that counts as empty text, so the
            // cart's data and the drawn page are held to the same expectation.
            EXPECT_EQ(shown ? support::textOf(shown) : std::string(), expected) << row;
        }
    }
    // The marked line taken out, the bill goes with the other one.
    ASSERT_TRUE(QTest::qWaitFor([this] { return global->buttonState() == "idle"; }, 3000));
    ASSERT_NO_FATAL_FAILURE(chooseAction(0));
    server.answer("custom/saveSale",
                  ScriptedAnswer::error(400, "ValidationError: " + cases[0].refusal));
    typeParty("9876543210", "Asha", "Pune");
    EXPECT_NE(save(), "<nothing sent>");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !sale->cart().refusalOf(1).isEmpty(); }, 3000));
    sale->baseCart()->removeLine(1);
    // The mark must go with its line and not pass to the one that remains.
    EXPECT_EQ(sale->cart().refusalOf(0), "");
    ASSERT_TRUE(QTest::qWaitFor([this] { return global->buttonState() == "idle"; }, 3000));
    ASSERT_NO_FATAL_FAILURE(chooseAction(0));
    typeParty("9876543210", "Asha", "Pune");
    // Takes the place of the refusal set above, which would otherwise answer this save too.
    server.answer("custom/saveSale", saved());
    const Json body = Json::parse(save());
    ASSERT_EQ(body["finalCart"].size(), 1u);
    EXPECT_EQ(body["finalCart"][0]["productId"], "u1");
    ASSERT_TRUE(QTest::qWaitFor([this] { return sale->cart().count() == 0; }, 3000));
}

} // namespace

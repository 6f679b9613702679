/*
 * Drives the sale of free-form items from the item card to the saved bill, through real form
 * fields and a scripted server. A test opens the cart, adds lines, opens the side form, types or
 * picks a customer and saves; the bodies sent are compared as text, so key order and number format
 * count. The cart, the side drawer and the save button's state are shared by these steps, and the
 * tests check how each is left after success, refusal and failure. Amounts are rounded at several
 * stages, so the expected numbers differ between line, row and bill.
 */
#include "app/dataModels/otherSale.h"
#include "app/dynamicFiles/print/controllers/printController.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/models/searchableDropDown.h"
#include "app/modules/otherAllSale/controllers/otherSaleRows.h"
#include "app/modules/shopping/controllers/partyLookup.h"
#include "app/modules/shopping/controllers/shoppingController.h"
#include "otherSaleFixture.h"
#include "support/billingRecords.h"

#include <cmath>

namespace {

// The id in "data" is what the print page later asks for, so a test that follows a bill there
// passes one of its own.
ScriptedAnswer saved(const std::string &id = "os1")
{
    return ScriptedAnswer::fromJson(
        {{"message", "Other Sale Info Saved Successfully"}, {"data", {{"_id", id}}}});
}

class OtherSaleCartTest : public OtherSaleTest
{
protected:
    // Presses the side form's save and returns the body sent.
    std::string save()
    {
        // The action is handed over as a callback, so that the request it causes can be caught and
        // its body returned. A scripted answer should be set before this is called.
        return steps.bodySentBy("custom/saveOtherSale", [this] { shop()->saveBill(); });
    }
    // The cart of the body test: 1180 at 18 % less 10, and 500.4 at 5 %.
    void fillTwoLines()
    {
        // A fatal failure inside a helper leaves only that helper. The macro stops this one too,
        // and callers wrap fillTwoLines in it again to stop the test itself.
        ASSERT_NO_FATAL_FAILURE(openCart());
        // The arguments are SKU, price, discount and GST percent. This line leaves the percent out
        // and gets 18: 1180 / 1.18 = 1000 basic and 180 GST, sold at 1180 - 10 = 1170.
        ASSERT_NO_FATAL_FAILURE(addLine("CHG-0001", "1180", "10"));
        ASSERT_NO_FATAL_FAILURE(addLine("CHG-0002", "500.4", "0", "5"));
    }
};

// The item card: its fields in order, the GST list, the page's title and its one action.
TEST_F(OtherSaleCartTest, TheItemCardAndTheSaleBillAction)
{
    ASSERT_NO_FATAL_FAILURE(openCart());
    std::vector<std::string> keys;
    for (const FormField *f : shop()->formFields()->fields())
        keys.push_back(f->key().toStdString());
    EXPECT_EQ(keys, (std::vector<std::string>{"otherProduct", "otherDescription", "otherGst",
                                              "otherHsnCode", "otherSku", "otherSellingPrice",
                                              "otherDiscount"}));
    QStringList shown;
    for (const QVariant &option : itemField("otherGst")->options()) {
        const auto entry = option.value<SearchableDropDown>();
        // An option's label and its id differ: "18.0%" is shown while "18" is the value the field
        // holds, as the next check on the preset confirms.
        shown << entry.mainValue + "=" + entry.id;
    }
    EXPECT_EQ(shown.join(' ').toStdString(), "0.0%=0 5.0%=5 12.0%=12 18.0%=18 28.0%=28");
    EXPECT_EQ(itemField("otherGst")->value().toString(), "18");
    EXPECT_EQ(itemField("otherDiscount")->text(), "0");
    EXPECT_EQ(item(QStringLiteral("pageTitle"))->property("text").toString(),
              "New Other Sale Info");
    // The action may appear a little after the page has opened, hence the wait rather than a plain
    // check.
    ASSERT_TRUE(QTest::qWaitFor([this] { return shop()->speedDialActions()->count() == 1; }, 2000));
    EXPECT_EQ(shop()
                  ->speedDialActions()
                  ->data(shop()->speedDialActions()->index(0), SpeedDialActions::LabelRole)
                  .toString(),
              "Sale Bill");
}

// "Add To Cart": the GST split of the typed price, the discount kept to 3 decimals, then
// only the SKU emptied; a SKU already in the cart (same case) and bad numbers refused.
TEST_F(OtherSaleCartTest, AddToCartSplitsThePriceAndKeepsTheOtherFields)
{
    // The typed price includes GST, so basic is price / (1 + percent / 100). For 999 at 18 % that
    // is 846.61, leaving 152.39 as GST. The discount 9.9999 is kept as 10.0 and the line sells at
    // 999 - 10 = 989.
    struct Case
    {
        const char *sku, *price, *discount, *gst;
        double basic, gstAmount, discountKept, selling;
    };
    const Case cases[] = {
        {"CS-0001", "1180", "0", "18", 1000.0, 180.0, 0.0, 1180.0},
        {"CS-0002", "999", "9.9999", "18", 846.61, 152.39, 10.0, 989.0},
        {"CS-0003", "100", "0", "28", 78.125, 21.875, 0.0, 100.0},
        {"CS-0004", "100", "100", "0", 100.0, 0.0, 100.0, 0.0},
    };
    ASSERT_NO_FATAL_FAILURE(openCart());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sku);
        ASSERT_NO_FATAL_FAILURE(addLine(c.sku, c.price, c.discount, c.gst));
        // A new line goes to the end of the cart, so the last one is the line just added.
        const OtherSaleCart &line = other->cart().lines().back();
        // These doubles are compared exactly, without a tolerance, so the cart has to hold the
        // rounded amounts and not the raw quotients.
        EXPECT_EQ(line.saleBasicPrice, c.basic);
        EXPECT_EQ(line.saleGstAmount, c.gstAmount);
        EXPECT_EQ(line.saleDiscount, c.discountKept);
        EXPECT_EQ(line.sellingPrice, c.selling);
        EXPECT_EQ(line.otherSku, c.sku);
        EXPECT_EQ(itemField("otherSku")->text(), "");
        EXPECT_EQ(itemField("otherProduct")->text(), "Charger") << "kept for the next item";
        EXPECT_EQ(itemField("otherSellingPrice")->text(), c.price);
    }
    banners.clear();
    // Only the SKU needs typing again, because the other fields still hold the last item. The
    // exact repeat is refused, and "cs-0001" then makes the fifth line.
    itemField("otherSku")->setValue(QStringLiteral("CS-0001"));
    other->addToCart();
    EXPECT_EQ(banners.lines(), std::vector<std::string>{"error: Same SKU Already In Cart"});
    itemField("otherSku")->setValue(QStringLiteral("cs-0001"));
    other->addToCart();
    EXPECT_EQ(other->cart().count(), 5) << "another case is another SKU";

    struct Refusal
    {
        const char *key, *typed, *message;
    };
    // The texts "nan", "1e3" and "0x10" are forms that common number parsers accept, yet a price
    // or discount must refuse them just as it refuses a minus sign.
    for (const Refusal &r : {Refusal{"otherSellingPrice", "-5", "Invalid Number"},
                             Refusal{"otherDiscount", "-1", "Invalid Number"},
                             Refusal{"otherSellingPrice", "nan", "Invalid Number"},
                             Refusal{"otherSellingPrice", "1e3", "Invalid Number"},
                             Refusal{"otherDiscount", "0x10", "Invalid Number"},
                             Refusal{"otherSku", "AB12", "Invalid SKU"},
                             Refusal{"otherHsnCode", "", "This is Required"}}) {
        SCOPED_TRACE(r.key);
        // Four fields are put back to good values before one is spoilt, so the error found can
        // come only from the field under test.
        itemField("otherSku")->setValue(QStringLiteral("NEW-0001"));
        itemField("otherSellingPrice")->setValue(QStringLiteral("100"));
        itemField("otherDiscount")->setValue(QStringLiteral("0"));
        itemField("otherHsnCode")->setValue(QStringLiteral("8504"));
        itemField(r.key)->setValue(QString::fromLatin1(r.typed));
        other->addToCart();
        EXPECT_EQ(itemField(r.key)->error(), r.message);
        EXPECT_EQ(other->cart().count(), 5);
    }
}

// The GST % a line takes is the drop-down's value after a pick with the keys, as a person or
// assistive technology picks it: every offered percent, its row and its bill line. A value
// that is none of the offered percents adds nothing ("This is Required"), never a 0 % line.
TEST_F(OtherSaleCartTest, ThePickedGstPercentIsTheLines)
{
    struct Case
    {
        int row; // in "0.0%", "5.0%", "12.0%", "18.0%", "28.0%"
        const char *sku;
        // The cart row shows three decimals and the bill sends two. At 18 % a price of 100.35
        // splits into 85.042 + 15.308 on the row and 85.04 + 15.31 in the bill.
        const char *rowAmounts;
        const char *billAmounts;
    };
    // A first line at the preset 18 %, then a pick for each further line.
    const Case cases[] = {
        {3, "CBL-0018", "85.042 + 15.308[18%] - 0.0 = 100.35",
         R"("gstPercent":18,"saleBasicPrice":85.04,"saleGstAmount":15.31)"},
        {4, "CBL-0028", "78.398 + 21.952[28%] - 0.0 = 100.35",
         R"("gstPercent":28,"saleBasicPrice":78.4,"saleGstAmount":21.95)"},
        {2, "CBL-0012", "89.598 + 10.752[12%] - 0.0 = 100.35",
         R"("gstPercent":12,"saleBasicPrice":89.6,"saleGstAmount":10.75)"},
        {0, "CBL-0000", "100.35 + 0.0[0%] - 0.0 = 100.35",
         R"("gstPercent":0,"saleBasicPrice":100.35,"saleGstAmount":0.0)"},
        {1, "CBL-0005", "95.571 + 4.779[5%] - 0.0 = 100.35",
         R"("gstPercent":5,"saleBasicPrice":95.57,"saleGstAmount":4.78)"},
    };
    ASSERT_NO_FATAL_FAILURE(openCart());
    itemField("otherProduct")->setValue(QStringLiteral("Cable"));
    itemField("otherDescription")->setValue(QStringLiteral("Type C 1m"));
    itemField("otherHsnCode")->setValue(QStringLiteral("8544"));
    itemField("otherSellingPrice")->setValue(QStringLiteral("100.35"));
    QQuickItem *box = item(QStringLiteral("otherGst"));
    ASSERT_NE(box, nullptr);
    std::string lines;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sku);
        // Key events go to the item with active focus, so the drop-down has to take it before each
        // pick.
        box->forceActiveFocus();
        // One press moves the pick by one row. The assertion inside also ends the loop: if a press
        // changed nothing, the loop would otherwise run forever.
        while (itemField("otherGst")->pickedIndex() != c.row) {
            const int before = itemField("otherGst")->pickedIndex();
            QTest::keyClick(view.window(), before < c.row ? Qt::Key_Down : Qt::Key_Up);
            ASSERT_NE(itemField("otherGst")->pickedIndex(), before) << "the keys pick";
        }
        // What the box shows on screen must agree with what the form field holds, or a person
        // would sell at another percent than the one seen.
        EXPECT_EQ(box->property("displayText").toString(), itemField("otherGst")->displayText());
        itemField("otherSku")->setValue(QString::fromLatin1(c.sku));
        // The count before adding is also the index of the new line's row, which is read below.
        const int before = other->cart().count();
        other->addToCart();
        ASSERT_EQ(other->cart().count(), before + 1);
        EXPECT_EQ(other->baseCart()
                      ->data(other->baseCart()->index(before), CartListModel::AmountsRole)
                      .toString()
                      .toStdString(),
                  c.rowAmounts);
        // The expected "stock" array grows in the order the lines are added, with a comma before
        // every line but the first.
        lines += std::string(lines.empty() ? "" : ",") +
                 R"({"otherProduct":"Cable","otherDescription":"Type C 1m","otherHsnCode":)"
                 R"("8544","otherSku":")" +
                 c.sku + "\"," + c.billAmounts +
                 R"(,"saleDiscount":0.0,"sellingPrice":100.35,"currentStatus":"soldOut"})";
    }
    // "28.0%" is a label and not an id, "7" is not offered, and the empty text is no pick. The SKU
    // is not in the cart yet, so only the percent can be the reason for refusal.
    for (const char *unoffered : {"28.0%", "7", ""}) {
        SCOPED_TRACE(unoffered);
        itemField("otherGst")->setValue(QString::fromLatin1(unoffered));
        itemField("otherSku")->setValue(QStringLiteral("CBL-9999"));
        other->addToCart();
        EXPECT_EQ(itemField("otherGst")->error(), "This is Required");
        EXPECT_EQ(other->cart().count(), 5);
    }

    ASSERT_NO_FATAL_FAILURE(openSideBar());
    typeParty("9876543210", "Asha Nair", "Pune");
    server.answer("custom/saveOtherSale", saved());
    // The totals follow from the lines: basic 85.04 + 78.4 + 89.6 + 100.35 + 95.57 = 448.96, GST
    // 52.79, and five times 100.35 gives 501.75. The net amount is rounded to 502, so the
    // round-off reads "+0.25" with its sign.
    EXPECT_EQ(save(),
              R"({"skipMiddleWare":true,"stock":[)" + lines +
                  R"(],"finalQty":5,"finalBasicPrice":448.96,"finalGstAmount":52.79,)"
                  R"("finalSubTotal":501.75,"invDiscount":0.0,"finalNetAmount":502.0,)"
                  R"("finalRoundOff":"+0.25","gstType":"SGST","memberType":"Customer",)"
                  R"("invNumberDisplay":"RM","invDate":"2024-03-05","isGstBilling":false,)"
                  R"("memberContactHelp":"","memberNameHelp":"","memberAddress":"MG Road",)"
                  R"("memberCityHelp":"Pune","memberState":"Maharashtra",)"
                  R"("memberContact":"9876543210","memberName":"Asha Nair","memberCity":"Pune",)"
                  R"("transDate":"2024-03-05","barterDate":"2024-03-05","holdDate":"2024-03-05"})");
}

// A line's discount may take its whole price (a free unit) but no more: above it the line is
// refused with its banner and the cart is as it was; equal and below are added.
TEST_F(OtherSaleCartTest, ALineDiscountStopsAtItsPrice)
{
    struct Case
    {
        const char *name, *sku, *discount;
        std::vector<std::string> banners;
        double selling; // of the line added
    };
    // The first discount exceeds the price by a thousandth, the smallest step that three kept
    // decimals can show. Equal gives 1180 - 1180 = 0 and below gives 1180 - 1179.5 = 0.5.
    const Case cases[] = {
        {"above", "DSC-0001", "1180.001", {"error: Discount Above Price"}, 0},
        {"equal", "DSC-0002", "1180", {}, 0.0},
        {"below", "DSC-0003", "1179.5", {}, 0.5},
    };
    ASSERT_NO_FATAL_FAILURE(openCart());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        banners.clear();
        const int before = other->cart().count();
        itemField("otherProduct")->setValue(QStringLiteral("Charger"));
        itemField("otherDescription")->setValue(QStringLiteral("Fast 25W"));
        itemField("otherHsnCode")->setValue(QStringLiteral("8504"));
        itemField("otherSku")->setValue(QString::fromLatin1(c.sku));
        itemField("otherSellingPrice")->setValue(QStringLiteral("1180"));
        itemField("otherDiscount")->setValue(QString::fromLatin1(c.discount));
        other->addToCart();
        EXPECT_EQ(banners.lines(), c.banners);
        // A refused line ends its case here, so its selling price in the table is not compared.
        // The SKU still being there matters, because a line that is added empties it.
        if (!c.banners.empty()) {
            EXPECT_EQ(other->cart().count(), before);
            EXPECT_EQ(itemField("otherSku")->text(), c.sku) << "the form keeps what was typed";
            continue;
        }
        ASSERT_EQ(other->cart().count(), before + 1);
        const OtherSaleCart &line = other->cart().lines().back();
        EXPECT_EQ(line.otherSku, c.sku);
        EXPECT_EQ(line.sellingPrice, c.selling);
        // Negative zero compares equal to zero, so the check above would let it through; its sign
        // would still show up when the amount is written out as text.
        EXPECT_FALSE(std::signbit(line.sellingPrice));
    }
    // Filling the cart is local work: no save goes out until the side form is used.
    EXPECT_TRUE(server.requestsTo("custom/saveOtherSale").empty());
}

// A two-line bill with a fractional sub-total and a negative round-off, to a customer typed
// in: the whole body (no e-mail, GST number or finance), which the list reader reads back.
TEST_F(OtherSaleCartTest, SavesTheBillBodyInOrder)
{
    ASSERT_NO_FATAL_FAILURE(fillTwoLines());
    ASSERT_NO_FATAL_FAILURE(openSideBar());
    // The title shows the rounded net amount: 1170 + 500.4 = 1670.4 becomes 1670.
    EXPECT_EQ(other->sideBarTitle(), "Total : ₹1,670.00");
    EXPECT_EQ(other->sideBarSaveBtn(), "Save 2 Items");
    std::vector<std::string> keys;
    for (const FormField *f : sideForm()->fields())
        keys.push_back(f->key().toStdString());
    EXPECT_EQ(keys, (std::vector<std::string>{"invNumberDisplay", "invDate", "financeCompany",
                                              "isGstBilling", "memberContactHelp", "memberNameHelp",
                                              "memberEmail", "memberGst", "memberAddress",
                                              "memberCityHelp", "memberState"}));
    EXPECT_EQ(sideField("invNumberDisplay")->text(), "RM");
    EXPECT_EQ(sideField("memberContactHelp")->label(), "Customer Contact");
    EXPECT_EQ(sideField("memberCityHelp")->text(), "Pune");
    EXPECT_TRUE(shop()->scaffoldKey()->endDrawerOpen());
    // The preset "RM" is overwritten so that the body shows the typed number being sent.
    sideField("invNumberDisplay")->setValue(QStringLiteral("RM-77"));
    typeParty("9876543210", "Asha Nair", "Pune");
    server.answer("custom/saveOtherSale", saved());
    const std::string body = save();
    // Basic 1000 + 476.57 = 1476.57, GST 180 + 23.83 = 203.83, and less the line discount of 10
    // the sub-total is 1670.4. Rounding to 1670 leaves "-0.4". The two "Help" fields for contact
    // and name are empty because this customer was typed and not picked from the register.
    EXPECT_EQ(
        body,
        R"({"skipMiddleWare":true,"stock":[{"otherProduct":"Charger","otherDescription":)"
        R"("Fast 25W","otherHsnCode":"8504","otherSku":"CHG-0001","gstPercent":18,)"
        R"("saleBasicPrice":1000.0,"saleGstAmount":180.0,"saleDiscount":10.0,)"
        R"("sellingPrice":1170.0,"currentStatus":"soldOut"},{"otherProduct":"Charger",)"
        R"("otherDescription":"Fast 25W","otherHsnCode":"8504","otherSku":"CHG-0002",)"
        R"("gstPercent":5,"saleBasicPrice":476.57,"saleGstAmount":23.83,"saleDiscount":0.0,)"
        R"("sellingPrice":500.4,"currentStatus":"soldOut"}],"finalQty":2,)"
        R"("finalBasicPrice":1476.57,"finalGstAmount":203.83,"finalSubTotal":1670.4,)"
        R"("invDiscount":10.0,"finalNetAmount":1670.0,"finalRoundOff":"-0.4","gstType":"SGST",)"
        R"("memberType":"Customer","invNumberDisplay":"RM-77","invDate":"2024-03-05",)"
        R"("isGstBilling":false,"memberContactHelp":"","memberNameHelp":"",)"
        R"("memberAddress":"MG Road","memberCityHelp":"Pune","memberState":"Maharashtra",)"
        R"("memberContact":"9876543210","memberName":"Asha Nair","memberCity":"Pune",)"
        R"("transDate":"2024-03-05","barterDate":"2024-03-05","holdDate":"2024-03-05"})");
    const RecordedRequest sent = server.requestsTo("custom/saveOtherSale").front();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.header("authorization"), "Bearer " + support::testToken().toStdString());

    // Stored as sent, the bill lists with every amount as it was.
    const Json sentJson = sent.json();
    // The fixture supplies the fields that a stored bill has beyond the sent ones; the amounts and
    // lines are then taken over from the body. The reader expects a list, hence the array around
    // the single record.
    Json stored = support::recordFixture("otherSale");
    for (const char *key : {"finalQty", "finalBasicPrice", "finalGstAmount", "finalSubTotal",
                            "finalNetAmount", "finalRoundOff", "invDiscount", "stock"})
        stored[key] = sentJson[key];
    const auto read = kovanta::records::otherSaleFromJson(Json::array({stored}).dump());
    ASSERT_TRUE(read) << read.error().describe();
    const OtherSaleRowTexts row = otherSaleRowTexts(read.value().front());
    // The row must show the sub-total before rounding, 1670.4, while the net amount beside it is
    // the rounded 1670.
    EXPECT_EQ(row.totals, "1476.57 + 203.83 - 10.0 = 1670.4");
    EXPECT_EQ(row.netAmount, "₹1,670.00");
    EXPECT_EQ(row.lines.back().amounts, "476.57 + 23.83[5%] - 0.0 = 500.4");
}

// A saved bill with an e-mail and a finance company: the keys are sent, the cart, drawer and
// page close, the banner shows, the list reloads ("Server") and the print page gets the bill.
TEST_F(OtherSaleCartTest, ASavedBillGoesToThePrintPage)
{
    ASSERT_NO_FATAL_FAILURE(fillTwoLines());
    ASSERT_NO_FATAL_FAILURE(openSideBar());
    typeParty("9876543210", "Asha Nair", "Pune");
    sideField("memberEmail")->setValue(QStringLiteral("asha@example.com"));
    sideField("financeCompany")->setValue(QStringLiteral("fc1"));
    // This id differs from the default one, so finding "os9" in the print request proves that it
    // was taken from this answer.
    server.answer("custom/saveOtherSale", saved("os9"));
    const Json sent = Json::parse(save());
    EXPECT_EQ(sent["financeCompany"], "fc1");
    EXPECT_EQ(sent["memberEmail"], "asha@example.com");
    // An optional field left empty is missing from the body altogether; it is not sent as an empty
    // text.
    EXPECT_FALSE(sent.contains("memberGst"));
    // The cart empties only once the answer has been handled, so the checks after this line rely
    // on the wait.
    ASSERT_TRUE(QTest::qWaitFor([this] { return other->cart().count() == 0; }, 3000));
    EXPECT_EQ(global->buttonState(), "success");
    EXPECT_EQ(banners.lines(),
              std::vector<std::string>{"success: Other Sale Info Saved Successfully"});
    EXPECT_FALSE(shop()->scaffoldKey()->endDrawerOpen());
    // The reload is expected right after the save in the request log, which is why the second
    // entry is read.
    ASSERT_TRUE(server.waitForRequests(2)) << "the list reloads";
    EXPECT_EQ(server.requests()[1].command, "common/getAll");
    // The print page opens some time after the save has succeeded, so its request gets a longer
    // wait.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !server.requestsTo("share/getPdf").empty(); }, 4000));
    EXPECT_EQ(routes.back(), "/print");
    const Json pdf = server.requestsTo("share/getPdf").front().json();
    EXPECT_EQ(pdf["selectedId"], "os9");
    EXPECT_EQ(pdf["selectedType"], "other_sale");
    auto *print = registry.findLive<PrintController>();
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->initialEmail(), "asha@example.com");
}

// The save's checks, in their order, each with its banner; nothing is sent and the button
// fails (idle again 2 s later).
TEST_F(OtherSaleCartTest, TheSaveChecksInOrder)
{
    struct Case
    {
        const char *contact, *name, *city;
        bool gstBilling;
        const char *banner;
    };
    // Each case mends what the case before it failed on, so the next check is reached. The first
    // has a nine-digit contact and also lacks name, city and GST number, yet only the contact is
    // reported. The text "null" counts as missing for both name and city.
    const Case cases[] = {
        {"987654321", "", "", true, "error: Invalid Contact Number : 987654321"},
        {"9876543210", "null", "", true, "error: Name is Missing"},
        {"9876543210", "Asha", "", true, "error: City is Missing"},
        {"9876543210", "Asha", "null", false, "error: City is Missing"},
        {"9876543210", "Asha", "Pune", true, "error: GST is Made Compulsory"},
    };
    ASSERT_NO_FATAL_FAILURE(fillTwoLines());
    ASSERT_NO_FATAL_FAILURE(openSideBar());
    // A success stands ready on purpose: a save that slipped past the checks would empty the cart,
    // and the count of two at the end would reveal it.
    server.answer("custom/saveOtherSale", saved());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.banner);
        banners.clear();
        typeParty(c.contact, c.name, c.city);
        sideField("isGstBilling")->setValue(c.gstBilling);
        other->saveFormData1();
        EXPECT_EQ(banners.lines(), std::vector<std::string>{c.banner});
        EXPECT_EQ(global->buttonState(), "fail");
    }
    banners.clear();
    // GST billing is still on without a number from the last case, yet no banner comes. The form's
    // own required fields are therefore checked before the banner checks, and the error stands at
    // the field.
    sideField("memberAddress")->setValue(QString());
    other->saveFormData1();
    EXPECT_EQ(sideField("memberAddress")->error(), "This is Required");
    EXPECT_TRUE(banners.lines().empty());
    EXPECT_TRUE(server.noRequestWithin(300ms, "custom/saveOtherSale"));
    EXPECT_EQ(other->cart().count(), 2);
}

// A refused save keeps the cart, the drawer and what was typed; a second press while the
// request runs sends nothing more.
TEST_F(OtherSaleCartTest, AFailedSaveKeepsCartAndDrawer)
{
    ASSERT_NO_FATAL_FAILURE(fillTwoLines());
    ASSERT_NO_FATAL_FAILURE(openSideBar());
    typeParty("9876543210", "Asha Nair", "Pune");
    // The delay keeps the request running while the button is pressed a second time.
    server.answerOnce(
        "custom/saveOtherSale",
        ScriptedAnswer::error(400, "ValidationError: stock is Required").after(300ms));
    shop()->saveBill();
    // The button must read "loading" as soon as the first press returns, since that state is
    // visible before any answer can arrive.
    EXPECT_EQ(global->buttonState(), "loading");
    shop()->saveBill();
    ASSERT_TRUE(QTest::qWaitFor([this] { return global->buttonState() == "fail"; }, 3000));
    EXPECT_EQ(server.requestsTo("custom/saveOtherSale").size(), 1u);
    // The banner drops the "ValidationError: " prefix of the server's text and shows the rest.
    EXPECT_EQ(banners.lines(), std::vector<std::string>{"error: stock is Required"});
    EXPECT_EQ(other->cart().count(), 2);
    EXPECT_TRUE(shop()->scaffoldKey()->endDrawerOpen());
    EXPECT_EQ(sideField("memberAddress")->text(), "MG Road");
    // A saved bill leads to the print page after a while, so its absence has to be watched for
    // some time before it counts.
    EXPECT_TRUE(server.noRequestWithin(900ms, "share/getPdf"));
    EXPECT_TRUE(routes.empty() || routes.back() != "/print");
}

// Malformed JSON in the save's answer is no success.
TEST_F(OtherSaleCartTest, AMalformedAnswerIsNoSave)
{
    ASSERT_NO_FATAL_FAILURE(fillTwoLines());
    ASSERT_NO_FATAL_FAILURE(openSideBar());
    typeParty("9876543210", "Asha Nair", "Pune");
    // The body breaks off after "data":, so the text "Saved" in it must not be taken for a
    // success. The cart and the drawer stay as they were.
    server.answer("custom/saveOtherSale", ScriptedAnswer::json(R"({"message":"Saved", "data":)"));
    shop()->saveBill();
    ASSERT_TRUE(QTest::qWaitFor([this] { return global->buttonState() == "fail"; }, 3000));
    EXPECT_EQ(other->cart().count(), 2);
    EXPECT_TRUE(shop()->scaffoldKey()->endDrawerOpen());
}

// A customer picked by contact fills the side form from the register.
TEST_F(OtherSaleCartTest, APickedCustomerFillsTheSideForm)
{
    ASSERT_NO_FATAL_FAILURE(fillTwoLines());
    ASSERT_NO_FATAL_FAILURE(openSideBar());
    // City and state differ from the values used for typed customers, Pune and Maharashtra, so
    // what the form shows afterwards must come from this record.
    Json meera = support::memberRecord("m1", "9847012345", "Meera Nair", "Customer");
    meera["memberCity"] = "Mumbai";
    meera["memberState"] = "Delhi";
    server.answerOnce("common/getOne", ScriptedAnswer::fromJson({{"data", meera}}));
    sideField("memberContactHelp")->pickSuggestion(QStringLiteral("9847012345"));
    // The look-up runs over the server, and the form is filled only once the member has been
    // found.
    ASSERT_TRUE(QTest::qWaitFor([this] { return other->partyLookup()->isMemberFound(); }, 3000));
    const Json lookUp = server.requestsTo("common/getOne").front().json();
    // The second condition limits the look-up to customers, so a vendor with the same contact
    // would not fill a sale's form.
    EXPECT_EQ(lookUp["useWhere"]["$and"][1], Json({{"memberType", "Customer"}}));
    EXPECT_EQ(sideField("memberNameHelp")->text(), "Meera Nair");
    EXPECT_EQ(sideField("memberCityHelp")->text(), "Mumbai");
    // The address is required for saving, so the test sets it rather than relying on the record.
    sideField("memberAddress")->setValue(QStringLiteral("MG Road"));
    server.answer("custom/saveOtherSale", saved());
    const Json sent = Json::parse(save());
    // The state decides the GST type: Delhi gives "UGST" here, where Maharashtra gave "SGST" in
    // the bills above.
    EXPECT_EQ(sent["gstType"], "UGST");
    // A picked contact is sent in the "Help" field, which stays empty for a typed customer. The
    // name is sent from the record although nobody typed it.
    EXPECT_EQ(sent["memberContactHelp"], "9847012345");
    EXPECT_EQ(sent["memberName"], "Meera Nair");
}

} // namespace

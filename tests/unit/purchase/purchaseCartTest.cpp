/*
 * Exercises the purchase cart page end to end: picking a type loads models, a model fills price
 * and colours, units go into the cart, and a bill or temporary save posts them to a scripted
 * server. The fixture opens the cart page in SetUp, and the save tests fill it with the same two
 * units, whose figures (1117.0 in all) reappear in the expected bodies and totals. Answers must be
 * scripted before the step that asks for them. Several effects, such as field resets and the
 * button going idle, come later through the event loop, so the tests wait for them before going
 * on.
 */
#include "app/lockedFiles/forms/buttonState.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "app/modules/shopping/controllers/shoppingController.h"
#include "purchaseFixture.h"
#include "support/billingRecords.h"
#include "support/timerWait.h"

namespace {

using purchaseRecords::model;

// sv2 comes before sv1, so a picker that sorted its colours by id would show Black first instead
// of Blue.
const Json galaxy = model("m1", "Galaxy A15", 12500, {"sv2", "sv1"});
const Json other = model("m2", "Galaxy M34", 999, {"sv3"});

ScriptedAnswer saved()
{
    return ScriptedAnswer::fromJson(
        {{"message", "Purchase Info Saved Successfully"}, {"data", {{"_id", "p1"}}}});
}

// Unpacks the picker entries to their ids, in order. A variant of another type would convert to a
// default-built entry rather than stop the test, so a wrong type shows up as a mismatch in the
// comparison.
std::vector<QString> entryIds(const QVariantList &entries)
{
    std::vector<QString> ids;
    for (const QVariant &entry : entries)
        ids.push_back(entry.value<SearchableDropDown>().id);
    return ids;
}

class PurchaseCartTest : public PurchaseTest
{
protected:
    // The type answer is scripted before the page opens, so a request made while it opens finds
    // it. A failed ASSERT inside openCart leaves just that helper; ASSERT_NO_FATAL_FAILURE passes
    // the failure on, and gtest then skips the test body.
    void SetUp() override
    {
        PurchaseTest::SetUp();
        server.answer("common/typeData", ScriptedAnswer::json(R"({"data":[]})"));
        ASSERT_NO_FATAL_FAILURE(openCart());
    }
    // Two units of Galaxy A15: "IN" 999 and "EX" 100, both at 18 %.
    void fillCart()
    {
        ASSERT_NO_FATAL_FAILURE(pickType({galaxy, other}));
        ASSERT_NO_FATAL_FAILURE(pickModel("m1", "sv1"));
        // 999 includes GST: 999 / 1.18 gives a basic price of 846.61 and GST of 152.39. 100
        // excludes it: GST of 18.0 makes a cost of 118.0. Together that is 946.61 basic, 170.39
        // GST and 1117.0 in all.
        ASSERT_NO_FATAL_FAILURE(addUnit("AAA111", "IN", "999"));
        ASSERT_NO_FATAL_FAILURE(addUnit("BBB222", "EX", "100"));
    }
    // Returns the body that saveBill sends, so a test can compare it whole. Answers for the save,
    // and for the list reload after a success, have to be scripted beforehand.
    std::string save()
    {
        return steps.bodySentBy("custom/savePurchase", [this] { shop()->saveBill(); });
    }
};

// The type's models: the exact request, the entries in the server's order, and the model
// and colour fields reset once they are in.
TEST_F(PurchaseCartTest, APickedTypeLoadsItsModels)
{
    ASSERT_NO_FATAL_FAILURE(pickType({galaxy, other}));
    EXPECT_EQ(server.requestsTo("common/getAll").back().body,
              R"({"useModel":"ProductModel","useWhere":{"$and":[{"productType":"pt1"},)"
              R"({"status":1}]},"useSort":"modelName"})");
    EXPECT_EQ(server.requestsTo("common/getAll").back().method, "POST");
    EXPECT_EQ(purchase->selectedTypeId(), "pt1");
    const SearchableDropDown first = purchase->modelEntries().front().value<SearchableDropDown>();
    EXPECT_EQ(first.id, "m1");
    // The search text is the name and the brand in lower case, joined without a space.
    EXPECT_EQ(first.searchValue, "galaxy a15samsung");
    EXPECT_EQ(first.mainValue, "Galaxy A15");
    EXPECT_EQ(first.subText, "Samsung [SM-A155F]");
    EXPECT_EQ(entryIds(itemField("model")->options()), (std::vector<QString>{"m1", "m2"}));

    ASSERT_NO_FATAL_FAILURE(pickModel("m1", "sv1"));
    // The model's price is filled in with one decimal even when whole, hence 12500.0 and not
    // 12500.
    EXPECT_EQ(itemField("dealerPrice")->text(), "12500.0");
    EXPECT_EQ(itemField("pcolor")->displayText(), "Black");
    // The colours in the model's order, named from the catalogue.
    EXPECT_EQ(itemField("pcolor")->choices().size(), 2);
    EXPECT_EQ(itemField("pcolor")->choices().front().toMap().value("text"), "Blue");

    // A new model: price format back to "IN", its price, and the colour to pick again.
    itemField("priceFormat")->setValue(QStringLiteral("EX"));
    // The format was moved to EX first, so IN afterwards proves that the change of model reset it.
    itemField("model")->setValue(QStringLiteral("m2"));
    EXPECT_EQ(itemField("priceFormat")->pickedId(), "IN");
    EXPECT_EQ(itemField("dealerPrice")->text(), "999.0");
    // sv3 is a colour of m2, yet it is wiped: the reset after a model change is delayed and clears
    // what was picked in the meantime.
    itemField("pcolor")->setValue(QStringLiteral("sv3"));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return itemField("pcolor")->pickedId().isEmpty(); }, 2000));
}

// Clearing the type asks nothing; of two loads only the newer one fills the picker; an
// unreadable answer or a failure leaves it empty.
TEST_F(PurchaseCartTest, OnlyTheNewestModelLoadCounts)
{
    ASSERT_NO_FATAL_FAILURE(pickType({galaxy}));
    // Drops the requests of the first load, so the silence check and the count below see new ones
    // alone.
    server.clearRequests();
    itemField("productType")->setValue(QString());
    EXPECT_TRUE(purchase->modelEntries().isEmpty());
    EXPECT_TRUE(itemField("model")->options().isEmpty());
    EXPECT_TRUE(server.noRequestWithin(300ms, "common/getAll"));

    // Two loads overlap: the first answer is held for 600 ms, the second comes at once, so they
    // arrive in the opposite order to the requests.
    server.answerOnce("common/getAll", support::listAnswer({galaxy}).after(600ms));
    server.answerOnce("common/getAll", support::listAnswer({other}));
    itemField("productType")->setValue(QStringLiteral("pt1"));
    EXPECT_TRUE(itemField("model")->busy());
    // Without this wait the second load could reach the server first and take the slow answer, and
    // the test would no longer have an older answer coming in late.
    ASSERT_TRUE(server.waitForRequests(1)); // the first load is on its way
    itemField("productType")->setValue(QString());
    itemField("productType")->setValue(QStringLiteral("pt1"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !purchase->isModelsLoading(); }, 3000));
    // 900 ms is longer than the 600 ms hold. Had the late answer been taken, the picker would show
    // m1 instead of m2.
    QTest::qWait(900); // the older answer comes in meanwhile
    EXPECT_EQ(entryIds(purchase->modelEntries()), std::vector<QString>{"m2"});
    EXPECT_FALSE(itemField("model")->busy());

    struct Case
    {
        const char *name;
        ScriptedAnswer answer;
        std::vector<std::string> banners;
    };
    // The first answer carries a record with a number as its _id, and the whole list is dropped.
    // For the refusal the banner shows just the text after the error's type name.
    const Case cases[] = {
        {"unreadable",
         ScriptedAnswer::json(R"({"data":{"docs":[{"_id":5}]}})"),
         {"error: Could not read the server's answer"}},
        {"refused", ScriptedAnswer::error(400, "ValidationError: No Models"), {"error: No Models"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        banners.clear();
        // Emptying the type first makes picking pt1 a change again, so a new load starts.
        itemField("productType")->setValue(QString());
        server.answerOnce("common/getAll", c.answer);
        itemField("productType")->setValue(QStringLiteral("pt1"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !banners.lines().empty(); }, 3000));
        EXPECT_EQ(banners.lines(), c.banners);
        EXPECT_TRUE(purchase->modelEntries().isEmpty());
        EXPECT_FALSE(purchase->isModelsLoading());
    }
}

// The model picker from the keyboard: its search box has the focus, the first entry is
// marked, Down and Up move the mark and Enter picks it; a search marks its first match.
TEST_F(PurchaseCartTest, TheModelPickerFromTheKeyboard)
{
    ASSERT_NO_FATAL_FAILURE(pickType({galaxy, other}));
    // A reset still pending from the load would clear the pick, so it has to run first.
    waitPastTimers(AllPurchaseController::fieldResetDelay);
    // Opens the picker, types the search, presses the keys and waits for the picker to close. Keys
    // sent before the search box has the focus would miss it, so both the focus and the first
    // entry are awaited. Search text must be Latin-1.
    const auto pickWith = [this](const QString &search, const std::vector<Qt::Key> &keys) {
        view.click(QStringLiteral("model"));
        ASSERT_TRUE(view.waitFor([this] {
            QQuickItem *box = view.item(QStringLiteral("pickerSearch"));
            return box && box->hasActiveFocus() && view.item(QStringLiteral("pickerEntry0"));
        })) << "the search box has the focus";
        for (const QChar c : search)
            QTest::keyClick(view.window(), c.toLatin1());
        for (Qt::Key key : keys)
            view.press(key);
        ASSERT_TRUE(view.waitFor([this] { return !view.item(QStringLiteral("pickerSearch")); }));
    };
    // From the first of two entries the keys move the mark to m2, stay there at the end of the
    // list, go back to m1, then to m2 again. A mark that wrapped round would finish on m1.
    ASSERT_NO_FATAL_FAILURE(pickWith(
        QString(), {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Down, Qt::Key_Return}));
    ASSERT_TRUE(purchase->chosenModel().has_value());
    EXPECT_EQ(purchase->chosenModel()->id, "m2") << "the second entry, the last one";

    waitPastTimers(AllPurchaseController::fieldResetDelay);
    // Just one of the two names contains a15, and m2 is the current choice, so getting m1 shows
    // that the search moved the mark. Key_Enter is the keypad key, Key_Return the main one.
    ASSERT_NO_FATAL_FAILURE(pickWith(QStringLiteral("a15"), {Qt::Key_Enter}));
    ASSERT_TRUE(purchase->chosenModel().has_value());
    EXPECT_EQ(purchase->chosenModel()->id, "m1");
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

// "Add To Cart": the split of each price format, the SKU trimmed and refused as a duplicate
// only when equal, a new SKU with the focus, the other fields kept.
TEST_F(PurchaseCartTest, AddToCartSplitsThePriceAndStartsANewSku)
{
    ASSERT_NO_FATAL_FAILURE(pickType({galaxy}));
    ASSERT_NO_FATAL_FAILURE(pickModel("m1", "sv1"));
    struct Case
    {
        const char *sku;
        const char *format;
        const char *price;
        double basic, gst, cost;
    };
    // The second SKU differs from the first in case alone and is still accepted. 1180 with GST and
    // 1000 without it give the same split; 999 / 1.18 is rounded to 846.61, which leaves 152.39 of
    // GST.
    const Case cases[] = {
        {"PQR12345", "IN", "1180", 1000.0, 180.0, 1180.0},
        {"pqr12345", "EX", "1000", 1000.0, 180.0, 1180.0},
        {"  ABC123456  ", "IN", "999", 846.61, 152.39, 999.0},
        {"XYZ98765", "EX", "1000.00", 1000.0, 180.0, 1180.0},
    };
    bool focused = false;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sku);
        QObject::connect(itemField("sku"), &FormField::focusRequested, itemField("sku"),
                         [&focused] { focused = true; });
        // Cleared straight before the add, so that a focus request from an earlier round cannot
        // pass for this one.
        focused = false;
        ASSERT_NO_FATAL_FAILURE(addUnit(c.sku, c.format, c.price));
        const PurchaseCart &line = purchase->cart().lines().back();
        EXPECT_EQ(line.sku, QString::fromLatin1(c.sku).trimmed().toStdString());
        EXPECT_EQ(line.product.id, "m1");
        EXPECT_EQ(line.pcolor, "sv1");
        EXPECT_EQ(line.gstPercent, 18);
        // Exact comparison of doubles works here because the amounts are rounded to two decimals,
        // the same values the literals have.
        EXPECT_EQ(line.basicPrice, c.basic);
        EXPECT_EQ(line.gstAmount, c.gst);
        EXPECT_EQ(line.costPrice, c.cost);
        // After the add the field holds a new SKU of at least 17 characters, while the colour and
        // the price stay as entered, 1000.00 with its decimals included.
        EXPECT_NE(itemField("sku")->text(), QString::fromLatin1(c.sku));
        EXPECT_GE(itemField("sku")->text().size(), 17);
        EXPECT_TRUE(focused);
        EXPECT_EQ(itemField("pcolor")->pickedId(), "sv1");
        EXPECT_EQ(itemField("dealerPrice")->text(), QString::fromLatin1(c.price));
    }

    banners.clear();
    // The spaces are trimmed before the comparison, so this equals the first line's SKU, and the
    // count stays at the four added above.
    itemField("sku")->setValue(QStringLiteral(" PQR12345 "));
    purchase->addToCart();
    EXPECT_EQ(banners.lines(), std::vector<std::string>{"error: Same SKU Already In Cart"});
    EXPECT_EQ(purchase->cart().count(), 4);
}

// What the item form refuses: its fields' messages, a colour of another model, no model.
TEST_F(PurchaseCartTest, AddToCartRefusals)
{
    ASSERT_NO_FATAL_FAILURE(pickType({galaxy, other}));
    ASSERT_NO_FATAL_FAILURE(pickModel("m1", "sv1"));
    struct Case
    {
        const char *field;
        const char *typed;
        const char *message;
    };
    // nan is refused although number parsers commonly accept it, and a SKU of blanks counts as
    // missing rather than invalid.
    const Case cases[] = {
        {"dealerPrice", "-5", "Invalid Number"},  {"dealerPrice", "nan", "Invalid Number"},
        {"dealerPrice", "12a", "Invalid Number"}, {"dealerPrice", "", "This is Required"},
        {"sku", "AB12", "Invalid SKU"},           {"sku", "   ", "This is Required"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.field) + "=" + c.typed);
        // Both fields start valid in each round and one is then spoiled, so the message and the
        // empty cart come from that field alone.
        itemField("sku")->setValue(QStringLiteral("GOOD12345"));
        itemField("dealerPrice")->setValue(QStringLiteral("100"));
        itemField(c.field)->setValue(QString::fromLatin1(c.typed));
        purchase->addToCart();
        EXPECT_EQ(itemField(c.field)->error(), c.message);
        EXPECT_EQ(purchase->cart().count(), 0);
    }

    // Sv3 is not a colour of m1: not picked.
    itemField("sku")->setValue(QStringLiteral("GOOD12345"));
    itemField("dealerPrice")->setValue(QStringLiteral("100"));
    itemField("pcolor")->setValue(QStringLiteral("sv3"));
    purchase->addToCart();
    EXPECT_EQ(itemField("pcolor")->error(), "This is Required");
    EXPECT_EQ(purchase->cart().count(), 0);

    // A new type's load clears the model: whatever the fields hold, no product is chosen.
    server.answerOnce("common/getAll", support::listAnswer({other}));
    // Clearing and picking pt1 again loads a list that holds m2 alone, which drops the m1 chosen
    // at the start.
    itemField("productType")->setValue(QString());
    itemField("productType")->setValue(QStringLiteral("pt1"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !purchase->chosenModel(); }, 3000));
    itemField("model")->setValue(QStringLiteral("m1")); // no longer among the models
    itemField("pcolor")->setValue(QStringLiteral("sv1"));
    banners.clear();
    purchase->addToCart();
    EXPECT_FALSE(purchase->chosenModel().has_value());
    EXPECT_EQ(banners.lines(), std::vector<std::string>{"error: No Product Selected"});
    EXPECT_EQ(purchase->cart().count(), 0);
}

// The bill bodies, key order included; then the cart, drawer and page close and the list
// reloads.
TEST_F(PurchaseCartTest, SavesAVendorBillToATypedVendorWithCharges)
{
    ASSERT_NO_FATAL_FAILURE(fillCart());
    ASSERT_NO_FATAL_FAILURE(chooseAction(0));
    EXPECT_EQ(purchase->sideBarTitle(), "Total : ₹1,117.00");
    EXPECT_EQ(purchase->sideBarSaveBtn(), "Save 2 Items");
    EXPECT_EQ(sideField("memberContactHelp")->label(), "Vendor Contact");
    EXPECT_EQ(sideField("invNumber")->text(), "");
    sideField("invNumber")->setValue(QStringLiteral("V-77"));
    sideField("invAddCharges")->setValue(QStringLiteral("250"));
    // 1117.0 plus charges of 250. The title follows the field without a save.
    EXPECT_EQ(purchase->sideBarTitle(), "Total : ₹1,367.00");
    // A typed party goes out in memberContact, memberName and memberCity, and the contact and name
    // helper fields stay empty in the body.
    typeParty("9876543210", "Metro Mobiles", "Nashik");
    sideField("memberEmail")->setValue(QStringLiteral("metro@example.com"));
    server.answer("custom/savePurchase", saved());
    // The reload after a successful save asks for the bill list, so its answer must be ready
    // before save().
    server.answer("common/getAll", support::listAnswer({}));
    // Charges are spread over the lines by their share of the cost: 999 + 250 * 999 / 1117 =
    // 1222.59 and 118 + 250 * 118 / 1117 = 144.41, together the net of 1367.0. Discount and
    // charges go out as the typed text, the totals as numbers, and the round-off as text.
    EXPECT_EQ(
        save(),
        R"({"skipMiddleWare":true,"finalCart":[{"product":"m1","pcolor":"sv1","sku":"AAA111",)"
        R"("gstPercent":18,"basicPrice":846.61,"gstAmount":152.39,"costPrice":999.0,)"
        R"("purchaseSource":"Vendor","trueValue":1222.59},{"product":"m1","pcolor":"sv1",)"
        R"("sku":"BBB222","gstPercent":18,"basicPrice":100.0,"gstAmount":18.0,"costPrice":118.0,)"
        R"("purchaseSource":"Vendor","trueValue":144.41}],"finalQty":2,"finalBasicPrice":946.61,)"
        R"("finalGstAmount":170.39,"finalSubTotal":1117.0,"finalNetAmount":1367.0,)"
        R"("finalRoundOff":"0.0","gstType":"SGST","memberType":"Vendor","invDate":"2024-03-05",)"
        R"("invNumber":"V-77","invDiscount":"0","invAddCharges":"250","memberContactHelp":"",)"
        R"("memberNameHelp":"","memberEmail":"metro@example.com","memberAddress":"MG Road",)"
        R"("memberCityHelp":"Pune","memberState":"Maharashtra","memberContact":"9876543210",)"
        R"("memberName":"Metro Mobiles","memberCity":"Nashik","transDate":"2024-03-05",)"
        R"("barterDate":"2024-03-05"})");
    const RecordedRequest sent = server.requestsTo("custom/savePurchase").front();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.header("authorization"), "Bearer " + support::testToken().toStdString());
    ASSERT_TRUE(QTest::qWaitFor([this] { return purchase->cart().count() == 0; }, 3000));
    EXPECT_EQ(global->buttonState(), "success");
    EXPECT_EQ(banners.lines(),
              std::vector<std::string>{"success: Purchase Info Saved Successfully"});
    EXPECT_FALSE(shop()->scaffoldKey()->endDrawerOpen());
    ASSERT_TRUE(server.waitForRequests(2)) << "the list reloads";
    EXPECT_EQ(server.requests()[1].command, "common/getAll");
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return navigator.currentRoute() != QLatin1String("/shopping"); }, 3000))
        << "the cart page closes";
}

// A vendor picked from the suggestions fills the form once; an exchange in starts with "-"
// and searches barter firms; the discount rounds the net and lowers the true values.
TEST_F(PurchaseCartTest, APickedVendorAndAnExchangeIn)
{
    ASSERT_NO_FATAL_FAILURE(fillCart());
    ASSERT_NO_FATAL_FAILURE(chooseAction(0));
    server.answerOnce(
        "common/getOne",
        ScriptedAnswer::fromJson(
            {{"data", support::memberRecord("v1", "9876543210", "Asha Rao", "Vendor")}}));
    sideField("memberContactHelp")->pickSuggestion(QStringLiteral("9876543210"));
    // The vendor's record is fetched by a request of its own; a filled address tells that it has
    // arrived.
    ASSERT_TRUE(QTest::qWaitFor([this] { return sideField("memberAddress")->text() != ""; }, 3000));
    EXPECT_NE(server.requestsTo("common/getOne").front().body.find(R"({"memberType":"Vendor"})"),
              std::string::npos);
    sideField("invNumber")->setValue(QStringLiteral("V-78"));
    // 1117.0 less 11.5 is 1105.5, rounded to a net of 1106.0 with a round-off of +0.5. The true
    // values share out the unrounded amount: 999 * 1105.5 / 1117 = 988.71 and 118 * 1105.5 / 1117
    // = 116.79.
    sideField("invDiscount")->setValue(QStringLiteral("11.5"));
    server.answer("custom/savePurchase", saved());
    server.answer("common/getAll", support::listAnswer({}));
    const std::string vendorBody = save();
    EXPECT_NE(vendorBody.find(R"("trueValue":988.71)"), std::string::npos) << vendorBody;
    EXPECT_NE(vendorBody.find(R"("trueValue":116.79)"), std::string::npos) << vendorBody;
    EXPECT_NE(vendorBody.find(R"("finalNetAmount":1106.0,"finalRoundOff":"+0.5")"),
              std::string::npos)
        << vendorBody;
    // A picked vendor fills the helper fields and the plain ones alike, unlike a typed party.
    EXPECT_NE(vendorBody.find(R"("invNumber":"V-78","invDiscount":"11.5","invAddCharges":"0",)"
                              R"("memberContactHelp":"9876543210","memberNameHelp":"Asha Rao",)"
                              R"("memberEmail":"asha@example.com","memberAddress":"12 MG Road",)"
                              R"("memberCityHelp":"Pune","memberState":"Maharashtra",)"
                              R"("memberContact":"9876543210","memberName":"Asha Rao",)"
                              R"("memberCity":"Pune",)"),
              std::string::npos)
        << vendorBody;
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return navigator.currentRoute() != QLatin1String("/shopping"); }, 3000));

    // The exchange in, on a fresh cart page.
    ASSERT_NO_FATAL_FAILURE(openCart());
    ASSERT_NO_FATAL_FAILURE(pickType({galaxy}));
    ASSERT_NO_FATAL_FAILURE(pickModel("m1", "sv2"));
    ASSERT_NO_FATAL_FAILURE(addUnit("EXC12345", "IN", "1180"));
    ASSERT_NO_FATAL_FAILURE(chooseAction(2));
    EXPECT_EQ(sideField("invNumber")->text(), "-");
    EXPECT_EQ(sideField("memberContactHelp")->label(), "Barter Contact");
    EXPECT_EQ(sideField("memberNameHelp")->label(), "Barter Name");
    typeParty("9895011122", "City Phone Exchange", "Thrissur");
    // With no discount or charges the true value equals the cost of 1180.0. No e-mail was entered,
    // and memberEmail is left out of the body, while the empty helper fields are sent as empty
    // text.
    EXPECT_EQ(
        save(),
        R"({"skipMiddleWare":true,"finalCart":[{"product":"m1","pcolor":"sv2","sku":"EXC12345",)"
        R"("gstPercent":18,"basicPrice":1000.0,"gstAmount":180.0,"costPrice":1180.0,)"
        R"("purchaseSource":"Barter","trueValue":1180.0}],"finalQty":1,"finalBasicPrice":1000.0,)"
        R"("finalGstAmount":180.0,"finalSubTotal":1180.0,"finalNetAmount":1180.0,)"
        R"("finalRoundOff":"0.0","gstType":"SGST","memberType":"Barter","invDate":"2024-03-05",)"
        R"("invNumber":"-","invDiscount":"0","invAddCharges":"0","memberContactHelp":"",)"
        R"("memberNameHelp":"","memberAddress":"MG Road","memberCityHelp":"Pune",)"
        R"("memberState":"Maharashtra","memberContact":"9895011122",)"
        R"("memberName":"City Phone Exchange","memberCity":"Thrissur","transDate":"2024-03-05",)"
        R"("barterDate":"2024-03-05"})");
}

// The party's state gives the GST type: a union territory first, then the shop's own state.
TEST_F(PurchaseCartTest, GstTypeOfTheVendorsState)
{
    ASSERT_NO_FATAL_FAILURE(fillCart());
    // Each save is refused, which keeps the two lines in the cart for the next state.
    server.answer("custom/savePurchase", ScriptedAnswer::error(400, "ValidationError: Held"));
    const std::pair<const char *, const char *> cases[] = {
        {"Delhi", "UGST"}, {"Maharashtra", "SGST"}, {"Kerala", "IGST"}, {"Puducherry", "UGST"}};
    for (const auto &[state, type] : cases) {
        SCOPED_TRACE(state);
        ASSERT_NO_FATAL_FAILURE(chooseAction(0));
        typeParty("9876543210", "Metro Mobiles", "Pune");
        sideField("invNumber")->setValue(QStringLiteral("V-1"));
        // Set last, since the form otherwise goes out with Maharashtra, as the bodies above show.
        sideField("memberState")->setValue(QString::fromLatin1(state));
        const std::string body = save();
        EXPECT_NE(body.find(std::string(R"("gstType":")") + type + "\""), std::string::npos)
            << body;
        // The next round has to start from an idle button, as a save still running would get in
        // its way.
        ASSERT_TRUE(QTest::qWaitFor([this] { return global->buttonState() == "idle"; }, 3000));
    }
    EXPECT_EQ(purchase->cart().count(), 2) << "a refused save keeps the cart";
}

// What stops a save before anything is sent: the form's checks, then the party's.
TEST_F(PurchaseCartTest, SaveChecksSendNothing)
{
    ASSERT_NO_FATAL_FAILURE(fillCart());
    struct Case
    {
        const char *name;
        // Breaks one thing in a form that is otherwise ready to save.
        std::function<void(FormModel &)> spoil;
        // Empty for a failed field check, which shows no banner; the party checks do show one.
        std::vector<std::string> banners;
    };
    const Case cases[] = {
        {"invalidForm",
         [](FormModel &f) { f.field(QStringLiteral("invNumber"))->setValue(QString()); },
         {}},
        {"badDiscount",
         [](FormModel &f) {
             f.field(QStringLiteral("invDiscount"))->setValue(QStringLiteral("12a"));
         },
         {}},
        {"badEmail",
         [](FormModel &f) {
             f.field(QStringLiteral("memberEmail"))->setValue(QStringLiteral("metro@"));
         },
         {}},
        {"shortContact",
         [](FormModel &f) {
             f.field(QStringLiteral("memberContactHelp"))->typed(QStringLiteral("98765"));
         },
         {"error: Invalid Contact Number : 98765"}},
        {"noName",
         [](FormModel &f) { f.field(QStringLiteral("memberNameHelp"))->typed(QString()); },
         {"error: Name is Missing"}},
        {"noCity",
         [](FormModel &f) { f.field(QStringLiteral("memberCityHelp"))->typed(QString()); },
         {"error: City is Missing"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(chooseAction(0));
        typeParty("9876543210", "Metro Mobiles", "Pune");
        sideField("invNumber")->setValue(QStringLiteral("V-1"));
        c.spoil(*sideForm());
        banners.clear();
        server.clearRequests();
        shop()->saveBill();
        EXPECT_EQ(global->buttonState(), "fail");
        EXPECT_EQ(banners.lines(), c.banners);
        // The wait for idle also gives a wrongly sent request time to arrive before the check that
        // there is none.
        ASSERT_TRUE(QTest::qWaitFor([this] { return global->buttonState() == "idle"; }, 3000));
        EXPECT_TRUE(server.requestsTo("custom/savePurchase").empty());
    }
    // The title counts only amounts that pass their checks: a bad one counts as empty, as
    // at save, whatever good one came before it.
    ASSERT_NO_FATAL_FAILURE(chooseAction(0));
    struct Typed
    {
        const char *key, *text;
        double discount, charges;
        const char *title;
        const char *message;
    };
    // The rows run in order on one open form and carry over. 17 gives 1100, then 12a returns to
    // 1117, which shows that the earlier 17 is not remembered. The -5 left in the discount counts
    // as 0, so charges of 33 give 1150.
    const Typed typed[] = {
        {"invDiscount", "17", 17.0, 0.0, "Total : ₹1,100.00", ""},
        {"invDiscount", "12a", 0.0, 0.0, "Total : ₹1,117.00", "Invalid Number"},
        {"invDiscount", "17", 17.0, 0.0, "Total : ₹1,100.00", ""},
        {"invDiscount", "-5", 0.0, 0.0, "Total : ₹1,117.00", "Invalid Number"},
        {"invAddCharges", "33", 0.0, 33.0, "Total : ₹1,150.00", ""},
        {"invAddCharges", "3x", 0.0, 0.0, "Total : ₹1,117.00", "Invalid Number"},
        {"invAddCharges", "nan", 0.0, 0.0, "Total : ₹1,117.00", "Invalid Number"},
        {"invDiscount", "", 0.0, 0.0, "Total : ₹1,117.00", "This is Required"},
    };
    for (const Typed &t : typed) {
        SCOPED_TRACE(std::string(t.key) + " " + t.text);
        sideField(t.key)->setValue(QString::fromLatin1(t.text));
        EXPECT_EQ(purchase->billDiscount(), t.discount);
        EXPECT_EQ(purchase->billCharges(), t.charges);
        EXPECT_EQ(purchase->sideBarTitle().toStdString(), t.title);
        EXPECT_EQ(sideField(t.key)->error().toStdString(), t.message);
    }
}

// The bill's discount may take up to the sub-total plus charges (1117.0 + 3), never more:
// above it the banner shows and nothing is sent; equal (a bill of nothing) and below go out
// with their totals.
TEST_F(PurchaseCartTest, TheBillDiscountStopsAtTheTotal)
{
    ASSERT_NO_FATAL_FAILURE(fillCart());
    struct Case
    {
        const char *name, *discount;
        const char *trueValues[2];
        // No net marks the case that must be stopped before sending.
        const char *net, *roundOff;
    };
    // Above is 0.01 over 1120. Equal leaves nothing for either line. Below leaves 0.5: shares of
    // 0.447 and 0.053 are rounded to 0.45 and 0.05, and the net of 0.5 goes up to 1.0 with a
    // round-off of +0.5.
    const Case cases[] = {
        {"above", "1120.01", {}, nullptr, nullptr},
        {"equal", "1120", {"0.0", "0.0"}, "0.0", "0.0"},
        {"below", "1119.5", {"0.45", "0.05"}, "1.0", "+0.5"},
    };
    // A refused request keeps the cart for the next case.
    server.answer("custom/savePurchase", ScriptedAnswer::error(400, "ValidationError: Held"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(chooseAction(0));
        typeParty("9876543210", "Metro Mobiles", "Pune");
        sideField("invNumber")->setValue(QStringLiteral("V-1"));
        sideField("invAddCharges")->setValue(QStringLiteral("3"));
        sideField("invDiscount")->setValue(QString::fromLatin1(c.discount));
        banners.clear();
        server.clearRequests();
        if (!c.net) {
            shop()->saveBill();
            EXPECT_EQ(banners.lines(), std::vector<std::string>{"error: Discount Above Total"});
            EXPECT_EQ(global->buttonState(), "fail");
            EXPECT_TRUE(server.noRequestWithin(300ms, "custom/savePurchase"));
        } else {
            EXPECT_EQ(
                save(),
                std::string(
                    R"({"skipMiddleWare":true,"finalCart":[{"product":"m1","pcolor":"sv1",)"
                    R"("sku":"AAA111","gstPercent":18,"basicPrice":846.61,"gstAmount":152.39,)"
                    R"("costPrice":999.0,"purchaseSource":"Vendor","trueValue":)") +
                    c.trueValues[0] +
                    R"(},{"product":"m1","pcolor":"sv1","sku":"BBB222","gstPercent":18,)"
                    R"("basicPrice":100.0,"gstAmount":18.0,"costPrice":118.0,)"
                    R"("purchaseSource":"Vendor","trueValue":)" +
                    c.trueValues[1] +
                    R"(}],"finalQty":2,"finalBasicPrice":946.61,"finalGstAmount":170.39,)"
                    R"("finalSubTotal":1117.0,"finalNetAmount":)" +
                    c.net + R"(,"finalRoundOff":")" + c.roundOff +
                    R"(","gstType":"SGST","memberType":"Vendor","invDate":"2024-03-05",)"
                    R"("invNumber":"V-1","invDiscount":")" +
                    c.discount +
                    R"(","invAddCharges":"3","memberContactHelp":"","memberNameHelp":"",)"
                    R"("memberAddress":"MG Road","memberCityHelp":"Pune",)"
                    R"("memberState":"Maharashtra","memberContact":"9876543210",)"
                    R"("memberName":"Metro Mobiles","memberCity":"Pune","transDate":"2024-03-05",)"
                    R"("barterDate":"2024-03-05"})");
        }
        ASSERT_TRUE(QTest::qWaitFor([this] { return global->buttonState() == "idle"; }, 4000));
        EXPECT_EQ(purchase->cart().count(), 2);
    }
}

// Two quick presses of "Temporary" ask "Save Temporary" once; once answered, the next press
// asks again.
TEST_F(PurchaseCartTest, TemporaryIsAskedOnceAtATime)
{
    // The confirmation service is one shared instance, so the host attached here is detached again
    // at the end.
    ConfirmationService *confirm = ConfirmationService::instance();
    confirm->attachHost();
    ASSERT_NO_FATAL_FAILURE(fillCart());
    // Index 1 below is the Temporary action; the dial has to hold its three actions before it can
    // be triggered.
    ASSERT_TRUE(QTest::qWaitFor([this] { return shop()->speedDialActions()->count() == 3; }, 2000));
    shop()->speedDialActions()->trigger(1);
    shop()->speedDialActions()->trigger(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirm->current() != nullptr; }, 2000));
    EXPECT_EQ(confirm->current()->action(), "Save Temporary");
    // Answering no ends the first question. A second press that had been queued would now bring up
    // another one.
    confirm->current()->answer(false);
    QTest::qWait(100); // room for a question that must not come
    EXPECT_EQ(confirm->current(), nullptr) << "the second press asked again";

    server.answer("custom/saveTempPurchase",
                  ScriptedAnswer::fromJson({{"message", "Temp Purchase Info Saved Successfully"}}));
    server.answer("common/getAll", support::listAnswer({}));
    shop()->speedDialActions()->trigger(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirm->current() != nullptr; }, 2000));
    // This press comes while the question is open and must add neither a second question nor a
    // second save.
    shop()->speedDialActions()->trigger(1);
    confirm->current()->answer(true);
    ASSERT_TRUE(QTest::qWaitFor([this] { return purchase->cart().count() == 0; }, 3000));
    QTest::qWait(100); // room for a question or a save that must not come
    EXPECT_EQ(confirm->current(), nullptr);
    EXPECT_EQ(server.requestsTo("custom/saveTempPurchase").size(), 1u);
    confirm->detachHost();
}

// "Temporary": asked first, the lines alone with no discount or charges, and nothing at all
// while a save runs.
TEST_F(PurchaseCartTest, TemporaryPurchase)
{
    ConfirmationService *confirm = ConfirmationService::instance();
    confirm->attachHost();
    ASSERT_NO_FATAL_FAILURE(fillCart());
    ASSERT_NO_FATAL_FAILURE(chooseAction(0));
    // If the temporary save took the bill's amounts, this 50 would lower the true values below
    // 999.0 and 118.0.
    sideField("invDiscount")->setValue(QStringLiteral("50")); // a side form left open

    // Puts the button in the state of a running save without sending one; it goes back to idle
    // below, or the real press would be ignored as well.
    prepareButtonState(QStringLiteral("loading"));
    shop()->speedDialActions()->trigger(1);
    QTest::qWait(50); // room for a question that must not come
    EXPECT_EQ(confirm->current(), nullptr) << "no question while a save runs";
    prepareButtonState(QStringLiteral("idle"));

    server.answer("custom/saveTempPurchase",
                  ScriptedAnswer::fromJson({{"message", "Temp Purchase Info Saved Successfully"}}));
    server.answer("common/getAll", support::listAnswer({}));
    // The press and the answer both happen inside the callback because the request goes out after
    // the question is confirmed. An ASSERT in there leaves the lambda alone, not the test.
    const std::string body = steps.bodySentBy("custom/saveTempPurchase", [&] {
        shop()->speedDialActions()->trigger(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return confirm->current() != nullptr; }, 2000));
        EXPECT_EQ(confirm->current()->action(), "Save Temporary");
        EXPECT_EQ(confirm->current()->subText(), "You won't be able to revert this!");
        confirm->current()->answer(true);
    });
    // True value equals cost on each line, and the body has no totals, invoice or party fields.
    EXPECT_EQ(
        body,
        R"({"skipMiddleWare":true,"finalCart":[{"product":"m1","pcolor":"sv1","sku":"AAA111",)"
        R"("gstPercent":18,"basicPrice":846.61,"gstAmount":152.39,"costPrice":999.0,)"
        R"("purchaseSource":"Temp","trueValue":999.0},{"product":"m1","pcolor":"sv1",)"
        R"("sku":"BBB222","gstPercent":18,"basicPrice":100.0,"gstAmount":18.0,"costPrice":118.0,)"
        R"("purchaseSource":"Temp","trueValue":118.0}],"memberType":"Temp"})");
    ASSERT_TRUE(QTest::qWaitFor([this] { return purchase->cart().count() == 0; }, 3000));
    EXPECT_EQ(banners.lines().back(), "success: Temp Purchase Info Saved Successfully");
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return navigator.currentRoute() != QLatin1String("/shopping"); }, 3000));
    confirm->detachHost();
}

} // namespace

namespace {

// A save the server refuses, answers unreadably or drops: the client's banner, "Failed" then
// idle, and the cart, side form and page as they were.
TEST_F(PurchaseCartTest, AFailedSaveKeepsEverything)
{
    ASSERT_NO_FATAL_FAILURE(fillCart());
    struct Case
    {
        const char *name;
        ScriptedAnswer answer;
    };
    // The three cases fail at different points: an error status, a good status with a body that is
    // not JSON, and a connection closed without an answer.
    const Case cases[] = {
        {"refused", ScriptedAnswer::error(400, "ValidationError: SKU Already Exists : AAA111")},
        {"malformed", ScriptedAnswer::text(200, "<html>busy</html>")},
        {"dropped", ScriptedAnswer::closeConnection()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(chooseAction(0));
        typeParty("9876543210", "Metro Mobiles", "Pune");
        sideField("invNumber")->setValue(QStringLiteral("V-1"));
        server.answerOnce("custom/savePurchase", c.answer);
        banners.clear();
        // Something must have been sent, which rules out a failure in the local checks.
        EXPECT_NE(save(), "<nothing sent>");
        // fail lasts a short while and is followed by idle, so the two are awaited in that order,
        // with the banner checked in between.
        ASSERT_TRUE(QTest::qWaitFor([this] { return global->buttonState() == "fail"; }, 3000));
        EXPECT_EQ(banners.lines().size(), 1u);
        EXPECT_EQ(banners.lines().front().rfind("error: ", 0), 0u) << banners.lines().front();
        ASSERT_TRUE(QTest::qWaitFor([this] { return global->buttonState() == "idle"; }, 3000));
        EXPECT_EQ(purchase->cart().count(), 2);
        EXPECT_EQ(navigator.currentRoute(), "/shopping");
        EXPECT_EQ(sideField("invNumber")->text(), "V-1");
        EXPECT_TRUE(server.requestsTo("common/getAll").empty()) << "no reload";
    }

    ConfirmationService *confirm = ConfirmationService::instance();
    confirm->attachHost();
    // A temporary save with an unreadable answer fails the same way and keeps both lines.
    server.answerOnce("custom/saveTempPurchase", ScriptedAnswer::text(200, "not json"));
    shop()->speedDialActions()->trigger(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return confirm->current() != nullptr; }, 2000));
    confirm->current()->answer(true);
    ASSERT_TRUE(QTest::qWaitFor([this] { return global->buttonState() == "fail"; }, 3000));
    EXPECT_EQ(purchase->cart().count(), 2);
    confirm->detachHost();
}

} // namespace

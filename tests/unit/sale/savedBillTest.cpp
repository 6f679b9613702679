// The saved-bill actions of "Sale Records": the edit and its cancel, a unit added later, the
// read-only payment form and the line delete, against the loopback server and the real form
// page.
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/utils/appClock.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "saleFixture.h"
#include "support/lineRemovalSteps.h"

namespace {

using support::textOf;

using saleRecords::bill;
using saleRecords::unit;

// u1 stands on both bills, u2 only on b2 and u9 on neither, so u9 is the unit the tests can add to
// a saved bill.
const Json first = unit("u1", "356789012345601");
const Json second = unit("u2", "356789012345602");
const Json spare = unit("u9", "356789012345699");

// Puts two contrasting bills into the rows for each test. b1 has one line, a GST number and no
// payments; b2 has two lines, a finance company, GST billing off, an earlier date and logged
// payments. The tests name the bills by id and rely on these differences, so a change to either
// bill moves expected bodies in several tests.
class SavedBillTest : public SaleTest
{
protected:
    void SetUp() override
    {
        // The clock is fixed before the base set-up and reset only after the base tear-down, so
        // the fixture's objects live wholly under the one date.
        AppClock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
        SaleTest::SetUp();
        // Editing a bill and adding a unit to it are both refused without this right; the test of
        // refusals takes it away again.
        ASSERT_NO_FATAL_FAILURE(grantRights({{"edit_data", true}}));
        Json one = bill("b1", "RM1", {first});
        one["memberId"]["memberGst"] = "27ABCDE1234F1Z5"; // a GST bill needs the number
        one["isPaymentReceived"] = false;
        one["paymentLogs"] = Json::array();
        // The party's GST number is set on b1 alone. TheEditMakesNoGstBillWithoutAGstNumber needs
        // b2 to stay without one.
        Json two = bill("b2", "RM2", {first, second}, "fc1");
        two["invDate"] = "2024-03-04T00:00:00.000Z";
        two["isGstBilling"] = false;
        // The key pm2 comes twice, so a form that summed the entries (24999.5) or took the last
        // (1.0) would differ from the expected first one, 24998.5. Cash has no entry, which covers
        // the "0" shown for a missing key.
        two["paymentLogs"] = Json::array(
            {{{"second", 5000.0}}, {{"credit", 0}}, {{"pm2", 24998.5}}, {{"pm2", 1.0}}});
        bills = {one, two};
        ASSERT_NO_FATAL_FAILURE(loadBills(bills));
        // Loading the rows has itself sent requests. Without this clear, reloaded() would be true
        // before a test did anything, and the payment test's count of zero requests would fail.
        server.clearRequests();
    }
    void TearDown() override
    {
        SaleTest::TearDown();
        AppClock::reset();
    }

    // Kept after the set-up because the tests serve the same rows again as the answer to a reload.
    std::vector<Json> bills;

    // Leaves a unit picked in the cart without adding it, then goes back. The add form opened next
    // can so be checked not to take that unit over.
    void openCartUnit()
    {
        ASSERT_NO_FATAL_FAILURE(openCart());
        ASSERT_NO_FATAL_FAILURE(pickUnit(first));
        navigator.back();
        // The add form has a skuHelp field too, so the cart's must be gone before a later step
        // looks for one.
        ASSERT_TRUE(view.waitFor([this] { return item(QStringLiteral("skuHelp")) == nullptr; }));
    }

    FormModel *openForm() const { return sale->currentForm(); }
    // Gives nullptr while no form is open. The tests use the result unchecked, so they first wait
    // for the form's title.
    FormField *formField(const char *key) const
    {
        return openForm() ? openForm()->field(QString::fromLatin1(key)) : nullptr;
    }
    void pressSave() { view.click(QStringLiteral("saveButton")); }
    // True once a list request has been recorded since the last clearRequests(), so a test must
    // clear before the action it checks, or an earlier reload would count. It sees the request
    // only, not its answer; the loops therefore also wait for tab1 to stop loading.
    bool reloaded() const
    {
        return QTest::qWaitFor([&] { return !server.requestsTo("common/getAll").empty(); }, 3000);
    }
    // Picks a SKU in the add form and answers its look-up with the unit.
    void pickInAddForm(const Json &found, const char *typed)
    {
        server.answerOnce("common/getOne", ScriptedAnswer::fromJson({{"data", found}}));
        // Counted before the pick so that the helper works however many look-ups came earlier:
        // after one look-up it waits for the second, and a pick that sent none times out.
        const std::size_t before = server.requestsTo("common/getOne").size();
        // Banners of earlier steps do not count: only this look-up's own answer ends the wait.
        const std::size_t bannersBefore = banners.lines().size();
        formField("skuHelp")->pickSuggestion(QString::fromLatin1(typed));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return server.requestsTo("common/getOne").size() == before + 1; }, 3000));
        // The request's arrival does not mean its answer has been handled. A filled sku field
        // marks a found unit, a new banner a failed look-up; either ends the wait, and the caller
        // checks which it got.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !formField("sku")->text().isEmpty() ||
                       banners.lines().size() > bannersBefore;
            },
            3000));
    }
};

// The edit form starts from the bill; its save sends the base query, the values (the blank
// finance left out) and reloads.
TEST_F(SavedBillTest, TheEditSavesDateFinanceAndFlag)
{
    struct Case
    {
        const char *billId;
        const char *finance; // picked before saving; nullptr keeps the bill's
        std::string useData;
    };
    // b1 has no finance company, so its save leaves the key out. b2 sends its own "fc1" when the
    // field is untouched; once the field is blanked, the key is left out rather than sent as an
    // empty string.
    const std::vector<Case> cases = {
        {"b1", nullptr, R"({"invDate":"2024-03-05","isGstBilling":true})"},
        {"b2", nullptr, R"({"invDate":"2024-03-04","financeCompany":"fc1","isGstBilling":false})"},
        {"b2", "", R"({"invDate":"2024-03-04","isGstBilling":false})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.useData);
        // Both the search for the update and reloaded() must see this round's requests only.
        server.clearRequests();
        server.answerOnce("common/updateOne", ScriptedAnswer::fromJson(
                                                  {{"message", "Sale Info Updated Successfully"}}));
        // The reload serves the bills unedited, so the third case finds b2 with "fc1" again,
        // whatever the round before saved.
        server.answer("common/getAll", support::listAnswer(bills));
        sale->myFormInvoice(QString::fromLatin1(c.billId));
        ASSERT_TRUE(steps.titleShown("Edit Sale Invoice"));
        EXPECT_NE(item(QStringLiteral("deleteButton")), nullptr);
        if (c.finance)
            formField("financeCompany")->setValue(QString::fromLatin1(c.finance));
        pressSave();
        const RecordedRequest put = steps.sent("common/updateOne");
        EXPECT_EQ(put.method, "PUT");
        // rfind with start position 0 can match only at the very beginning, which makes this a
        // test for the prefix.
        EXPECT_EQ(put.header("authorization").rfind("Bearer ", 0), 0u);
        // Compared as text, so the order of the keys and the form of the numbers count as well.
        // The bill is named by useUpdateWhere; useWhere stays empty.
        EXPECT_EQ(put.body, R"({"useModel":"SaleInvoice","useWhere":{},"useSort":"invNumber",)"
                            R"("useLimit":1500,"useMessage":"Sale Info","useData":)" +
                                c.useData + R"(,"useUpdateWhere":")" + c.billId +
                                R"(","skipMiddleWare":true})");
        EXPECT_TRUE(reloaded());
        EXPECT_TRUE(view.waitFor([&] { return item(QStringLiteral("pageTitle")) == nullptr; }));
        EXPECT_EQ(banners.lines().back(), "success: Sale Info Updated Successfully");
        // The list's answer must be in before the next round opens its form from the rows.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sale->tab1()->isLoading(); }, 3000));
    }
}

// The edit's delete cancels the bill with every line, after the page's confirmation; a
// failed cancel keeps the form open and reloads nothing.
TEST_F(SavedBillTest, TheEditsDeleteCancelsTheBill)
{
    sale->myFormInvoice(QStringLiteral("b2"));
    ASSERT_TRUE(steps.titleShown("Edit Sale Invoice"));
    // The banner is expected to show the text after "ValidationError: " only, hence "error: No"
    // below.
    server.answerOnce("custom/cancelInvoice", ScriptedAnswer::error(400, "ValidationError: No"));
    view.click(QStringLiteral("deleteButton"));
    EXPECT_EQ(steps.confirm(), "Delete");
    RecordedRequest cancel = steps.sent("custom/cancelInvoice");
    EXPECT_EQ(cancel.method, "POST");
    EXPECT_EQ(cancel.body, R"({"skipMiddleWare":true,"invId":"b2","stockIds":["u1","u2"]})");
    EXPECT_EQ(banners.lines().back(), "error: No");
    // A reload here would mean that the failed cancel was treated as done.
    EXPECT_TRUE(server.noRequestWithin(100ms, "common/getAll"));
    EXPECT_EQ(textOf(item(QStringLiteral("pageTitle"))), "Edit Sale Invoice");

    // The failed attempt's request is dropped so that the next search finds the second one. The
    // form is not opened again: the first attempt must have left it usable.
    server.clearRequests();
    server.answerOnce("custom/cancelInvoice",
                      ScriptedAnswer::fromJson({{"message", "Sale Invoice Cancelled"}}));
    server.answer("common/getAll", support::listAnswer({}));
    view.click(QStringLiteral("deleteButton"));
    EXPECT_EQ(steps.confirm(), "Delete");
    // Called for its wait alone; the body was checked in the first attempt.
    steps.sent("custom/cancelInvoice");
    EXPECT_TRUE(reloaded());
    EXPECT_EQ(banners.lines().back(), "success: Sale Invoice Cancelled");
    EXPECT_TRUE(view.waitFor([&] { return item(QStringLiteral("pageTitle")) == nullptr; }));
}

// Nothing opens for a bill gone from the rows, nor without the edit right.
TEST_F(SavedBillTest, NothingOpensForAGoneBillOrWithoutTheRight)
{
    // Four calls name a bill that is not in the rows. The fifth names a real bill with a line it
    // does not hold, so the line's own check is reached too.
    sale->myFormInvoice(QStringLiteral("gone"));
    sale->addItemLater(QStringLiteral("9000000001"), QStringLiteral("gone"));
    sale->myFormPayment(QStringLiteral("gone"));
    sale->deleteSaleLine(QStringLiteral("gone"), QStringLiteral("u1"));
    sale->deleteSaleLine(QStringLiteral("b2"), QStringLiteral("not-a-line"));
    EXPECT_EQ(sale->currentForm(), nullptr);
    EXPECT_EQ(ConfirmationService::instance()->current(), nullptr);

    // b1 is in the rows, so from here only the missing right can stop the edit and the added unit.
    ASSERT_NO_FATAL_FAILURE(grantRights({{"edit_data", false}}));
    sale->myFormInvoice(QStringLiteral("b1"));
    sale->addItemLater(QStringLiteral("9000000001"), QStringLiteral("b1"));
    EXPECT_EQ(sale->currentForm(), nullptr);
    EXPECT_EQ(banners.lines().back(), "warning: Limited Access!");
    sale->myFormPayment(QStringLiteral("b2"));
    EXPECT_NE(sale->currentForm(), nullptr) << "the payment needs no right";
}

// The added unit: its split rounded once to 2 decimals, the bill party's contact, the reload;
// the form starts with no unit.
TEST_F(SavedBillTest, AnAddedUnitIsSplitToTwoDecimals)
{
    struct Case
    {
        const char *price;
        const char *discount;
        std::int64_t percent;
        std::string amounts; // the four amounts as sent
    };
    // The tax is taken out of the price before the discount: 999 / 1.18 = 846.610..., sent as
    // 846.61, and 999 - 846.61 = 152.39. The discount 9.999 goes out as 10.0 and the selling price
    // as 989.0. At 0 percent the whole price is the basic price.
    const std::vector<Case> cases = {
        {"1180", "0", 18,
         R"("saleBasicPrice":1000.0,"saleGstAmount":180.0,"saleDiscount":0.0,"sellingPrice":1180.0)"},
        {"999", "9.999", 18,
         R"("saleBasicPrice":846.61,"saleGstAmount":152.39,"saleDiscount":10.0,"sellingPrice":989.0)"},
        {"100", "0", 0,
         R"("saleBasicPrice":100.0,"saleGstAmount":0.0,"saleDiscount":0.0,"sellingPrice":100.0)"},
    };
    server.answer("common/getAll", support::listAnswer(bills));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.price);
        server.clearRequests();
        // The cart's look-up found a unit before the first form opened.
        if (&c == &cases.front())
            openCartUnit();
        sale->addItemLater(QStringLiteral("9000000001"), QStringLiteral("b1"));
        ASSERT_TRUE(steps.titleShown("New Sale Item"));
        // A new item has nothing to delete, unlike the edit form, where the button must be there.
        EXPECT_EQ(item(QStringLiteral("deleteButton")), nullptr);
        EXPECT_FALSE(sale->selectedStock()) << "the cart's unit is not the form's";
        // A copy takes the case's tax rate, so the shared unit keeps its own for the other tests.
        Json found = spare;
        found["product"]["productType"]["gstPercent"] = c.percent;
        ASSERT_NO_FATAL_FAILURE(pickInAddForm(found, "356789012345699"));
        EXPECT_EQ(formField("sku")->text(), "356789012345699");
        formField("sellingPrice")->setValue(QString::fromLatin1(c.price));
        formField("discount")->setValue(QString::fromLatin1(c.discount));
        // Ticked here and left alone in ALineDiscountStopsAtItsPrice, so the two tests cover both
        // values sent for hideSku.
        formField("hideSku")->setValue(true);
        server.answerOnce("custom/addSaleLater",
                          ScriptedAnswer::fromJson({{"message", "Sale Item Saved"}}));
        pressSave();
        const RecordedRequest added = steps.sent("custom/addSaleLater");
        // The contact and the bill id are the two arguments given to addItemLater, and productId
        // is the id of the unit looked up.
        EXPECT_EQ(added.body, R"({"productId":"u9",)" + c.amounts +
                                  R"(,"hideSku":true,"currentStatus":"soldOut",)"
                                  R"("saleContact":"9000000001","useUpdateWhere":"b1",)"
                                  R"("skipMiddleWare":true})");
        EXPECT_TRUE(reloaded());
        EXPECT_EQ(banners.lines().back(), "success: Sale Item Saved");
        // A successful save drops the unit but keeps the bill's reference; a failed one keeps the
        // unit, as OnlyTheNamedUnitIsAdded checks.
        EXPECT_FALSE(sale->selectedStock());
        EXPECT_EQ(sale->formEditReference(), "b1");
        EXPECT_TRUE(view.waitFor([&] { return item(QStringLiteral("pageTitle")) == nullptr; }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sale->tab1()->isLoading(); }, 3000));
    }
}

// "Gst Billing" ticked in the edit of a bill whose party has no GST number is refused as
// billing refuses it, and nothing is sent; unticked, the same form saves.
TEST_F(SavedBillTest, TheEditMakesNoGstBillWithoutAGstNumber)
{
    sale->myFormInvoice(QStringLiteral("b2"));
    ASSERT_TRUE(steps.titleShown("Edit Sale Invoice"));
    formField("isGstBilling")->setValue(true);
    // The next check compares the whole list, so banners from earlier steps must be gone.
    banners.clear();
    pressSave();
    EXPECT_EQ(banners.lines(), std::vector<std::string>{"error: GST is Made Compulsory"});
    EXPECT_TRUE(server.noRequestWithin(300ms, "common/updateOne"));
    // A refusal must not leave the screen busy, since the same form is saved again below.
    EXPECT_FALSE(sale->isProcessing());
    EXPECT_EQ(textOf(item(QStringLiteral("pageTitle"))), "Edit Sale Invoice");

    formField("isGstBilling")->setValue(false);
    server.answerOnce("common/updateOne",
                      ScriptedAnswer::fromJson({{"message", "Sale Info Updated Successfully"}}));
    server.answer("common/getAll", support::listAnswer(bills));
    pressSave();
    EXPECT_EQ(steps.sent("common/updateOne").json()["useData"],
              Json::parse(R"({"invDate":"2024-03-04","financeCompany":"fc1",)"
                          R"("isGstBilling":false})"));
    EXPECT_TRUE(reloaded());
    // Lets the reload finish before the fixture is torn down.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sale->tab1()->isLoading(); }, 3000));
}

// A line's discount may take its whole price (a free unit) but no more, in the sale cart as
// in a unit added to a saved bill: above it the banner shows and nothing changes or goes out;
// equal and below make the line.
TEST_F(SavedBillTest, ALineDiscountStopsAtItsPrice)
{
    struct Case
    {
        const char *name, *discount;
        bool refused;
        double cartDiscount, cartSelling;
        std::string sentAmounts;
    };
    // The limit is tried a hundredth above, exactly at and just below the price of 1180. The basic
    // price and tax stay 1000 and 180 whatever the discount; only the selling price falls, 1180 -
    // 1179.5 = 0.5. The refused case's amounts are not read.
    const Case cases[] = {
        {"above", "1180.01", true, 0, 0, ""},
        {"equal", "1180", false, 1180.0, 0.0,
         R"("saleBasicPrice":1000.0,"saleGstAmount":180.0,"saleDiscount":1180.0,"sellingPrice":0.0)"},
        {"below", "1179.5", false, 1179.5, 0.5,
         R"("saleBasicPrice":1000.0,"saleGstAmount":180.0,"saleDiscount":1179.5,"sellingPrice":0.5)"},
    };
    const std::vector<std::string> refusal{"error: Discount Above Price"};

    // The sale cart.
    ASSERT_NO_FATAL_FAILURE(openCart());
    // Gives each case its own unit, d0 to d2, so no cart line repeats another's. The SKU ends in
    // this number and keeps its 15 digits while it is a single digit.
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("cart ") + c.name);
        banners.clear();
        // The count is compared with the one before the press because the cart keeps its lines
        // between cases: 0 stays 0, then goes to 1 and 2.
        const int before = sale->cart().count();
        ASSERT_NO_FATAL_FAILURE(
            pickUnit(unit("d" + std::to_string(n), "35678901234570" + std::to_string(n))));
        ++n;
        itemField("sellingPrice")->setValue(QStringLiteral("1180"));
        itemField("discount")->setValue(QString::fromLatin1(c.discount));
        sale->addToCart();
        if (c.refused) {
            EXPECT_EQ(banners.lines(), refusal);
            EXPECT_EQ(sale->cart().count(), before);
            EXPECT_TRUE(sale->selectedStock()) << "the unit stays picked";
            EXPECT_EQ(itemField("discount")->text(), c.discount);
            continue;
        }
        EXPECT_TRUE(banners.lines().empty());
        ASSERT_EQ(sale->cart().count(), before + 1);
        // Exact comparison of doubles works here because 1180, 1179.5, 0.5 and 0 all have exact
        // binary forms.
        EXPECT_EQ(sale->cart().lines().back().saleDiscount, c.cartDiscount);
        EXPECT_EQ(sale->cart().lines().back().sellingPrice, c.cartSelling);
    }
    // The cart page must be gone before the add form opens, as both have a skuHelp field.
    navigator.back();
    ASSERT_TRUE(view.waitFor([this] { return item(QStringLiteral("skuHelp")) == nullptr; }));

    // A unit added later to bill b1.
    server.answer("common/getAll", support::listAnswer(bills));
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("added later ") + c.name);
        server.clearRequests();
        banners.clear();
        sale->addItemLater(QStringLiteral("9000000001"), QStringLiteral("b1"));
        ASSERT_TRUE(steps.titleShown("New Sale Item"));
        ASSERT_NO_FATAL_FAILURE(pickInAddForm(spare, "356789012345699"));
        formField("sellingPrice")->setValue(QStringLiteral("1180"));
        formField("discount")->setValue(QString::fromLatin1(c.discount));
        // Scripted before the press, since the save goes out at once. The answer is the same for
        // each case, so one left unused by the refusal would change nothing in the next round.
        server.answerOnce("custom/addSaleLater",
                          ScriptedAnswer::fromJson({{"message", "Sale Item Saved"}}));
        pressSave();
        if (c.refused) {
            EXPECT_EQ(banners.lines(), refusal);
            EXPECT_TRUE(server.noRequestWithin(300ms, "custom/addSaleLater"));
            EXPECT_FALSE(sale->isProcessing());
            EXPECT_EQ(textOf(item(QStringLiteral("pageTitle"))), "New Sale Item");
            // The refused form stays open, so the test closes it itself; in the other cases the
            // save does that.
            navigator.back();
            ASSERT_TRUE(view.waitFor([&] { return item(QStringLiteral("pageTitle")) == nullptr; }));
            continue;
        }
        EXPECT_EQ(steps.sent("custom/addSaleLater").body,
                  R"({"productId":"u9",)" + c.sentAmounts +
                      R"(,"hideSku":false,"currentStatus":"soldOut",)"
                      R"("saleContact":"9000000001","useUpdateWhere":"b1","skipMiddleWare":true})");
        EXPECT_TRUE(reloaded());
        EXPECT_TRUE(view.waitFor([&] { return item(QStringLiteral("pageTitle")) == nullptr; }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sale->tab1()->isLoading(); }, 3000));
    }
}

// No unit, or a unit other than the box names (its own look-up failed), is refused before
// anything is sent; a failed save keeps the form and the unit.
TEST_F(SavedBillTest, OnlyTheNamedUnitIsAdded)
{
    // Three attempts on one form: a SKU typed but not picked, a picked unit followed by a failed
    // look-up of another SKU, and the right unit with a save the server refuses.
    sale->addItemLater(QStringLiteral("9000000001"), QStringLiteral("b2"));
    ASSERT_TRUE(steps.titleShown("New Sale Item"));
    formField("skuHelp")->typed(QStringLiteral("356789012345699"));
    formField("sellingPrice")->setValue(QStringLiteral("1180"));
    pressSave();
    EXPECT_EQ(formField("skuHelp")->error(), "This is Required") << "typed, never picked";
    ASSERT_NO_FATAL_FAILURE(pickInAddForm(spare, "356789012345699"));
    // The form has held u9 since the pick above, while the box is about to name 356789012345698.
    // Saving must not send u9 under that other SKU.
    server.answerOnce("common/getOne", ScriptedAnswer::fromJson({{"data", nullptr}}));
    formField("skuHelp")->pickSuggestion(QStringLiteral("356789012345698"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return server.requestsTo("common/getOne").size() == 2; }, 3000));
    // A total of one banner also shows that the first refusal appeared at the box alone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return banners.lines().size() == 1; }, 3000));
    EXPECT_EQ(banners.lines().back(), "warning: 356789012345698 SKU Not Found");
    pressSave();
    EXPECT_EQ(banners.lines().back(), "error: No Product Selected");
    EXPECT_TRUE(server.noRequestWithin(100ms, "custom/addSaleLater"));

    // Picking the unit again makes box and unit agree, so the next save gets as far as the server.
    ASSERT_NO_FATAL_FAILURE(pickInAddForm(spare, "356789012345699"));
    server.answerOnce("custom/addSaleLater", ScriptedAnswer::error(400, "Stock Not Available"));
    pressSave();
    steps.sent("custom/addSaleLater");
    EXPECT_EQ(banners.lines().back(), "error: Stock Not Available");
    EXPECT_TRUE(sale->selectedStock());
    EXPECT_EQ(textOf(item(QStringLiteral("pageTitle"))), "New Sale Item");
    EXPECT_TRUE(server.noRequestWithin(100ms, "common/getAll"));
}

// The payment form of a paid bill: each field the first log entry of its key, "0" for none,
// read-only; Save only closes.
TEST_F(SavedBillTest, ThePaymentFormShowsTheLoggedAmounts)
{
    sale->myFormPayment(QStringLiteral("b2"));
    // The total is not worked out from the log: b1, with an empty log, has the same title below.
    ASSERT_TRUE(steps.titleShown("New Payment Info : Total : ₹29,998.00"));
    std::vector<std::pair<std::string, std::string>> shown;
    // Collected as pairs in form order, so one comparison checks the labels, their order and the
    // amounts. The text keeps the logged number's decimal, "5000.0".
    for (const FormField *f : openForm()->fields()) {
        EXPECT_TRUE(f->readOnly());
        shown.emplace_back(f->label().toStdString(), f->text().toStdString());
    }
    EXPECT_EQ(
        shown,
        (std::vector<std::pair<std::string, std::string>>{
            {"Credit Amount", "0"}, {"Second Hand", "5000.0"}, {"Cash", "0"}, {"UPI", "24998.5"}}));
    EXPECT_EQ(sale->selectedInvoice(), "b2");
    pressSave();
    EXPECT_TRUE(view.waitFor([&] { return item(QStringLiteral("pageTitle")) == nullptr; }));
    // Counts from the clear in SetUp, so it covers opening the form as well as Save.
    EXPECT_EQ(server.requestCount(), 0u);

    sale->myFormPayment(QStringLiteral("b1"));
    ASSERT_TRUE(steps.titleShown("New Payment Info : Total : ₹29,998.00"));
    for (const FormField *f : openForm()->fields())
        EXPECT_EQ(f->text(), "0") << f->key().toStdString();
}

// A line of a bill of two is deleted alone, a bill's only line cancels the bill; a second
// press while one runs is ignored, a refused answer reloads nothing.
TEST_F(SavedBillTest, LineDeletes)
{
    const std::vector<support::LineRemoval> cases = {
        {"b2", "u2", "Delete Item", "custom/deleteSaleSingle",
         R"({"skipMiddleWare":true,"invId":"b2","stockId":"u2"})"},
        {"b1", "u1", "Cancel Invoice", "custom/cancelInvoice",
         R"({"skipMiddleWare":true,"invId":"b1","stockIds":["u1"]})"},
    };
    // The reload brings both bills back whole, so b2 still has two lines for the refused delete at
    // the end.
    server.answer("common/getAll", support::listAnswer(bills));
    for (const support::LineRemoval &c : cases) {
        SCOPED_TRACE(c.command);
        const auto press = [&] {
            sale->deleteSaleLine(QString::fromLatin1(c.billId), QString::fromLatin1(c.stockId));
        };
        // Filled through a parameter because a function that uses the ASSERT macros must return
        // void.
        RecordedRequest removed;
        ASSERT_NO_FATAL_FAILURE(support::removeLineOnce(steps, server, c, press, removed));
        EXPECT_EQ(removed.body, c.body);
        // One request in all is the proof that the second press sent nothing.
        EXPECT_EQ(server.requestsTo(c.command).size(), 1u);
        EXPECT_TRUE(reloaded());
        EXPECT_EQ(banners.lines().back(), "success: Done");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sale->tab1()->isLoading(); }, 3000));
    }
    server.clearRequests();
    server.answerOnce("custom/deleteSaleSingle", ScriptedAnswer::error(400, "Refused"));
    sale->deleteSaleLine(QStringLiteral("b2"), QStringLiteral("u1"));
    EXPECT_EQ(steps.confirm(), "Delete Item");
    steps.sent("custom/deleteSaleSingle");
    EXPECT_EQ(banners.lines().back(), "error: Refused");
    EXPECT_TRUE(server.noRequestWithin(100ms, "common/getAll"));
    // The same line is tried again to show that the refused delete has not blocked the next one.
    // This time the question is declined, and no request of any kind may follow.
    sale->deleteSaleLine(QStringLiteral("b2"), QStringLiteral("u1"));
    EXPECT_EQ(steps.confirm(false), "Delete Item");
    EXPECT_TRUE(server.noRequestWithin(100ms));
}

} // namespace

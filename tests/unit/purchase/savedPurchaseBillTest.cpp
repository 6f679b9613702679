// The saved bills of the purchase page: the bill body and its line buttons, the bill edit and
// its cancel, a unit added later and a unit taken out, against the loopback server and the
// real form page.
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "purchaseFixture.h"
#include "support/lineRemovalSteps.h"
#include "support/timerWait.h"

namespace {

using support::textOf;

// A bill whose unit lines have these ids and stock states, with ledger entry "t-<id>".
Json billWith(const std::string &id, const std::vector<std::pair<std::string, std::string>> &units)
{
    Json made = purchaseRecords::bill(id, "V-" + id, "SGST", 3960, "2024-03-05");
    const Json line = made["stock"][0];
    made["stock"] = Json::array();
    for (const auto &[unitId, status] : units) {
        Json unit = line;
        unit["_id"] = unitId;
        unit["sku"] = "SKU-" + unitId;
        unit["currentStatus"] = status;
        unit["product"]["profileImage"] = ""; // a text avatar; no picture to fetch
        made["stock"].push_back(unit);
    }
    made["finalQty"] = units.size();
    made["transaction"]["_id"] = "t-" + id;
    return made;
}

class SavedPurchaseBillTest : public PurchaseTest
{
protected:
    void SetUp() override
    {
        PurchaseTest::SetUp();
        ASSERT_TRUE(grantActivityControls({{"add_data", true}, {"edit_data", true}}));
        bills = {billWith("b1", {{"u1", "inStock"}, {"u2", "inStock"}}),
                 billWith("b2", {{"u3", "inStock"}}),
                 billWith("b3", {{"u4", "soldOut"}, {"u5", "inStock"}})};
        server.answerOnce("common/getAll", support::listAnswer(bills));
        purchase->onReady();
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return purchase->tab1()->data()->count() == 3; }, 5000));
        server.clearRequests();
    }

    FormField *formField(const char *key) const
    {
        FormModel *form = purchase->currentForm();
        return form ? form->field(QString::fromLatin1(key)) : nullptr;
    }
    std::string shownTitle() const { return textOf(item(QStringLiteral("pageTitle"))); }
    // The form page is gone from the stack (its title with it).
    bool formPageShown() const { return item(QStringLiteral("pageTitle")) != nullptr; }
    bool reloaded() const
    {
        return QTest::qWaitFor([&] { return !server.requestsTo("common/getAll").empty(); }, 3000);
    }
    void reloadSettled() const
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !purchase->tab1()->isLoading(); }, 3000));
    }
    // The add form of bill b1 with model m1 (10 at 18 %) and colour Black picked.
    void openAddForm()
    {
        purchase->addItemLater(QStringLiteral("b1"));
        ASSERT_TRUE(steps.titleShown("New Purchase Item"));
        server.answerOnce(
            "common/getAll",
            support::listAnswer({purchaseRecords::model("m1", "Nova 12", 10, {"sv1", "sv2"})}));
        formField("productType")->setValue(QStringLiteral("pt1"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return purchase->modelEntries().size() == 1; }, 3000));
        waitPastTimers(AllPurchaseController::fieldResetDelay);
        ASSERT_EQ(formField("model")->filteredOptions(QString()).size(), 1)
            << "offered in the form";
        formField("model")->setValue(QStringLiteral("m1"));
        waitPastTimers(AllPurchaseController::fieldResetDelay);
        formField("pcolor")->setValue(QStringLiteral("sv1"));
        server.clearRequests();
    }

    std::vector<Json> bills;
};

// A bill's body: its sums and, by the units' states, which lines offer a delete and what it
// says; the edit form's delete follows the all-in-stock flag.
TEST_F(SavedPurchaseBillTest, LineButtonsFollowTheUnitsStates)
{
    struct Case
    {
        const char *billId;
        bool allInStock;
        std::vector<std::string> tooltips; // per line; "" for no button
    };
    const std::vector<Case> cases = {
        {"b1", true, {"Delete Item", "Delete Item"}},
        {"b2", true, {"Cancel Invoice"}},
        {"b3", false, {"", "Delete Item"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.billId);
        const QVariantMap body = purchase->billBody(QString::fromLatin1(c.billId));
        EXPECT_EQ(body.value("totals").toString(), "22000.0 + 3960.0 = 25960.0");
        EXPECT_EQ(body.value("allInStock").toBool(), c.allInStock);
        const QVariantList lines = body.value("lines").toList();
        ASSERT_EQ(lines.size(), qsizetype(c.tooltips.size()));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QVariantMap line = lines[i].toMap();
            EXPECT_EQ(line.value("deleteTooltip").toString().toStdString(), c.tooltips[i]);
            EXPECT_EQ(line.value("amounts").toString(), "11000.0 + 1980.0[18%] = 12980.0");
            EXPECT_EQ(line.value("brandColour").toString(), "Acme | Black | ");
        }

        purchase->myFormInvoice(QString::fromLatin1(c.billId));
        ASSERT_TRUE(steps.titleShown("Edit Purchase Invoice"));
        EXPECT_EQ(item(QStringLiteral("deleteButton")) != nullptr, c.allInStock);
        navigator.back();
        ASSERT_TRUE(view.waitFor([this] { return !formPageShown(); }));
    }
    EXPECT_TRUE(purchase->billBody(QStringLiteral("gone")).isEmpty());
}

// An untouched bill's edit sends its own values as texts; the form closes, the banner shows
// and the list reloads. A second press while the save runs sends nothing more.
TEST_F(SavedPurchaseBillTest, TheEditOfAnUntouchedBill)
{
    purchase->myFormInvoice(QStringLiteral("b1"));
    ASSERT_TRUE(steps.titleShown("Edit Purchase Invoice"));
    EXPECT_EQ(formField("invDate")->value().toString(), "2024-03-05");
    EXPECT_EQ(formField("invDate")->text(), "Tue, 05-03-2024");
    EXPECT_EQ(formField("invNumber")->text(), "V-b1");
    EXPECT_EQ(formField("invDiscount")->text(), "0.0");
    EXPECT_EQ(formField("invAddCharges")->text(), "99.6");

    server.answerOnce("custom/modifyPurchase",
                      ScriptedAnswer::fromJson({{"message", "Invoice Updated"}}).after(200ms));
    server.answer("common/getAll", support::listAnswer(bills));
    view.click(QStringLiteral("saveButton"));
    view.click(QStringLiteral("saveButton"));
    const RecordedRequest saved = steps.sent("custom/modifyPurchase");
    EXPECT_EQ(saved.method, "POST");
    EXPECT_EQ(saved.header("authorization"), "Bearer " + support::testToken().toStdString());
    EXPECT_EQ(saved.body, R"({"actionType":"editInvoice","invId":"b1","stockId":"",)"
                          R"("skipMiddleWare":true,"invDate":"2024-03-05","invNumber":"V-b1",)"
                          R"("invDiscount":"0.0","invAddCharges":"99.6"})");
    EXPECT_EQ(server.requestsTo("custom/modifyPurchase").size(), 1u);
    EXPECT_TRUE(reloaded());
    EXPECT_EQ(banners.lines().back(), "success: Invoice Updated");
    EXPECT_TRUE(view.waitFor([this] { return !formPageShown(); }));
    reloadSettled();
}

// The edit's discount may take up to the bill's sub-total plus the charges the form holds
// (25960.0 + 99.6), never more: above it the banner shows and nothing is sent; equal and
// below are sent as typed.
TEST_F(SavedPurchaseBillTest, TheEditsDiscountStopsAtTheTotal)
{
    struct Case
    {
        const char *name, *discount, *charges;
        bool refused;
    };
    const Case cases[] = {
        {"above", "26059.61", "99.6", true},
        {"equal", "26059.6", "99.6", false},
        {"below", "100", "99.6", false},
        {"aboveTheEditedCharges", "25960.01", "0", true},
    };
    server.answer("common/getAll", support::listAnswer(bills));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        banners.clear();
        purchase->myFormInvoice(QStringLiteral("b1"));
        ASSERT_TRUE(steps.titleShown("Edit Purchase Invoice"));
        formField("invDiscount")->setValue(QString::fromLatin1(c.discount));
        formField("invAddCharges")->setValue(QString::fromLatin1(c.charges));
        server.answerOnce("custom/modifyPurchase",
                          ScriptedAnswer::fromJson({{"message", "Invoice Updated"}}));
        view.click(QStringLiteral("saveButton"));
        if (c.refused) {
            EXPECT_EQ(banners.lines(), std::vector<std::string>{"error: Discount Above Total"});
            EXPECT_TRUE(server.noRequestWithin(300ms, "custom/modifyPurchase"));
            EXPECT_FALSE(global->isProcessing());
            EXPECT_EQ(shownTitle(), "Edit Purchase Invoice");
            navigator.back();
            ASSERT_TRUE(view.waitFor([this] { return !formPageShown(); }));
            continue;
        }
        EXPECT_EQ(steps.sent("custom/modifyPurchase").body,
                  std::string(R"({"actionType":"editInvoice","invId":"b1","stockId":"",)"
                              R"("skipMiddleWare":true,"invDate":"2024-03-05","invNumber":"V-b1",)"
                              R"("invDiscount":")") +
                      c.discount + R"(","invAddCharges":")" + c.charges + R"("})");
        EXPECT_TRUE(reloaded());
        EXPECT_TRUE(view.waitFor([this] { return !formPageShown(); }));
        reloadSettled();
    }
}

// The form's delete cancels the bill with every line in the bill's order and its ledger
// entry; a refused cancel keeps the form open and reloads nothing.
TEST_F(SavedPurchaseBillTest, TheEditsDeleteCancelsTheBill)
{
    purchase->myFormInvoice(QStringLiteral("b1"));
    ASSERT_TRUE(steps.titleShown("Edit Purchase Invoice"));
    server.answerOnce("custom/cancelPurchaseInvoice",
                      ScriptedAnswer::error(400, "ValidationError: Unit Sold"));
    view.click(QStringLiteral("deleteButton"));
    EXPECT_EQ(steps.confirm(), "Delete");
    const RecordedRequest cancel = steps.sent("custom/cancelPurchaseInvoice");
    EXPECT_EQ(cancel.method, "POST");
    EXPECT_EQ(cancel.body, R"({"skipMiddleWare":true,"invId":"b1","stockIds":["u1","u2"],)"
                           R"("transactionId":"t-b1"})");
    EXPECT_EQ(banners.lines().back(), "error: Unit Sold");
    EXPECT_TRUE(server.noRequestWithin(100ms, "common/getAll"));
    EXPECT_EQ(shownTitle(), "Edit Purchase Invoice");

    server.clearRequests();
    server.answerOnce("custom/cancelPurchaseInvoice",
                      ScriptedAnswer::fromJson({{"message", "Invoice Cancelled"}}));
    server.answer("common/getAll", support::listAnswer({}));
    view.click(QStringLiteral("deleteButton"));
    EXPECT_EQ(steps.confirm(), "Delete");
    steps.sent("custom/cancelPurchaseInvoice");
    EXPECT_TRUE(reloaded());
    EXPECT_EQ(banners.lines().back(), "success: Invoice Cancelled");
    EXPECT_TRUE(view.waitFor([this] { return !formPageShown(); }));
    reloadSettled();
}

// Taking out a unit: a bill of several loses the line, a bill's only unit cancels the bill;
// no right is needed, nothing closes, a second press while it runs is ignored, a sold unit
// is never asked about and a refused removal reloads nothing.
TEST_F(SavedPurchaseBillTest, TakingOutAUnit)
{
    ASSERT_TRUE(grantActivityControls({{"add_data", false}, {"edit_data", false}}));
    const std::vector<support::LineRemoval> cases = {
        {"b1", "u2", "Delete Item", "custom/modifyPurchase",
         R"({"actionType":"deleteSingle","skipMiddleWare":true,"invId":"b1","stockId":"u2"})"},
        {"b2", "u3", "Cancel Invoice", "custom/cancelPurchaseInvoice",
         R"({"skipMiddleWare":true,"invId":"b2","stockIds":["u3"],"transactionId":"t-b2"})"},
        {"b3", "u5", "Delete Item", "custom/modifyPurchase",
         R"({"actionType":"deleteSingle","skipMiddleWare":true,"invId":"b3","stockId":"u5"})"},
    };
    server.answer("common/getAll", support::listAnswer(bills));
    const int pagesBefore = navigator.depth();
    for (const support::LineRemoval &c : cases) {
        SCOPED_TRACE(c.stockId);
        const auto press = [&] {
            purchase->removeUnitLine(QString::fromLatin1(c.billId), QString::fromLatin1(c.stockId));
        };
        RecordedRequest removed;
        ASSERT_NO_FATAL_FAILURE(support::removeLineOnce(steps, server, c, press, removed));
        EXPECT_EQ(removed.method, "POST");
        EXPECT_EQ(removed.body, c.body);
        EXPECT_EQ(server.requestsTo(c.command).size(), 1u);
        EXPECT_TRUE(reloaded());
        EXPECT_EQ(banners.lines().back(), "success: Done");
        reloadSettled();
    }
    EXPECT_EQ(navigator.depth(), pagesBefore) << "no page closes";

    server.clearRequests();
    purchase->removeUnitLine(QStringLiteral("b3"), QStringLiteral("u4")); // sold
    purchase->removeUnitLine(QStringLiteral("gone"), QStringLiteral("u1"));
    purchase->removeUnitLine(QStringLiteral("b1"), QStringLiteral("not-a-line"));
    EXPECT_EQ(ConfirmationService::instance()->current(), nullptr);

    server.answerOnce("custom/modifyPurchase", ScriptedAnswer::error(400, "Refused"));
    purchase->removeUnitLine(QStringLiteral("b1"), QStringLiteral("u1"));
    EXPECT_EQ(steps.confirm(), "Delete Item");
    steps.sent("custom/modifyPurchase");
    EXPECT_EQ(banners.lines().back(), "error: Refused");
    EXPECT_TRUE(server.noRequestWithin(100ms, "common/getAll"));
    purchase->removeUnitLine(QStringLiteral("b1"), QStringLiteral("u1"));
    EXPECT_EQ(steps.confirm(false), "Delete Item");
    EXPECT_TRUE(server.noRequestWithin(100ms));
}

// Without the edit right neither the edit nor the add form opens; a bill gone from the rows
// opens nothing either.
TEST_F(SavedPurchaseBillTest, EditAndAddNeedTheEditRight)
{
    purchase->myFormInvoice(QStringLiteral("gone"));
    purchase->addItemLater(QStringLiteral("gone"));
    EXPECT_EQ(purchase->currentForm(), nullptr);
    EXPECT_TRUE(banners.lines().empty());

    ASSERT_TRUE(grantActivityControls({{"add_data", true}, {"edit_data", false}}));
    for (const auto &open : std::vector<std::function<void()>>{
             [this] { purchase->myFormInvoice(QStringLiteral("b1")); },
             [this] { purchase->addItemLater(QStringLiteral("b1")); }}) {
        banners.clear();
        open();
        EXPECT_EQ(purchase->currentForm(), nullptr);
        ASSERT_FALSE(banners.lines().empty());
        EXPECT_EQ(banners.lines().back(), "warning: Limited Access!");
    }
    EXPECT_TRUE(server.noRequestWithin(100ms));
}

// A unit added later: the price split to 3 decimals, not 2 (10 at 18 % is 8.475 + 1.525),
// the SKU trimmed, always from a vendor; the chosen model is let go after the save.
TEST_F(SavedPurchaseBillTest, AUnitAddedLater)
{
    ASSERT_NO_FATAL_FAILURE(openAddForm());
    EXPECT_FALSE(formField("sku")->text().isEmpty()) << "a new SKU to start with";
    EXPECT_EQ(formField("dealerPrice")->text(), "10.0");
    EXPECT_EQ(item(QStringLiteral("deleteButton")), nullptr);
    formField("sku")->setValue(QStringLiteral("  PQR12345 "));

    server.answerOnce("custom/modifyPurchase",
                      ScriptedAnswer::fromJson({{"message", "Unit Added"}}).after(200ms));
    server.answer("common/getAll", support::listAnswer(bills));
    view.click(QStringLiteral("saveButton"));
    view.click(QStringLiteral("saveButton"));
    const RecordedRequest added = steps.sent("custom/modifyPurchase");
    EXPECT_EQ(added.body, R"({"actionType":"addSingle","product":"m1","pcolor":"sv1",)"
                          R"("sku":"PQR12345","gstPercent":18,"basicPrice":8.475,)"
                          R"("gstAmount":1.525,"costPrice":10.0,"purchaseSource":"Vendor",)"
                          R"("invId":"b1","stockId":"","skipMiddleWare":true})");
    EXPECT_EQ(server.requestsTo("custom/modifyPurchase").size(), 1u);
    EXPECT_TRUE(reloaded());
    EXPECT_EQ(banners.lines().back(), "success: Unit Added");
    EXPECT_TRUE(view.waitFor([this] { return !formPageShown(); }));
    EXPECT_FALSE(purchase->chosenModel().has_value());
    reloadSettled();
}

// The models loaded for the picked type are offered as soon as the picker opens, before
// anything is typed in its search box.
TEST_F(SavedPurchaseBillTest, TheAddFormOffersTheLoadedModels)
{
    ASSERT_NO_FATAL_FAILURE(openAddForm());
    view.click(QStringLiteral("model"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("pickerEntry0")));
    EXPECT_EQ(item(QStringLiteral("pickerEntry1")), nullptr);
}

// A padded SKU too short once trimmed, or a model the loaded models do not hold, sends
// nothing; the form stays open with its values.
TEST_F(SavedPurchaseBillTest, AnAddedUnitIsCheckedFirst)
{
    ASSERT_NO_FATAL_FAILURE(openAddForm());
    formField("sku")->setValue(QStringLiteral("  PQR1  "));
    view.click(QStringLiteral("saveButton"));
    EXPECT_EQ(formField("sku")->error(), "Invalid SKU");
    EXPECT_TRUE(server.noRequestWithin(150ms));

    formField("sku")->setValue(QStringLiteral("PQR12345"));
    formField("dealerPrice")->setValue(QStringLiteral("-5"));
    view.click(QStringLiteral("saveButton"));
    EXPECT_EQ(formField("dealerPrice")->error(), "Invalid Number");
    EXPECT_TRUE(server.noRequestWithin(150ms));
    EXPECT_EQ(shownTitle(), "New Purchase Item");
}

// As a person does it on the page: a bill opened to its units, a line's delete confirmed,
// the list asked again.
TEST_F(SavedPurchaseBillTest, ALineDeletedFromThePage)
{
    server.answer("common/getAll", support::listAnswer(bills));
    ASSERT_TRUE(navigator.push(QStringLiteral("/all-purchase")));
    ASSERT_TRUE(view.waitFor(QStringLiteral("purchaseBillRow0")));
    EXPECT_EQ(item(QStringLiteral("billLine0")), nullptr) << "bills start folded";
    view.click(view.itemIn(QStringLiteral("purchaseBillRow0"), QStringLiteral("expandBill")));
    ASSERT_TRUE(view.waitFor(QStringLiteral("billLine1")));
    EXPECT_EQ(textOf(view.itemIn(QStringLiteral("purchaseBillRow0"), QStringLiteral("billTotals"))),
              "22000.0 + 3960.0 = 25960.0");

    server.clearRequests();
    server.answerOnce("custom/modifyPurchase", ScriptedAnswer::fromJson({{"message", "Removed"}}));
    view.click(view.itemIn(QStringLiteral("billLine1"), QStringLiteral("deleteLine")));
    EXPECT_EQ(steps.confirm(), "Delete Item");
    EXPECT_EQ(steps.sent("custom/modifyPurchase").body,
              R"({"actionType":"deleteSingle","skipMiddleWare":true,"invId":"b1","stockId":"u2"})");
    EXPECT_TRUE(reloaded());
    EXPECT_EQ(banners.lines().back(), "success: Removed");
    reloadSettled();
    EXPECT_TRUE(view.waitFor(QStringLiteral("purchaseBillRow0")));
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

} // namespace

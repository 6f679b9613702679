// The saved-bill actions of "Sale Records": the edit and its cancel, a unit added later, the
// read-only payment form and the line delete, against the loopback server and the real form
// page.
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/utils/appClock.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "saleFixture.h"

namespace {

using saleRecords::bill;
using saleRecords::unit;

const Json first = unit("u1", "356789012345601");
const Json second = unit("u2", "356789012345602");
const Json spare = unit("u9", "356789012345699");

std::string textOf(const QQuickItem *item)
{
    return item ? item->property("text").toString().toStdString() : std::string();
}

class SavedBillTest : public SaleTest
{
protected:
    void SetUp() override
    {
        AppClock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
        SaleTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(grantRights({{"edit_data", true}}));
        Json one = bill("b1", "RM1", {first});
        one["isPaymentReceived"] = false;
        Json two = bill("b2", "RM2", {first, second}, "fc1");
        two["invDate"] = "2024-03-04T00:00:00.000Z";
        two["isGstBilling"] = false;
        two["paymentLogs"] = Json::array(
            {{{"second", 5000.0}}, {{"credit", 0}}, {{"pm2", 24998.5}}, {{"pm2", 1.0}}});
        bills = {one, two};
        ASSERT_NO_FATAL_FAILURE(loadBills(bills));
        server.clearRequests();
    }
    void TearDown() override
    {
        SaleTest::TearDown();
        AppClock::reset();
    }

    std::vector<Json> bills;

    FormModel *openForm() const { return sale->currentForm(); }
    FormField *formField(const char *key) const
    {
        return openForm() ? openForm()->field(QString::fromLatin1(key)) : nullptr;
    }
    bool formShown(const std::string &title) const
    {
        const bool shown =
            view.waitFor([&] { return textOf(item(QStringLiteral("pageTitle"))) == title; }, 3000);
        if (!shown) {
            ADD_FAILURE() << "title " << textOf(item(QStringLiteral("pageTitle"))) << " form "
                          << (sale->currentForm() != nullptr) << " routes " << routes.size();
            for (const auto &w : view.warnings())
                ADD_FAILURE() << w;
        }
        return shown;
    }
    void pressSave() { view.click(QStringLiteral("saveButton")); }
    // Waits for the request, then for the busy flag to drop.
    RecordedRequest sent(const std::string &command)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !server.requestsTo(command).empty(); }, 3000))
            << command;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !global->isProcessing(); }, 3000));
        const auto requests = server.requestsTo(command);
        return requests.empty() ? RecordedRequest{} : requests.back();
    }
    bool reloaded() const
    {
        return QTest::qWaitFor([&] { return !server.requestsTo("common/getAll").empty(); }, 3000);
    }
    // Answers the confirmation dialog as a person would; its question's action.
    std::string confirm(bool yes = true)
    {
        if (!view.waitFor(QStringLiteral("confirmButton")))
            return "no question";
        ConfirmationRequest *asked = ConfirmationService::instance()->current();
        const std::string action = asked ? asked->action().toStdString() : std::string();
        EXPECT_EQ(textOf(item(QStringLiteral("subText"))), "You won't be able to revert this!");
        view.click(yes ? QStringLiteral("confirmButton") : QStringLiteral("cancelButton"));
        EXPECT_TRUE(
            view.waitFor([this] { return item(QStringLiteral("confirmButton")) == nullptr; }));
        return action;
    }
    // Picks a SKU in the add form and answers its look-up with the unit.
    void pickInAddForm(const Json &found, const char *typed)
    {
        server.answerOnce("common/getOne", ScriptedAnswer::fromJson({{"data", found}}));
        const std::size_t before = server.requestsTo("common/getOne").size();
        formField("skuHelp")->pickSuggestion(QString::fromLatin1(typed));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return server.requestsTo("common/getOne").size() == before + 1; }, 3000));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !formField("sku")->text().isEmpty() || banners.lines().size() > 0; },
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
    const std::vector<Case> cases = {
        {"b1", nullptr, R"({"invDate":"2024-03-05","isGstBilling":true})"},
        {"b2", nullptr, R"({"invDate":"2024-03-04","financeCompany":"fc1","isGstBilling":false})"},
        {"b2", "", R"({"invDate":"2024-03-04","isGstBilling":false})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.useData);
        server.clearRequests();
        server.answerOnce("common/updateOne", ScriptedAnswer::fromJson(
                                                  {{"message", "Sale Info Updated Successfully"}}));
        server.answer("common/getAll", support::listAnswer(bills));
        sale->myFormInvoice(QString::fromLatin1(c.billId));
        ASSERT_TRUE(formShown("Edit Sale Invoice"));
        EXPECT_NE(item(QStringLiteral("deleteButton")), nullptr);
        if (c.finance)
            formField("financeCompany")->setValue(QString::fromLatin1(c.finance));
        pressSave();
        const RecordedRequest put = sent("common/updateOne");
        EXPECT_EQ(put.method, "PUT");
        EXPECT_EQ(put.header("authorization").rfind("Bearer ", 0), 0u);
        EXPECT_EQ(put.body, R"({"useModel":"SaleInvoice","useWhere":{},"useSort":"invNumber",)"
                            R"("useLimit":1500,"useMessage":"Sale Info","useData":)" +
                                c.useData + R"(,"useUpdateWhere":")" + c.billId +
                                R"(","skipMiddleWare":true})");
        EXPECT_TRUE(reloaded());
        EXPECT_TRUE(view.waitFor([&] { return item(QStringLiteral("pageTitle")) == nullptr; }));
        EXPECT_EQ(banners.lines().back(), "success: Sale Info Updated Successfully");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sale->tab1()->isLoading(); }, 3000));
    }
}

// The edit's delete cancels the bill with every line, after the page's confirmation; a
// failed cancel keeps the form open and reloads nothing.
TEST_F(SavedBillTest, TheEditsDeleteCancelsTheBill)
{
    sale->myFormInvoice(QStringLiteral("b2"));
    ASSERT_TRUE(formShown("Edit Sale Invoice"));
    server.answerOnce("custom/cancelInvoice", ScriptedAnswer::error(400, "ValidationError: No"));
    view.click(QStringLiteral("deleteButton"));
    EXPECT_EQ(confirm(), "Delete");
    RecordedRequest cancel = sent("custom/cancelInvoice");
    EXPECT_EQ(cancel.method, "POST");
    EXPECT_EQ(cancel.body, R"({"skipMiddleWare":true,"invId":"b2","stockIds":["u1","u2"]})");
    EXPECT_EQ(banners.lines().back(), "error: No");
    EXPECT_TRUE(server.noRequestWithin(100ms, "common/getAll"));
    EXPECT_EQ(textOf(item(QStringLiteral("pageTitle"))), "Edit Sale Invoice");

    server.clearRequests();
    server.answerOnce("custom/cancelInvoice",
                      ScriptedAnswer::fromJson({{"message", "Sale Invoice Cancelled"}}));
    server.answer("common/getAll", support::listAnswer({}));
    view.click(QStringLiteral("deleteButton"));
    EXPECT_EQ(confirm(), "Delete");
    sent("custom/cancelInvoice");
    EXPECT_TRUE(reloaded());
    EXPECT_EQ(banners.lines().back(), "success: Sale Invoice Cancelled");
    EXPECT_TRUE(view.waitFor([&] { return item(QStringLiteral("pageTitle")) == nullptr; }));
}

// Nothing opens for a bill gone from the rows, nor without the edit right.
TEST_F(SavedBillTest, NothingOpensForAGoneBillOrWithoutTheRight)
{
    sale->myFormInvoice(QStringLiteral("gone"));
    sale->addItemLater(QStringLiteral("9000000001"), QStringLiteral("gone"));
    sale->myFormPayment(QStringLiteral("gone"));
    sale->deleteSaleLine(QStringLiteral("gone"), QStringLiteral("u1"));
    sale->deleteSaleLine(QStringLiteral("b2"), QStringLiteral("not-a-line"));
    EXPECT_EQ(sale->currentForm(), nullptr);
    EXPECT_EQ(ConfirmationService::instance()->current(), nullptr);

    ASSERT_NO_FATAL_FAILURE(grantRights({{"edit_data", false}}));
    sale->myFormInvoice(QStringLiteral("b1"));
    sale->addItemLater(QStringLiteral("9000000001"), QStringLiteral("b1"));
    EXPECT_EQ(sale->currentForm(), nullptr);
    EXPECT_EQ(banners.lines().back(), "warning: Limited Access!");
    sale->myFormPayment(QStringLiteral("b2"));
    EXPECT_NE(sale->currentForm(), nullptr) << "the payment needs no right";
}

} // namespace

// "Hold & Pending": the two list bodies and the pending title, the return of a held unit, the
// payment form with its trade-in picker and its save, against the loopback server; and one
// flow through the page drawn offscreen.
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/forms/formValidation.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/utils/appClock.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "app/modules/holdPurchase/controllers/holdPurchaseController.h"
#include "saleFixture.h"
#include "support/frameWait.h"

namespace {

using support::textOf;

using saleRecords::bill;
using saleRecords::unit;

// A tab button's shown title.
std::string tabTitle(const QQuickItem *button)
{
    // A null button skips the property read and hands a null label on to textOf.
    const auto *label = button ? button->property("contentItem").value<QQuickItem *>() : nullptr;
    return textOf(label);
}

// The hold's unit, price and names stay as the "onHold" record fixture has them, so the row texts
// checked below change whenever that fixture does.
Json heldUnit(const std::string &id)
{
    Json made = support::recordFixture("onHold");
    made["_id"] = id;
    return made;
}

// Sets the id the form selects by and the two values the picker shows; the unit number and model
// come from the "secondStock" fixture. A cost of 6000.0 is later shown as "₹6,000.00" and logged
// as a "second" payment of 6000.0.
Json tradeIn(const std::string &id, const std::string &invoice, double cost)
{
    Json made = support::recordFixture("secondStock");
    made["_id"] = id;
    made["invNumberDisplay"] = invoice;
    made["costPrice"] = cost;
    return made;
}

// Ties the controller under test to the scripted server and view of SaleTest. Answers have to be
// scripted before the call that sends the request. The helpers use fatal assertions, which end
// just the helper, so tests wrap them in ASSERT_NO_FATAL_FAILURE to stop as well.
class HoldPendingTest : public SaleTest
{
protected:
    void SetUp() override
    {
        // The clock is fixed before the base set-up, so whatever that builds already sees 5 March.
        // The first bill is dated 4 March, which lets the save test tell the bill's date from
        // today's.
        AppClock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
        SaleTest::SetUp();
        hold = new HoldPurchaseController;
        registry.put(hold);
        // The plain bill has a round net of 10000, so the payment tests can split it by hand: 2000
        // credit + 100 discount + 7900 by one method.
        Json plain = bill("p1", "RM7", {unit("u1", "356789012345601")});
        plain["isPaymentReceived"] = false;
        plain["invDate"] = "2024-03-04T00:00:00.000Z";
        plain["finalSubTotal"] = 10000.0;
        plain["finalNetAmount"] = 10000.0;
        // The last argument makes this the finance bill. Its amounts stay as the fixture has them,
        // a net of 29998, which the save test has to match.
        Json financed = bill("p2", "RM8", {unit("u2", "356789012345602")}, "fc1");
        financed["isPaymentReceived"] = false;
        // The order matters: tests take row 0 and pending[0] as the plain bill "p1" and pending[1]
        // as the financed "p2".
        pending = {plain, financed};
        for (Json &made : pending)
            made["stock"][0]["product"]["profileImage"] = ""; // no picture to fetch
    }
    void TearDown() override
    {
        // The base is torn down while the clock is still fixed; the reset comes last so that the
        // fixed time does not leak into other tests.
        SaleTest::TearDown();
        AppClock::reset();
    }

    // "Pending Sale" selected and loaded with the pending bills.
    void loadPending()
    {
        // Selecting the tab starts the fetch, so its answer has to be waiting already.
        server.answerOnce("common/getAll", support::listAnswer(pending));
        hold->selectTab(1);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !hold->tab2()->isLoading(); }, 3000));
        // Forgets the list request, so that a test can count its own requests from zero, as
        // waitForRequests(1) in the picker test does.
        server.clearRequests();
    }
    // The payment form of a pending bill, with these trade-in units offered.
    void openPayment(const char *billId, const std::vector<Json> &units)
    {
        // Opening the form asks for the customer's trade-in units at once, so this answer goes in
        // first. The bill must be among the loaded rows, or no form opens; call loadPending before
        // this.
        server.answerOnce("common/getAll", support::listAnswer(units));
        hold->paymentInfo(QString::fromLatin1(billId));
        // The form exists as soon as paymentInfo returns, while its trade-in list is still
        // loading; that is why the two are checked separately.
        ASSERT_NE(hold->currentForm(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !hold->isSecondPurchaseLoading(); }, 3000));
    }
    // The page drawn for real with its On-Hold rows; the pending bills answer the next load.
    void openPage()
    {
        // This answer is for the page's own first load of the On-Hold tab.
        server.answerOnce("common/getAll", support::listAnswer({heldUnit("h1")}));
        ASSERT_TRUE(view.pushPage(
            QUrl(QStringLiteral(
                "qrc:/qt/qml/Kovanta/app/modules/holdPurchase/views/HoldPurchaseView.qml")),
            {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(hold)}}));
        ASSERT_TRUE(view.waitFor(QStringLiteral("holdRow0")));
        // Scripted once the On-Hold row is drawn, so that the first load cannot take the pending
        // bills meant for the second tab.
        server.answerOnce("common/getAll", support::listAnswer(pending));
    }
    // Gives null while no form is open. The field is looked up anew on each call, because opening
    // another bill replaces the form.
    FormField *formField(const char *key) const
    {
        return hold->currentForm() ? hold->currentForm()->field(QString::fromLatin1(key)) : nullptr;
    }
    // Sets the values as text, the way a user types them, and the saved "formData" carries that
    // same text. Each key must belong to the open form, since the field is used without a null
    // check: "downPayment" works for "p2" and not for "p1".
    void fill(const std::vector<std::pair<const char *, const char *>> &values)
    {
        for (const auto &[key, value] : values)
            formField(key)->setValue(QString::fromLatin1(value));
    }

    HoldPurchaseController *hold = nullptr;
    // The bills as the server would send them. Tests send the list again for reloads, or one bill
    // of it where the list should shrink.
    std::vector<Json> pending;
};

// On-Hold asks for every live hold; Pending Sale for the unpaid bills, narrowed by the
// search; its title counts the bills listed after every fetch, a failed one too.
TEST_F(HoldPendingTest, TheListBodiesAndThePendingTitle)
{
    server.answerOnce("common/getAll", support::listAnswer({heldUnit("h1")}));
    hold->onReady();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !hold->tab1()->isLoading(); }, 3000));
    // The body is compared as text, so the order of the keys counts as much as their values.
    EXPECT_EQ(server.requestsTo("common/getAll").back().body,
              R"({"useModel":"OnHold","useSort":"holdDate","useMessage":"OnHold Info",)"
              R"("useWhere":{"status":1},"useLimit":1000,"usePage":1})");
    EXPECT_EQ(hold->tab1()->data()->count(), 1);
    const QVariantMap row = hold->tab(0)->data()->textsOf(0);
    EXPECT_EQ(row["name"], "Asha Rao");
    EXPECT_EQ(row["info"], "Acme | Acme One | Black | 18%");
    EXPECT_EQ(row["price"], "₹14,999.00");
    // The title has no count until the tab has been fetched once.
    EXPECT_EQ(hold->tab2()->title(), "Pending Sale");

    // Tabs are numbered from zero here, so 1 is the tab that tab2() returns. The dot is a special
    // character in a pattern and must go out escaped: "RM.7" becomes RM\.7, which JSON writes with
    // a doubled backslash. The search is set before the tab's first fetch, which must already
    // carry it.
    hold->searchEdited(1, QStringLiteral("RM.7"));
    server.answerOnce("common/getAll", support::listAnswer(pending));
    hold->selectTab(1);
    // Waits for the title itself, as the count in it is what the fetch is expected to change.
    ASSERT_TRUE(QTest::qWaitFor([this] { return hold->tab2()->title() != "Pending Sale"; }, 3000));
    EXPECT_EQ(server.requestsTo("common/getAll").back().body,
              R"({"useModel":"SaleInvoice","useSort":"invNumber","useMessage":"Payment Info",)"
              R"("useWhere":{"$and":[{"invNumberDisplay":{"$regex":"RM\\.7","$options":"i"}},)"
              R"({"isPaymentReceived":false},{"status":1}]},"useLimit":1000,"usePage":1})");
    // The scripted server does not filter, so both bills come back in spite of the search, and the
    // title counts what was received.
    EXPECT_EQ(hold->tab2()->title(), "Pending Sale [2 Bills]");
    const QVariantMap bill = hold->tab(1)->data()->textsOf(0);
    // The first two figures are the fixture's own, while the total is the net that SetUp replaced,
    // so they are not meant to add up here.
    EXPECT_EQ(bill["totals"], "25422.04 + 4575.96 = 10000.0");
    // A pending row offers the payment form but neither editing nor the deletion of a line.
    EXPECT_EQ(bill["showsPaymentInfo"], true);
    EXPECT_EQ(bill["editable"], false);
    EXPECT_EQ(bill["lines"].toList().front().toMap()["deleteTooltip"], "");

    // Broken JSON makes the load fail when the answer is read.
    server.answerOnce("common/getAll", ScriptedAnswer::json("{not json"));
    resetThenFetchNewData(*hold, 1, QStringLiteral("server"));
    // The unreadable answer keeps the bills listed before.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !hold->tab(1)->isLoading() && hold->tab(1)->loadFailed(); }, 3000));
    EXPECT_EQ(hold->tab(1)->data()->count(), 2);
}

// A return asks first, sends the hold and its unit, and reloads with a banner; no page
// closes. A second tap while one runs is ignored; a refused return reloads nothing.
TEST_F(HoldPendingTest, ReturningAHeldUnit)
{
    // A standing answer, not a single one, because the list is asked for twice: at the start and
    // again after the successful return.
    server.answer("common/getAll", support::listAnswer({heldUnit("h1")}));
    hold->onReady();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !hold->tab1()->isLoading(); }, 3000));
    server.clearRequests();
    // Taken after the first load, so the later comparison covers just what the return does to the
    // routes.
    const std::size_t pushed = routes.size();
    // The 200 ms delay keeps the return running long enough for the second tap to fall inside it.
    server.answerOnce("custom/returnOnHold",
                      ScriptedAnswer::fromJson({{"message", "Stock Returned"}}).after(200ms));
    hold->askReturn(QStringLiteral("h1"), QStringLiteral("st9"));
    EXPECT_EQ(steps.confirm(), "Return");
    // The second tap has to wait until the request has reached the server; before that it might
    // not meet a running return.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !server.requestsTo("custom/returnOnHold").empty(); }, 3000));
    hold->askReturn(QStringLiteral("h1"), QStringLiteral("st9"));
    // The repeated tap is stopped before the question, so no dialog is left open.
    EXPECT_EQ(ConfirmationService::instance()->current(), nullptr);
    const RecordedRequest returned = steps.sent("custom/returnOnHold");
    EXPECT_EQ(returned.method, "POST");
    EXPECT_EQ(returned.body, R"({"useId":"h1","stockId":"st9","skipMiddleWare":true})");
    EXPECT_EQ(server.requestsTo("custom/returnOnHold").size(), 1u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requestsTo("common/getAll").empty(); }, 3000));
    EXPECT_EQ(banners.lines().back(), "success: Stock Returned");
    EXPECT_EQ(routes.size(), pushed);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !hold->tab1()->isLoading(); }, 3000));

    // Drops the reload of the successful return, which would otherwise count against the refused
    // one below.
    server.clearRequests();
    server.answerOnce("custom/returnOnHold", ScriptedAnswer::error(400, "OnHold Not Found"));
    hold->askReturn(QStringLiteral("h1"), QStringLiteral("st9"));
    EXPECT_EQ(steps.confirm(), "Return");
    steps.sent("custom/returnOnHold");
    EXPECT_EQ(banners.lines().back(), "error: OnHold Not Found");
    EXPECT_TRUE(server.noRequestWithin(100ms, "common/getAll"));
    // That the question comes up again shows that the refusal ended the running return. This time
    // it is declined, and no request of any kind may follow.
    hold->askReturn(QStringLiteral("h1"), QStringLiteral("st9"));
    EXPECT_EQ(steps.confirm(false), "Return");
    EXPECT_TRUE(server.noRequestWithin(100ms));
}

// The picker loads the customer's units (only the newest load counts); the form follows the
// bill (a finance card for a finance bill) and its title the net amount.
TEST_F(HoldPendingTest, ThePaymentFormAndItsPicker)
{
    ASSERT_NO_FATAL_FAILURE(loadPending());
    // The first bill's answer is held back for 300 ms, so it arrives after the second bill's,
    // which is sent without delay. If the older one were accepted, the picker would offer "old" in
    // place of "t1".
    server.answerOnce("common/getAll",
                      support::listAnswer({tradeIn("old", "PO-1", 1.0)}).after(300ms));
    hold->paymentInfo(QStringLiteral("p1"));
    // Both the controller's flag and the field's busy state are up as soon as the call returns,
    // before any answer.
    EXPECT_TRUE(hold->isSecondPurchaseLoading());
    EXPECT_TRUE(formField("secondPurchase")->busy());
    ASSERT_TRUE(server.waitForRequests(1)); // the first answer is that request's
    ASSERT_NO_FATAL_FAILURE(openPayment("p2", {tradeIn("t1", "PO-15", 6000.0)}));
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(server.requestsTo("common/getAll").back().body,
              R"({"useModel":"SecondStock","useWhere":{"$and":[{"purchaseMember":"mb1"},)"
              R"({"status":1}]},"useSort":"invNumber"})");
    // Waiting 400 ms outlasts the 300 ms delay, so the checks below run after the older answer had
    // its chance to do harm.
    EXPECT_TRUE(server.noRequestWithin(400ms)) << "the older answer arrives and is dropped";
    EXPECT_FALSE(formField("secondPurchase")->busy());
    const QVariantList choices = formField("secondPurchase")->choices();
    ASSERT_EQ(choices.size(), 1);
    const QVariantMap entry = choices.front().toMap();
    EXPECT_EQ(entry["id"], "t1");
    EXPECT_EQ(entry["text"], "₹6,000.00");
    EXPECT_EQ(entry["subText"], "PO-15 | 356789012345680 | Acme | Acme Zero");
    // The search text is the invoice number in lower case joined to the unit number without a gap:
    // "PO-15" and "356789012345680" give "po-15356789012345680".
    EXPECT_EQ(hold->secondPurchaseChoices().front().value<SearchableDropDown>().searchValue,
              "po-15356789012345680");

    std::vector<std::string> keys;
    for (const FormField *f : hold->currentForm()->fields())
        keys.push_back(f->key().toStdString());
    // The order of the fields is part of the check. The last four are there because "p2" is a
    // finance bill; the same list for "p1" below ends at "pm2".
    EXPECT_EQ(keys, (std::vector<std::string>{"creditAmount", "additionalDiscount",
                                              "secondPurchase", "pm1", "pm2", "downPayment",
                                              "emiAmount", "totalEmis", "emiRemarks"}));
    // An empty filter lets every option through, and choose takes an option from this list.
    const QVariantList tradeIns = formField("secondPurchase")->filteredOptions({});
    ASSERT_EQ(tradeIns.size(), 1);
    formField("secondPurchase")->choose(tradeIns.front());
    ASSERT_TRUE(hold->selectedSecondPurchase());
    EXPECT_EQ(hold->selectedSecondPurchase()->id, "t1");
    // An empty value clears the choice, and the controller's selection must follow the field, or a
    // removed trade-in would still be paid with.
    formField("secondPurchase")->setValue(QVariant());
    EXPECT_FALSE(hold->selectedSecondPurchase());

    ASSERT_NO_FATAL_FAILURE(openPayment("p1", {}));
    keys.clear();
    for (const FormField *f : hold->currentForm()->fields())
        keys.push_back(f->key().toStdString());
    EXPECT_EQ(keys, (std::vector<std::string>{"creditAmount", "additionalDiscount",
                                              "secondPurchase", "pm1", "pm2"}));
    // The unit offered for "p2" is not carried over into the new form.
    EXPECT_TRUE(formField("secondPurchase")->choices().isEmpty());

    hold->paymentInfo(QStringLiteral("gone"));
    EXPECT_EQ(hold->selectedInvoice()->id, "p1") << "a bill gone from the rows opens nothing";
}

// The save: the body of the Part's example, with a trade-in and finance; a split off by a
// paisa or a negative amount sends nothing; a second press while it runs is ignored.
TEST_F(HoldPendingTest, SavingThePayment)
{
    ASSERT_NO_FATAL_FAILURE(loadPending());
    ASSERT_NO_FATAL_FAILURE(openPayment("p1", {}));
    // 2000 + 100 + 7899.99 makes 9999.99, one paisa below the net of 10000.
    fill({{"creditAmount", "2000"}, {"additionalDiscount", "100"}, {"pm1", "7899.99"}});
    // Calls the save directly, so the split check is met without the field checks that
    // innerPageValidation runs first.
    hold->saveFormData2();
    EXPECT_EQ(banners.lines().back(), "error: Amount Mismatch by ₹0.01");
    // The negative amount is stopped by its own field's check, with the error shown at the field
    // instead of in a banner.
    fill({{"pm2", "-0.01"}, {"pm1", "7900"}});
    innerPageValidation(*hold);
    EXPECT_EQ(formField("pm2")->error(), "Invalid Number");
    EXPECT_TRUE(server.noRequestWithin(100ms, "custom/savePayment"));

    // With "pm2" at zero the split is exact: 2000 + 100 + 7900 + 0 = 10000.
    fill({{"pm2", "0"}});
    server.answer("common/getAll", support::listAnswer(pending));
    // The delay keeps the first save running while the second press below is made.
    server.answerOnce("custom/savePayment",
                      ScriptedAnswer::fromJson({{"message", "Payment Saved"}}).after(200ms));
    innerPageValidation(*hold);
    innerPageValidation(*hold);
    const RecordedRequest saved = steps.sent("custom/savePayment");
    EXPECT_EQ(server.requestsTo("custom/savePayment").size(), 1u);
    // The date is the bill's, 4 March, not the clock's. The discount lowers the net from 10000 to
    // 9900. The credit of 2000 is logged on the invoice but makes no ledger entry, and the zero
    // "pm2" appears just in the form as typed. The ledger text has two spaces after "#" and the
    // outer one has a single space; both are compared exactly.
    EXPECT_EQ(
        saved.body,
        R"({"paymentLogs":[{"memberId":"mb1","transDate":"2024-03-04","transAmount":7900.0,)"
        R"("transDescription":"Invoice #  RM7","transType":"Credit","transSource":"sale",)"
        R"("transPaymentMethod":"pm1","entryType":"Goods"}],)"
        R"("formData":{"creditAmount":"2000","additionalDiscount":"100","pm1":"7900","pm2":"0"},)"
        R"("memberId":"mb1","transDate":"2024-03-04","transAmount":9900.0,)"
        R"("transDescription":"Invoice # RM7 | 1 PC","invId":"p1",)"
        R"("invInfo":{"invDiscount":100.0,"finalSubTotal":9900.0,"finalNetAmount":9900.0,)"
        R"("finalRoundOff":"0.0","isPaymentReceived":true,)"
        R"("paymentLogs":[{"credit":2000.0},{"pm1":7900.0}]},"emiInfo":false})");
    // The reload after the save is answered before the next form asks for its trade-ins:
    // the rows it keeps say nothing, so wait for its request and the end of its loading.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !server.requestsTo("common/getAll").empty() && !hold->tab2()->isLoading(); },
        3000));
    EXPECT_EQ(banners.lines().back(), "success: Payment Saved");
    EXPECT_EQ(hold->tab2()->data()->count(), 2);

    server.clearRequests();
    ASSERT_NO_FATAL_FAILURE(openPayment("p2", {tradeIn("t1", "PO-15", 6000.0)}));
    const QVariantList tradeIns = formField("secondPurchase")->filteredOptions({});
    ASSERT_EQ(tradeIns.size(), 1);
    formField("secondPurchase")->choose(tradeIns.front());
    // The split is 6000 trade-in + 0 credit + 23998 = 29998, the fixture's net. The finance
    // amounts take no part in it: adding the 5000 down payment would overshoot.
    fill({{"creditAmount", "0"},
          {"pm2", "23998"},
          {"downPayment", "5000"},
          {"emiAmount", "2000"},
          {"totalEmis", "12"},
          {"emiRemarks", "Six Months"}});
    server.answerOnce("custom/savePayment", ScriptedAnswer::error(400, "Payment Refused"));
    innerPageValidation(*hold);
    const Json body = steps.sent("custom/savePayment").json();
    // The discount and "pm1" were not filled and go out as "0". The chosen trade-in is left out of
    // the form data and shows up in the payment logs instead.
    EXPECT_EQ(
        body["formData"].dump(),
        R"({"creditAmount":"0","additionalDiscount":"0","pm1":"0","pm2":"23998",)"
        R"("downPayment":"5000","emiAmount":"2000","totalEmis":"12","emiRemarks":"Six Months"})");
    // The trade-in comes first, the credit is logged even at zero, and a method with a zero
    // amount, here "pm1", is dropped.
    EXPECT_EQ(body["invInfo"]["paymentLogs"].dump(),
              R"([{"second":6000.0},{"credit":0.0},{"pm2":23998.0}])");
    EXPECT_EQ(body["emiInfo"], true);
    EXPECT_EQ(banners.lines().back(), "error: Payment Refused");
    // A refused save leaves the form open, so that what was typed is not lost.
    EXPECT_NE(hold->currentForm(), nullptr);
}

// The page drawn for real: "Pending Sale", a bill opened, "Payment Info", filled and saved.
TEST_F(HoldPendingTest, APaymentThroughThePage)
{
    ASSERT_NO_FATAL_FAILURE(openPage());
    view.click(QStringLiteral("tab2"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("pendingRow0")));
    EXPECT_EQ(tabTitle(item(QStringLiteral("tab2"))), "Pending Sale [2 Bills]");
    // The buttons are looked up inside this row, since their object names do not tell one bill
    // from another.
    QQuickItem *row = item(QStringLiteral("pendingRow0"));
    view.click(row->findChild<QQuickItem *>(QStringLiteral("expandBill")));
    ASSERT_TRUE(view.waitFor(QStringLiteral("paymentInfo")));
    EXPECT_EQ(item(QStringLiteral("addNew")), nullptr);
    EXPECT_EQ(item(QStringLiteral("deleteLine")), nullptr);
    server.answerOnce("common/getAll", support::listAnswer({}));
    view.click(row->findChild<QQuickItem *>(QStringLiteral("paymentInfo")));
    ASSERT_TRUE(view.waitFor([this] {
        return textOf(item(QStringLiteral("pageTitle"))) == "New Payment Info : Total : ₹10,000.00";
    }));
    // The trade-in load must be over before the reload's answer is scripted below; both use
    // "common/getAll", and a late load could take the wrong one.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !hold->isSecondPurchaseLoading(); }, 3000));
    fill({{"creditAmount", "10000"}});
    server.answerOnce("custom/savePayment",
                      ScriptedAnswer::fromJson({{"message", "Payment Saved"}}));
    // Just the financed bill comes back, as if the paid one had left the list, so the count in the
    // title drops from 2 to 1.
    server.answerOnce("common/getAll", support::listAnswer({pending[1]}));
    view.click(QStringLiteral("saveButton"));
    steps.sent("custom/savePayment");
    // The title item belongs to the form page, so its absence means that the page has closed.
    ASSERT_TRUE(view.waitFor([this] { return item(QStringLiteral("pageTitle")) == nullptr; }));
    ASSERT_TRUE(view.waitFor(
        [this] { return tabTitle(item(QStringLiteral("tab2"))) == "Pending Sale [1 Bills]"; }));
    EXPECT_EQ(banners.lines().back(), "success: Payment Saved");
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

// From the keyboard alone: the "Pending Sale" tab by Enter, a search sent with Enter that
// keeps the focus in its box, a bill opened by Enter, its payment form by Space with the
// first amount focused and typed into, Escape back to the list; the invoice badge opens
// Print & Share, which takes the focus, and Escape leads back again.
TEST_F(HoldPendingTest, APaymentFromTheKeyboardAlone)
{
    // Returns a readable name even without a focused item, so a failed check can print it.
    const auto focusedName = [this] {
        QQuickItem *item = view.window()->activeFocusItem();
        return item ? item->objectName().toStdString() : std::string("<none>");
    };
    // Sends the keys to the window and not to an item, so they land wherever the focus really is.
    const auto typeKeys = [this](const char *text) {
        for (const char *c = text; *c; ++c)
            QTest::keyClick(view.window(), *c);
    };
    ASSERT_NO_FATAL_FAILURE(openPage());
    item(QStringLiteral("tab2"))->forceActiveFocus(Qt::TabFocusReason);
    view.press(Qt::Key_Return);
    ASSERT_TRUE(view.waitFor(QStringLiteral("pendingRow0")));

    item(QStringLiteral("searchTab2"))->forceActiveFocus(Qt::TabFocusReason);
    typeKeys("RM7");
    server.answerOnce("common/getAll", support::listAnswer({pending[0]}));
    view.press(Qt::Key_Return);
    // The count was 2 before the search, so 1 proves that the new answer is in; the row must be
    // drawn as well before anything touches it.
    ASSERT_TRUE(view.waitFor([this] {
        return !hold->tab2()->isLoading() && hold->tab2()->data()->count() == 1 &&
               item(QStringLiteral("pendingRow0"));
    }));
    // One more frame lets the new rows settle, so a focus lost to the redraw would show in the
    // next check.
    ASSERT_TRUE(waitForFrame(view.window()));
    EXPECT_EQ(focusedName(), "searchTab2") << "the search box keeps the focus";
    typeKeys("0");
    EXPECT_EQ(hold->tab2()->searchText(), "RM70") << "the next key goes on in the box";

    // The row is fetched after the search, because the reload may have replaced the earlier one.
    QQuickItem *row = item(QStringLiteral("pendingRow0"));
    row->findChild<QQuickItem *>(QStringLiteral("expandBill"))
        ->forceActiveFocus(Qt::TabFocusReason);
    view.press(Qt::Key_Return);
    ASSERT_TRUE(view.waitFor(QStringLiteral("paymentInfo")));
    server.answerOnce("common/getAll", support::listAnswer({}));
    item(QStringLiteral("paymentInfo"))->forceActiveFocus(Qt::TabFocusReason);
    view.press(Qt::Key_Space);
    ASSERT_TRUE(view.waitFor([this] {
        return textOf(item(QStringLiteral("pageTitle"))) == "New Payment Info : Total : ₹10,000.00";
    }));
    // The focus may arrive after the title is drawn, so it is waited for and not read once.
    ASSERT_TRUE(view.waitFor([&] { return focusedName() == "creditAmount"; }))
        << "focused: " << focusedName();
    typeKeys("500");
    // The typed digits are the whole text, so nothing the field held before is left in front of
    // them.
    EXPECT_EQ(formField("creditAmount")->text(), "500");
    view.press(Qt::Key_Escape);
    ASSERT_TRUE(view.waitFor([this] { return item(QStringLiteral("pageTitle")) == nullptr; }));
    EXPECT_TRUE(server.requestsTo("custom/savePayment").empty());
    ASSERT_NE(item(QStringLiteral("pendingRow0")), nullptr);

    // The PDF request is answered with an error, as this part checks just the page's focus and the
    // way back.
    server.answer("share/getPdf", ScriptedAnswer::error(500, "No PDF"));
    item(QStringLiteral("invoiceBadge"))->forceActiveFocus(Qt::TabFocusReason);
    view.press(Qt::Key_Return);
    ASSERT_TRUE(view.waitFor(QStringLiteral("printTitle")));
    // The focus may sit on the page itself or on any item inside it. Both items are checked for
    // null first, since the page may still be on its way in.
    ASSERT_TRUE(view.waitFor([this] {
        QQuickItem *focus = view.window()->activeFocusItem();
        QQuickItem *title = item(QStringLiteral("printTitle"));
        return focus && title &&
               (focus == navigator.currentPage() || navigator.currentPage()->isAncestorOf(focus));
    })) << "Print & Share holds the focus";
    view.press(Qt::Key_Escape);
    ASSERT_TRUE(view.waitFor([this] { return item(QStringLiteral("printTitle")) == nullptr; }));
    EXPECT_NE(item(QStringLiteral("pendingRow0")), nullptr) << "back on the list";
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

} // namespace

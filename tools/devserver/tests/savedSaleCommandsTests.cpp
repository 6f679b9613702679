// The saved-bill corrections and pending payments on the demo shop: returns of held units,
// units added and removed later, cancelled bills and settled payments.

#include "commandBodies.h"
#include "testShop.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;

namespace {

const char *const freeUnit = "6af990b000000000a11ce018";    // 356938035643801, in stock
const char *const otherUnit = "6af990ec00000000a11ce019";   // 356938035643802, in stock
const char *const soldUnit = "6af9912800000000a11ce01e";    // on the paid bill KDM1
const char *const financeBill = "6b05e7c000000000a11ce027"; // KDM2, pending, one line
// The only line of financeBill, sold for 26499.0. Being the last one, it cannot be removed on its
// own.
const char *const financeLine = "6b06cdfc00000000a11ce01f";
const char *const holdBill = "6b09dc4000000000a11ce028"; // KDM3, its unit on hold
const char *const heldUnit = "6af9916400000000a11ce021";
// The hold record of heldUnit, separate from the bill. Returning the unit or cancelling the bill
// has to close it as well.
const char *const hold = "6b09dc7c00000000a11ce02a";
const char *const paidBill = "6b00a1c000000000a11ce026"; // KDM1
// The member who pays financeBill in the payment test and who sold the trade-ins listed in the
// last test.
const char *const meera = "6aec53a000000000a11ce022";

// Built anew for each test, so a unit sold or returned in one does not affect the next.
struct SavedSale : ::testing::Test
{
    TestShop shop;
    // Depends on shop being declared first, since it is initialised by a call on it.
    std::string token = shop.signInDemo();

    Json byId(const char *model, const std::string &id)
    {
        return shop.post("common/getOne", {{"useModel", model}, {"useWhere", {{"_id", id}}}}, token)
            .body["data"];
    }
    ApiResponse post(const char *command, const Json &body)
    {
        return shop.post(command, body, token);
    }
    Json addLater(const char *unit, const char *bill)
    {
        // The price follows from the other amounts: 1000 + 180 - 0.5 = 1179.5. The half is there
        // to make the bill's total need rounding. The bill to extend is passed as useUpdateWhere.
        return {{"productId", unit},          {"saleBasicPrice", 1000.0},
                {"saleGstAmount", 180.0},     {"saleDiscount", 0.5},
                {"sellingPrice", 1179.5},     {"hideSku", true},
                {"currentStatus", "soldOut"}, {"saleContact", "9847012345"},
                {"useUpdateWhere", bill},     {"skipMiddleWare", true}};
    }
};

TEST_F(SavedSale, AReturnClosesTheHoldAndRestocksTheUnitOnce)
{
    const Json body = {{"useId", hold}, {"stockId", heldUnit}, {"skipMiddleWare", true}};
    const auto answer = post("custom/returnOnHold", body);
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    EXPECT_EQ(answer.body["message"], "Stock Returned Successfully");
    EXPECT_EQ(byId("OnHold", hold)["status"], 0);
    EXPECT_EQ(byId("PurchaseStock", heldUnit)["currentStatus"], "inStock");
    // The first body repeats the return just made, the second names a hold that does not exist.
    // Both get the same answer, since a closed hold is treated as not there.
    for (const Json &refused : {body, Json{{"useId", "6b09dc7c00000000a11cefff"},
                                           {"stockId", heldUnit},
                                           {"skipMiddleWare", true}}}) {
        const auto again = post("custom/returnOnHold", refused);
        EXPECT_EQ(again.status, 400);
        EXPECT_EQ(again.body["message"], "ValidationError: OnHold Not Found");
    }
}

// A returned unit leaves its hold bill: the bill is restated from the units still held, or
// cancelled with its last one, and only a bill with units left is still pending.
TEST_F(SavedSale, AReturnTakesTheUnitOffItsHoldBill)
{
    // Two sizes of bill for the two outcomes: with one unit the return empties the bill, with two
    // it leaves one behind. The first unit is the one returned.
    const std::vector<std::vector<std::string>> holds = {{freeUnit}, {freeUnit, otherUnit}};
    for (const auto &units : holds) {
        // Each round gets its own shop, so the second starts from the seeded stock and not from
        // what the first left behind.
        TestShop fresh;
        const std::string freshToken = fresh.signInDemo();
        const auto call = [&](const char *command, const Json &body) {
            return fresh.post(command, body, freshToken);
        };
        const auto saved = call("custom/saveSale", saleBody(units, "onHold"));
        ASSERT_EQ(saved.status, 200) << saved.body.dump();
        const std::string billId = saved.body["data"]["_id"];
        // The answer to the sale gives the bill's id but the return needs the hold's, so the live
        // hold is looked up by its unit.
        const auto held =
            call("common/getAll",
                 {{"useModel", "OnHold"}, {"useWhere", {{"stock", units[0]}, {"status", 1}}}});
        ASSERT_EQ(held.body["data"]["docs"].size(), 1u);
        const auto returned = call("custom/returnOnHold",
                                   returnHoldBody(held.body["data"]["docs"][0]["_id"], units[0]));
        ASSERT_EQ(returned.status, 200) << returned.body.dump();
        // Compares the whole text of the answer, so an extra field next to the message would fail
        // too.
        EXPECT_EQ(returned.body.dump(), Json({{"message", "Stock Returned Successfully"}}).dump());

        const Json bill =
            call("common/getOne", {{"useModel", "SaleInvoice"}, {"useWhere", {{"_id", billId}}}})
                .body["data"];
        // Pending means not yet paid and still live. A cancelled bill is unpaid as well, so it is
        // the status condition that keeps it off this list.
        const auto pending =
            call("common/getAll",
                 {{"useModel", "SaleInvoice"},
                  {"useWhere", {{"$and", {{{"isPaymentReceived", false}}, {{"status", 1}}}}}}});
        std::vector<std::string> pendingIds;
        for (const Json &listed : pending.body["data"]["docs"])
            pendingIds.push_back(listed["_id"]);
        const bool listed =
            std::find(pendingIds.begin(), pendingIds.end(), billId) != pendingIds.end();
        // Nothing is left on a one-unit bill, so it is cancelled and the checks of restated sums
        // below do not apply to it.
        if (units.size() == 1) {
            EXPECT_EQ(bill["status"], 0);
            EXPECT_FALSE(listed);
            continue;
        }
        EXPECT_EQ(bill["status"], 1);
        EXPECT_TRUE(listed);
        ASSERT_EQ(bill["stock"].size(), 1u);
        EXPECT_EQ(bill["stock"][0]["_id"], units[1]);
        EXPECT_EQ(bill["finalQty"], 1);
        // The sums come from the unit still held: 1000 + 180 = 1180, already whole, hence a
        // round-off of "0.0".
        EXPECT_EQ(bill["finalBasicPrice"], 1000.0);
        EXPECT_EQ(bill["finalGstAmount"], 180.0);
        EXPECT_EQ(bill["finalSubTotal"], 1180.0);
        EXPECT_EQ(bill["finalNetAmount"], 1180.0);
        EXPECT_EQ(bill["finalRoundOff"], "0.0");
    }
    // The seeded hold bill, of one unit, goes with its return.
    ASSERT_EQ(post("custom/returnOnHold", returnHoldBody(hold, heldUnit)).status, 200);
    EXPECT_EQ(byId("SaleInvoice", holdBill)["status"], 0);
}

TEST_F(SavedSale, AnAddedUnitJoinsTheBillAndItsSums)
{
    const auto answer = post("custom/addSaleLater", addLater(freeUnit, financeBill));
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    const Json bill = byId("SaleInvoice", financeBill);
    ASSERT_EQ(bill["stock"].size(), 2u);
    EXPECT_EQ(bill["stock"][1]["_id"], freeUnit);
    EXPECT_EQ(bill["stock"][1]["currentStatus"], "soldOut");
    // The new line takes the bill's date as its sale date, not the day on which it was added.
    EXPECT_EQ(bill["stock"][1]["saleDate"], bill["invDate"]);
    EXPECT_EQ(bill["stock"][1]["sellingPrice"], 1179.5);
    EXPECT_EQ(bill["finalQty"], 2);
    // 26499 + 1179.5 = 27678.5, an exact half, which goes up to 27679 and leaves a round-off of
    // +0.5.
    EXPECT_EQ(bill["finalSubTotal"], 26499.0 + 1179.5);
    EXPECT_EQ(bill["finalNetAmount"], 27679.0);
    EXPECT_EQ(bill["finalRoundOff"], "+0.5");

    // Not in stock any more, or a bill that is not there: refused, nothing changes.
    EXPECT_EQ(post("custom/addSaleLater", addLater(freeUnit, financeBill)).body["message"],
              "ValidationError: Stock Not Available");
    EXPECT_EQ(post("custom/addSaleLater", addLater(soldUnit, financeBill)).status, 400);
    // By now freeUnit is sold as well, yet the answer is about the bill: the server looks for the
    // bill before it checks the unit.
    EXPECT_EQ(
        post("custom/addSaleLater", addLater(freeUnit, "6b05e7c000000000a11cefff")).body["message"],
        "ValidationError: Sale Invoice Not Found");

    // The line leaves again: back in stock, the sums as before.
    const auto removed =
        post("custom/deleteSaleSingle",
             {{"skipMiddleWare", true}, {"invId", financeBill}, {"stockId", freeUnit}});
    ASSERT_EQ(removed.status, 200) << removed.body.dump();
    const Json after = byId("SaleInvoice", financeBill);
    EXPECT_EQ(after["finalQty"], 1);
    EXPECT_EQ(after["finalNetAmount"], 26499.0);
    EXPECT_EQ(byId("PurchaseStock", freeUnit)["currentStatus"], "inStock");
    // The bill is down to one line again, and removing that would leave a live bill with nothing
    // on it, so the caller is told to cancel instead.
    EXPECT_EQ(post("custom/deleteSaleSingle",
                   {{"skipMiddleWare", true}, {"invId", financeBill}, {"stockId", financeLine}})
                  .body["message"],
              "ValidationError: Cancel The Invoice Instead");
}

TEST_F(SavedSale, ACancelledBillRestocksItsUnitsAndClosesTheirHolds)
{
    // Cancelling undoes three records at once: the bill is retired, its unit goes back in stock
    // and the hold on that unit is closed. A hold left open would still claim a unit that is free
    // to sell.
    const auto answer = post(
        "custom/cancelInvoice",
        {{"skipMiddleWare", true}, {"invId", holdBill}, {"stockIds", Json::array({heldUnit})}});
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    EXPECT_EQ(byId("SaleInvoice", holdBill)["status"], 0);
    EXPECT_EQ(byId("PurchaseStock", heldUnit)["currentStatus"], "inStock");
    EXPECT_EQ(byId("OnHold", hold)["status"], 0);
    // The same request again is refused, so the units cannot be restocked twice.
    EXPECT_EQ(
        post("custom/cancelInvoice",
             {{"skipMiddleWare", true}, {"invId", holdBill}, {"stockIds", Json::array({heldUnit})}})
            .status,
        400);
}

TEST_F(SavedSale, APaymentSettlesTheBillOnceAndKeepsItsLedger)
{
    // Covers just the part paid by this method, 20499 of the 26499 due; the other 6000 appears in
    // the bill's payment log. The two spaces in the description matter, because the ledger query
    // below matches this exact text.
    const Json entry = {{"memberId", meera},
                        {"transDate", "2026-12-13"},
                        {"transAmount", 20499.0},
                        {"transDescription", "Invoice #  KDM2"},
                        {"transType", "Credit"},
                        {"transSource", "sale"},
                        {"transPaymentMethod", "6ad73bdc00000000a11ce012"},
                        {"entryType", "Goods"}};
    // The amounts under invInfo have to add up to the bill: 6000 + 0 + 20499 = 26499.
    const Json body = {{"paymentLogs", Json::array({entry})},
                       {"formData", {{"creditAmount", "0"}}},
                       {"memberId", meera},
                       {"transDate", "2026-12-13"},
                       {"transAmount", 26499.0},
                       {"transDescription", "Invoice # KDM2 | 1 PC"},
                       {"invId", financeBill},
                       {"invInfo",
                        {{"invDiscount", 0.0},
                         {"finalSubTotal", 26499.0},
                         {"finalNetAmount", 26499.0},
                         {"finalRoundOff", "0.0"},
                         {"isPaymentReceived", true},
                         {"paymentLogs", Json::array({{{"second", 6000.0}},
                                                      {{"credit", 0.0}},
                                                      {{"6ad73bdc00000000a11ce012", 20499.0}}})}}},
                       {"emiInfo", true}};
    const auto answer = post("custom/savePayment", body);
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    EXPECT_EQ(answer.body["message"], "Payment Info Saved Successfully");
    const Json bill = byId("SaleInvoice", financeBill);
    EXPECT_EQ(bill["isPaymentReceived"], true);
    // The payment log is kept on the bill exactly as sent, including the part of zero.
    EXPECT_EQ(bill["paymentLogs"], body["invInfo"]["paymentLogs"]);
    const auto ledger = shop.post("common/getAll",
                                  {{"useModel", "MemberTransaction"},
                                   {"useWhere", {{"transDescription", "Invoice #  KDM2"}}}},
                                  token)
                            .body["data"]["docs"];
    // One entry in the request gives one in the ledger, with the entry's own amount and not the
    // bill's full 26499.
    ASSERT_EQ(ledger.size(), 1u);
    EXPECT_EQ(ledger[0]["transAmount"], 20499.0);
    EXPECT_EQ(post("custom/savePayment", body).body["message"],
              "ValidationError: Payment Already Received");
    // The same payment pointed at a bill that was paid from the start, so the refusal does not
    // depend on an earlier call in this test.
    Json paid = body;
    paid["invId"] = paidBill;
    EXPECT_EQ(post("custom/savePayment", paid).status, 400);
}

TEST_F(SavedSale, TheCustomersTradeInsAnswerByTheirSeller)
{
    // Sorting by invNumber fixes the order of the answer, so the checks below can go by position.
    const auto units =
        shop.post("common/getAll",
                  {{"useModel", "SecondStock"},
                   {"useWhere", {{"$and", {{{"purchaseMember", meera}}, {{"status", 1}}}}}},
                   {"useSort", "invNumber"}},
                  token)
            .body["data"]["docs"];
    // P-1 and P-3 bought for the pre-owned trade, P-6 and P-7 taken in against new phones.
    ASSERT_EQ(units.size(), 4u);
    EXPECT_EQ(units[0]["invNumberDisplay"], "P-1");
    EXPECT_EQ(units[2]["invNumberDisplay"], "P-6");
    // The query matches purchaseMember by id, while the answer holds the member's record in its
    // place, so the name can be read directly.
    EXPECT_EQ(units[0]["purchaseMember"]["memberName"], "Meera Nair");
}

} // namespace

// Writing commands are stored whole or not at all: a command refused or failing halfway,
// after some of its records were written, leaves the store exactly as it was, and the
// corrected command then goes through.

#include "commandBodies.h"
#include "testShop.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;
namespace s = kovanta::devserver::testing::seeded;

namespace {

// One body the command must turn down, with the exact answer expected for it.
struct Refusal
{
    // Used in failure output to tell apart the refusals of one command.
    const char *what;
    Json body;
    int status;
    // The full text of the answer's "message", including the error kind in front of the colon.
    const char *message;
};

// The refusals and the accepted body run in that order against one shop, so the accepted body also
// proves that the refusals left nothing in its way.
struct WritingCommand
{
    const char *command;
    std::vector<Refusal> refusals;
    // Accepted once the refusals are in; null for a command the seed has no good case of.
    Json accepted;
};

// Built as a function so that the bodies can be derived from shared good ones. Most refusals are a
// good body with a single value replaced, which ties the expected message to that value.
std::vector<WritingCommand> writingCommands()
{
    // Two units, so that an error in the second line comes after a complete first one. In the
    // paths given to with(), a number is a list index: {"finalCart", 1, "saleBasicPrice"} is the
    // price in the second line.
    const Json twoUnits = saleBody({s::freeUnit, s::otherUnit});
    const Json payment = paymentBody(Json::array({paymentEntry(500.0)}));
    const Json purchase = purchaseBody({"NV12NEW0001", "NV12NEW0002"});
    const Json temp = tempPurchaseBody({"NV12TMP0001", "NV12TMP0002"});
    const Json otherSale = otherSaleBody();
    const Json preOwned = preOwnedPurchaseBody("9847012345", "Meera N");
    // The edit is the purchase body plus the id of the unit it applies to, so both commands are
    // tested with the same data.
    const Json preOwnedEdit = with(preOwned, {"stockId"}, s::preOwnedUnit);
    const Json preOwnedSale = preOwnedSaleBody(s::preOwnedUnit, "9847012345", "Meera N");
    const Json added = addPurchaseUnitBody(s::chargedBill, "NV12ADD0001");
    // The bad value sits late where the body allows it, in the last line, a total or a quantity. A
    // command that stores records as it reads them would already have written something by then,
    // and the store comparison would show it. The other refusals name a unit, entry or direction
    // that does not belong to the record being changed.
    return {
        {"custom/saveSale",
         {{"last line's price", with(twoUnits, {"finalCart", 1, "saleBasicPrice"}, "abc"), 400,
           "ValidationError: saleBasicPrice is Invalid"},
          {"total", with(twoUnits, {"finalNetAmount"}, "abc"), 400,
           "ValidationError: finalNetAmount is Invalid"},
          {"quantity", with(twoUnits, {"finalQty"}, "abc"), 400,
           "ValidationError: Invalid Number"}},
         twoUnits},
        {"custom/savePayment",
         {{"last entry no record", paymentBody(Json::array({paymentEntry(500.0), "500"})), 400,
           "ValidationError: paymentLogs Entry Must Be an Object"},
          {"last entry's amount",
           paymentBody(Json::array(
               {paymentEntry(500.0), with(paymentEntry(500.0), {"transAmount"}, "abc")})),
           400, "ValidationError: transAmount is Invalid"},
          {"total", with(payment, {"invInfo", "finalNetAmount"}, "abc"), 400,
           "ValidationError: finalNetAmount is Invalid"}},
         payment},
        {"custom/savePurchase",
         {{"last line's price", with(purchase, {"finalCart", 1, "basicPrice"}, "x"), 400,
           "ValidationError: basicPrice is Invalid"},
          {"last line's tax", with(purchase, {"finalCart", 1, "gstPercent"}, nullptr), 400,
           "ValidationError: Invalid Number"},
          {"total", with(purchase, {"finalNetAmount"}, "x"), 400,
           "ValidationError: finalNetAmount is Invalid"}},
         purchase},
        {"custom/saveTempPurchase",
         {{"last line's price", with(temp, {"finalCart", 1, "basicPrice"}, "x"), 400,
           "ValidationError: basicPrice is Invalid"},
          {"last line's tax", with(temp, {"finalCart", 1, "gstPercent"}, "x"), 400,
           "ValidationError: Invalid Number"}},
         temp},
        {"custom/saveOtherSale",
         {{"last line's price", with(otherSale, {"stock", 1, "saleBasicPrice"}, "abc"), 400,
           "ValidationError: saleBasicPrice is Invalid"},
          {"quantity", with(otherSale, {"finalQty"}, 1.5), 400, "ValidationError: Invalid Number"},
          {"bill date", with(otherSale, {"invDate"}, "someday"), 400,
           "ValidationError: Invalid Date"}},
         otherSale},
        {"custom/addSaleLater",
         {{"line's price",
           with(addSaleLaterBody(s::freeUnit, s::financeBill), {"sellingPrice"}, "abc"), 400,
           "ValidationError: sellingPrice is Invalid"}},
         addSaleLaterBody(s::freeUnit, s::financeBill)},
        {"custom/deleteSaleSingle",
         {{"only line", saleUnitBody(s::financeBill, s::financeLine), 400,
           "ValidationError: Cancel The Invoice Instead"},
          {"unit of another bill", saleUnitBody(s::financeBill, s::heldUnit), 400,
           "ValidationError: Stock Not In Invoice"}},
         nullptr},
        {"custom/cancelInvoice",
         {{"unit of another bill", cancelSaleBody(s::holdBill, {s::freeUnit}), 400,
           "ValidationError: Stock Not In Invoice"}},
         cancelSaleBody(s::holdBill, {s::heldUnit})},
        {"custom/returnOnHold",
         {{"unit not held", returnHoldBody(s::hold, s::freeUnit), 400,
           "ValidationError: Stock Not On Hold"}},
         returnHoldBody(s::hold, s::heldUnit)},
        {"custom/modifyPurchase",
         {{"added unit's colour", with(added, {"pcolor"}, "6ad5ea2000000000a11cefff"), 400,
           "ValidationError: Invalid Reference pcolor"},
          {"added unit's price", with(added, {"costPrice"}, "abc"), 400,
           "ValidationError: costPrice is Invalid"},
          {"bill discount", with(editPurchaseBody(s::chargedBill), {"invDiscount"}, "abc"), 400,
           "ValidationError: invDiscount is Invalid"}},
         added},
        {"custom/cancelPurchaseInvoice",
         {{"another entry",
           cancelPurchaseBody(s::chargedBill, {s::chargedUnit}, "6b2294a000000000a11cefff"), 400,
           "ValidationError: Transaction Does Not Match"}},
         cancelPurchaseBody(s::chargedBill, {s::chargedUnit, s::chargedOtherUnit},
                            s::chargedEntry)},
        {"custom/cancelExchange",
         {{"other direction", cancelExchangeBody(s::exchangeIn, s::exchangeInUnit, "Out"), 400,
           "ValidationError: Exchange Type Does Not Match"}},
         cancelExchangeBody(s::exchangeIn, s::exchangeInUnit, "In")},
        {"custom/saveSecondPurchase",
         {{"cost", with(preOwned, {"costPrice"}, "abc"), 400,
           "ValidationError: costPrice is Invalid"},
          {"new customer's cost",
           with(preOwnedPurchaseBody("9000077777", "Ravi Kumar"), {"costPrice"}, "abc"), 400,
           "ValidationError: costPrice is Invalid"}},
         preOwned},
        {"custom/updateSecondPurchase",
         {{"cost", with(preOwnedEdit, {"costPrice"}, "abc"), 400,
           "ValidationError: costPrice is Invalid"}},
         preOwnedEdit},
        {"custom/saveSecondSale",
         {{"price", with(preOwnedSale, {"sellingPrice"}, "abc"), 400,
           "ValidationError: sellingPrice is Invalid"}},
         preOwnedSale},
        {"custom/saveNewMember",
         {{"birthday", with(newMemberBody("9000011111"), {"memberDob"}, "someday"), 400,
           "ValidationError: Invalid Date"}},
         newMemberBody("9000011111")},
    };
}

TEST(RefusedCommands, LeaveTheStoreAsItWasAndTheCorrectedCommandGoesThrough)
{
    for (const WritingCommand &command : writingCommands()) {
        // A new shop for each command, because the accepted body changes the store and would
        // otherwise affect the commands after it. Refusals can share one shop since they must not
        // change anything.
        TestShop shop;
        const std::string token = shop.signInDemo();
        // Taken after signing in, so whatever signing in stores belongs to the baseline and is not
        // mistaken for a leftover write.
        const Json before = shop.backend.storeContents();
        for (const Refusal &refusal : command.refusals) {
            const auto answer = shop.post(command.command, refusal.body, token);
            EXPECT_EQ(answer.status, refusal.status) << command.command << ": " << refusal.what;
            // The whole body is compared, so an extra member beside "message" fails as well.
            EXPECT_EQ(answer.body.dump(), Json({{"message", refusal.message}}).dump())
                << command.command << ": " << refusal.what;
            // Compared against the first snapshot, not the state after the previous refusal, so
            // small leftovers cannot build up unnoticed. EXPECT_EQ would print both stores in full
            // on a failure.
            EXPECT_TRUE(shop.backend.storeContents() == before)
                << command.command << ": " << refusal.what << " left writes behind";
        }
        // Skips just the success check; the refusals above have already run.
        if (command.accepted.is_null())
            continue;
        // Sent to the same shop after the refusals: a serial, number or status left behind by one
        // of them could make this good body fail.
        const auto answer = shop.post(command.command, command.accepted, token);
        EXPECT_EQ(answer.status, 200) << command.command << ": " << answer.body.dump();
        // Guards against a command that answers 200 but stores nothing, and shows that the
        // snapshots do notice a write.
        EXPECT_FALSE(shop.backend.storeContents() == before) << command.command;
    }
}

// Follows single records through a refusal and a retry, where the table above compares the store
// as a whole. GoogleTest builds the fixture anew for each test, so no test sees another's writes.
struct RefusedThenCorrected : ::testing::Test
{
    TestShop shop;
    // Must be declared after shop, because members are initialised in order of declaration and
    // this one signs in through it.
    std::string token = shop.signInDemo();

    // Reads through the API, adding status 1 to the caller's filter, so records with another
    // status are left out of the counts.
    std::vector<Json> live(const char *model, const Json &where)
    {
        const auto answer = shop.post(
            "common/getAll",
            {{"useModel", model}, {"useWhere", {{"$and", {where, {{"status", 1}}}}}}}, token);
        const Json &docs = answer.body["data"]["docs"];
        // Copied out because the answer is destroyed when the function returns.
        return std::vector<Json>(docs.begin(), docs.end());
    }
};

TEST_F(RefusedThenCorrected, ARefusedSaleLeavesBothUnitsToSellOnce)
{
    const Json twoUnits = saleBody({s::freeUnit, s::otherUnit});
    // ASSERT rather than EXPECT: if the bad sale were accepted, the checks below would describe a
    // different situation. This attempt fails on a line and the next one on the quantity of the
    // whole bill.
    ASSERT_EQ(shop.post("custom/saveSale",
                        with(twoUnits, {"finalCart", 1, "saleBasicPrice"}, "abc"), token)
                  .status,
              400);
    ASSERT_EQ(shop.post("custom/saveSale", with(twoUnits, {"finalQty"}, "abc"), token).status, 400);
    EXPECT_TRUE(live("MemberInfo", {{"memberContact", "9000012345"}}).empty());

    // Sells just one of the two units, which tells a released unit from one still tied to a
    // refused bill.
    const auto second = shop.post("custom/saveSale", saleBody({s::otherUnit}), token);
    ASSERT_EQ(second.status, 200) << second.body.dump();
    // Exactly one bill may hold this unit; a bill left over from a refused attempt would make it
    // two or three.
    EXPECT_EQ(live("SaleInvoice", {{"stock", s::otherUnit}}).size(), 1u);
    EXPECT_TRUE(live("SaleInvoice", {{"stock", s::freeUnit}}).empty());
    // The unit from the refused bills that nobody bought since must still be on offer.
    EXPECT_EQ(live("PurchaseStock", {{"_id", s::freeUnit}}).front()["currentStatus"], "inStock");
}

TEST_F(RefusedThenCorrected, ARetriedPaymentStoresItsEntryOnce)
{
    const Json payment = paymentBody(Json::array({paymentEntry(500.0)}));
    // The entry itself is good and only the bill total is wrong, so an entry stored before the
    // total is read would stay behind.
    ASSERT_EQ(
        shop.post("custom/savePayment", with(payment, {"invInfo", "finalNetAmount"}, "abc"), token)
            .status,
        400);
    const auto retried = shop.post("custom/savePayment", payment, token);
    ASSERT_EQ(retried.status, 200) << retried.body.dump();
    // A leftover entry would make this 2 and credit the party twice. The filter also relies on the
    // seed having no 500.0 entry for this member.
    EXPECT_EQ(live("MemberTransaction", {{"memberId", s::meera}, {"transAmount", 500.0}}).size(),
              1u);
}

TEST_F(RefusedThenCorrected, ACorrectedPurchaseIsNotRefusedForItsOwnUnits)
{
    const Json purchase = purchaseBody({"NV12NEW0001", "NV12NEW0002"});
    // Two different faults in the second line, sent one after the other, so the first unit is
    // complete both times.
    for (const Json &refused : {with(purchase, {"finalCart", 1, "basicPrice"}, "x"),
                                with(purchase, {"finalCart", 1, "gstPercent"}, nullptr)})
        ASSERT_EQ(shop.post("custom/savePurchase", refused, token).status, 400);
    // A unit left over under this serial could make the corrected purchase look like a duplicate
    // of itself.
    EXPECT_TRUE(live("PurchaseStock", {{"sku", "NV12NEW0001"}}).empty());
    const auto corrected = shop.post("custom/savePurchase", purchase, token);
    ASSERT_EQ(corrected.status, 200) << corrected.body.dump();
    EXPECT_EQ(live("PurchaseStock", {{"sku", "NV12NEW0001"}}).size(), 1u);
}

} // namespace

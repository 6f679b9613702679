// "custom/saveSale" on the demo shop: the bill, its party, its units, holds and exchanges.

#include "commandBodies.h"
#include "testShop.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;

namespace {

// Seeded units, one or two for each state the tests need. The long number beside an id is what
// refusal messages quote, so it has to agree with the texts expected further down.
const char *const freeUnit = "6af990b000000000a11ce018";  // 356938035643801, in stock
const char *const otherUnit = "6af990ec00000000a11ce019"; // 356938035643802, in stock
const char *const soldUnit = "6af9912800000000a11ce01e";  // 356938035643805, sold
const char *const heldUnit = "6af9916400000000a11ce021";  // 356938035643807, on hold

struct SaveSale : ::testing::Test
{
    TestShop shop;
    std::string token = shop.signInDemo();

    // A bill as the app sends it, for these units at 1180 each.
    static Json body(const std::vector<std::string> &units, const std::string &billType = "soldOut",
                     const std::string &memberType = "Customer",
                     const std::string &contact = "9000012345")
    {
        // The member type is replaced afterwards because saleBody is not given it; the remaining
        // arguments go straight through.
        return with(saleBody(units, billType, contact), {"memberType"}, memberType);
    }
    // Reads the stored record back through the API, so checks do not depend on what the sale
    // command chose to answer.
    Json one(const char *model, const Json &where)
    {
        return shop.post("common/getOne", {{"useModel", model}, {"useWhere", where}}, token)
            .body["data"];
    }
    // Adds no condition of its own, which lets the tests count all the records a filter finds.
    Json all(const char *model, const Json &where)
    {
        return shop.post("common/getAll", {{"useModel", model}, {"useWhere", where}}, token)
            .body["data"]["docs"];
    }
};

TEST_F(SaveSale, BillsTheUnitsToANewPartyWithTheNextNumber)
{
    const auto answer = shop.post("custom/saveSale", body({freeUnit, otherUnit}), token);
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    EXPECT_EQ(answer.body["message"], "Sale Info Saved Successfully");
    const Json billId = answer.body["data"]["_id"];
    // The answer carries the id and nothing else, so the bill has to be fetched to be checked.
    EXPECT_EQ(answer.body["data"].size(), 1u);

    const Json bill = one("SaleInvoice", {{"_id", billId}});
    // Numbers continue from the highest seeded one, which ties this and the display number to a
    // seed of eight bills.
    EXPECT_EQ(bill["invNumber"], 9) << "after the eight seeded bills";
    EXPECT_EQ(bill["invNumberDisplay"], "KDM9");
    EXPECT_EQ(bill["isPaymentReceived"], false);
    // Two units at 1180. The dumped text also checks that the amount is kept as a real number,
    // which comparing with 2360 would not.
    EXPECT_EQ(bill["finalNetAmount"].dump(), "2360.0");
    EXPECT_EQ(bill["finalQty"], 2);
    EXPECT_EQ(bill["invDate"], "2026-12-15T00:00:00.000Z");
    EXPECT_EQ(bill["financeCompany"], nullptr);
    // The bill is read back with the party's record in place of its id, so its fields can be
    // checked directly.
    EXPECT_EQ(bill["memberId"]["memberName"], "Asha Nair");
    EXPECT_EQ(bill["memberId"]["memberContact"], "9000012345");
    EXPECT_EQ(bill["memberId"]["memberCity"], "Kochi");
    ASSERT_EQ(bill["stock"].size(), 2u);
    EXPECT_EQ(bill["stock"][0]["_id"], freeUnit);
    EXPECT_EQ(bill["stock"][0]["currentStatus"], "soldOut");
    EXPECT_EQ(bill["stock"][0]["sellingPrice"].dump(), "1180.0");

    // Fetched separately to show that the sale updated the unit itself and not merely what the
    // bill shows.
    const Json unit = one("PurchaseStock", {{"_id", freeUnit}});
    EXPECT_EQ(unit["currentStatus"], "soldOut");
    EXPECT_EQ(unit["saleDate"], "2026-12-15T00:00:00.000Z");
    EXPECT_EQ(unit["saleBasicPrice"].dump(), "1000.0");
    // The unit's bill is found by the unit.
    const Json byUnit = all("SaleInvoice", {{"stock", otherUnit}});
    ASSERT_EQ(byUnit.size(), 1u);
    EXPECT_EQ(byUnit[0]["_id"], billId);
    // A plain sale must not leave a hold record; that belongs to the "onHold" bill type.
    EXPECT_TRUE(all("OnHold", {{"stock", freeUnit}}).empty());
}

TEST_F(SaveSale, AKnownContactOfThatTypeIsTheParty)
{
    const auto answer =
        shop.post("custom/saveSale", body({freeUnit}, "soldOut", "Customer", "9847012345"), token);
    ASSERT_EQ(answer.status, 200);
    const Json bill = one("SaleInvoice", {{"_id", answer.body["data"]["_id"]}});
    // The existing record is reused with its stored id and name, and the count below shows that no
    // second one was made for the same contact.
    EXPECT_EQ(bill["memberId"]["_id"], "6aec53a000000000a11ce022");
    EXPECT_EQ(bill["memberId"]["memberName"], "Meera Nair");
    EXPECT_EQ(all("MemberInfo", {{"memberContact", "9847012345"}}).size(), 1u);
}

TEST_F(SaveSale, AHoldAndAnExchangeOutLeaveTheirRecords)
{
    auto answer = shop.post("custom/saveSale", body({freeUnit}, "onHold"), token);
    ASSERT_EQ(answer.status, 200);
    // A hold is saved by the same command as a sale; the bill type decides that this extra record
    // is written and which status the unit gets.
    const Json holds = all("OnHold", {{"stock", freeUnit}});
    ASSERT_EQ(holds.size(), 1u);
    EXPECT_EQ(holds[0]["holdDate"], "2026-12-15T00:00:00.000Z");
    EXPECT_EQ(holds[0]["stock"]["currentStatus"], "onHold");

    // Uses the other unit, because the first is now on hold and would be refused as no longer in
    // stock.
    answer = shop.post("custom/saveSale", body({otherUnit}, "exchangedOut", "Barter", "9895011122"),
                       token);
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    const Json exchanges = all("Barter", {{"stock", otherUnit}});
    ASSERT_EQ(exchanges.size(), 1u);
    EXPECT_EQ(exchanges[0]["memberId"]["memberName"], "City Phone Exchange");
    EXPECT_EQ(exchanges[0]["stock"]["currentStatus"], "exchangedOut");
    // The exchange also leads to a money entry, for the price of its one unit.
    EXPECT_EQ(exchanges[0]["transaction"]["transAmount"].dump(), "1180.0");
}

TEST_F(SaveSale, RefusesUnitsNotInStockAndBodiesWithoutTheirParts)
{
    // The message names just the unavailable units, in the order of the body, and changes from
    // "Is" to "Are" when there are several. A unit listed twice gets the same answer as an unknown
    // one, although it is in stock.
    const struct
    {
        const char *name;
        Json body;
        const char *message;
    } cases[] = {
        {"sold unit", body({soldUnit}), "ValidationError: 356938035643805 Is No Longer In Stock"},
        {"sold units among one in stock", body({soldUnit, freeUnit, heldUnit}),
         "ValidationError: 356938035643805, 356938035643807 Are No Longer In Stock"},
        {"twice", body({freeUnit, freeUnit}), "ValidationError: Stock Not Available"},
        {"unknown", body({"6af990b000000000a11ceeee"}), "ValidationError: Stock Not Available"},
        {"no lines", body({}), "ValidationError: finalCart is Required"},
        {"no contact", body({freeUnit}, "soldOut", "Customer", ""),
         "ValidationError: memberContact is Required"},
        {"bad type", body({freeUnit}, "returned"), "ValidationError: Invalid billType"},
    };
    for (const auto &c : cases) {
        // Adds the case name to failures inside the loop, which would otherwise all point at the
        // same lines.
        SCOPED_TRACE(c.name);
        const auto answer = shop.post("custom/saveSale", c.body, token);
        EXPECT_EQ(answer.status, 400);
        EXPECT_EQ(answer.body["message"], c.message);
    }
    // This unit was in several refused bills, including one beside sold and held units, and none
    // of them may have taken it.
    EXPECT_EQ(one("PurchaseStock", {{"_id", freeUnit}})["currentStatus"], "inStock");
    EXPECT_EQ(all("SaleInvoice", Json::object()).size(), 8u) << "only the seeded bills";
    // An empty token with an otherwise good body, so the refusal is about signing in and not about
    // the sale.
    EXPECT_EQ(shop.post("custom/saveSale", body({freeUnit}), "").status, 401);
}

} // namespace

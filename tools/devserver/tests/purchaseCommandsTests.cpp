// "custom/savePurchase" and "custom/saveTempPurchase" on the demo shop: units, bill, party,
// ledger entry and the exchange record.

#include "commandBodies.h"
#include "testShop.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;

namespace {

const char *const vendorId = "6ae5bc2000000000a11ce024"; // Metro Mobile Distributors

// Supplies bodies made by the shared builders and a query for any model, so that each test can
// follow one purchase through the units, bills, members and exchanges it touches.
struct SavePurchase : ::testing::Test
{
    TestShop shop;
    std::string token = shop.signInDemo();

    // The source is kept on the unit as purchaseSource, so a temporary purchase has to pass "Temp"
    // here.
    static Json line(const std::string &sku, const std::string &source = "Vendor")
    {
        return purchaseLine(sku, source);
    }
    // A bill as the app sends it: amounts typed as texts, the e-mail and GST left out.
    static Json body(const std::vector<std::string> &skus, const std::string &memberType,
                     const std::string &contact)
    {
        return purchaseBody(skus, memberType, contact);
    }
    // Asks for no sort order, so records come in the order the shop lists them.
    Json all(const char *model, const Json &where)
    {
        return shop.post("common/getAll", {{"useModel", model}, {"useWhere", where}}, token)
            .body["data"]["docs"];
    }
};

TEST_F(SavePurchase, StoresTheUnitsTheBillAndItsLedgerEntry)
{
    // Counted first, so the test compares with the seeded exchanges without fixing their number.
    const size_t seededExchanges = all("Barter", Json::object()).size();
    const auto answer = shop.post("custom/savePurchase",
                                  body({"PQR900001", "PQR900002"}, "Vendor", "9812345678"), token);
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    EXPECT_EQ(answer.body["message"], "Purchase Info Saved Successfully");
    const Json bills = all("PurchaseInvoice", {{"_id", answer.body["data"]["_id"]}});
    ASSERT_EQ(bills.size(), 1u);
    const Json &bill = bills[0];
    // The contact is already known, so the bill must use the seeded vendor and not a new member.
    EXPECT_EQ(bill["memberId"]["_id"], vendorId) << "the vendor of that contact";
    EXPECT_EQ(bill["invDate"], "2026-12-15T00:00:00.000Z");
    EXPECT_EQ(bill["invNumber"], "V-900");
    EXPECT_EQ(bill["invAddCharges"], 50.0);
    // The discount was sent as text, and this checks that a number was stored.
    EXPECT_TRUE(bill["invDiscount"].is_number_float());
    // Two units of 14750 and 50 of charges make 29550; the ledger entry below must carry the same
    // amount.
    EXPECT_EQ(bill["finalNetAmount"], 29550.0);
    EXPECT_EQ(bill["transaction"]["transAmount"], 29550.0);
    // The key has to be absent, which is stricter than being null.
    EXPECT_FALSE(bill["transaction"].contains("transPaymentMethod"));
    ASSERT_EQ(bill["stock"].size(), 2u);
    const Json &unit = bill["stock"][0];
    EXPECT_EQ(unit["sku"], "PQR900001");
    EXPECT_EQ(unit["currentStatus"], "inStock");
    EXPECT_EQ(unit["purchaseSource"], "Vendor");
    EXPECT_EQ(unit["trueValue"], 14800.0);
    const auto &product = unit["product"];
    // Key order is part of what is checked: the last entry of the product must be pcolors, so a
    // field added after it fails here.
    EXPECT_EQ(std::prev(product.end()).key(), "pcolors") << "pcolors last beside a bill";
    EXPECT_EQ(all("Barter", Json::object()).size(), seededExchanges) << "a vendor bill";
}

// The member type "Barter" makes the same command do more: it creates the unknown party with that
// type and adds an exchange record, which the vendor bill above must not do.
TEST_F(SavePurchase, AnExchangeInMakesItsPartyAndItsExchangeRecord)
{
    const size_t seededExchanges = all("Barter", Json::object()).size();
    const auto answer =
        shop.post("custom/savePurchase", body({"PQR900003"}, "Barter", "9000099999"), token);
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    const Json members = all("MemberInfo", {{"memberContact", "9000099999"}});
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0]["memberType"], "Barter");
    EXPECT_EQ(members[0]["memberName"], "New Traders");
    EXPECT_EQ(members[0]["memberState"], "Kerala");
    const Json exchanges = all("Barter", Json::object());
    ASSERT_EQ(exchanges.size(), seededExchanges + 1);
    // Takes the last record as the new one, which holds while the unsorted list keeps the order of
    // insertion.
    const Json &made = exchanges.back();
    EXPECT_EQ(made["barterType"], "IN");
    EXPECT_EQ(made["stock"]["sku"], "PQR900003");
}

TEST_F(SavePurchase, TemporaryUnitsAndRefusals)
{
    // Holds no contact, bill number or totals: temporary units are stored without a party or a
    // bill.
    Json temp = {{"skipMiddleWare", true},
                 {"finalCart", Json::array({line("TMP900001", "Temp")})},
                 {"memberType", "Temp"}};
    auto answer = shop.post("custom/saveTempPurchase", temp, token);
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    const Json units = all("PurchaseStock", {{"sku", "TMP900001"}});
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0]["purchaseSource"], "Temp");
    EXPECT_EQ(units[0]["currentStatus"], "inStock");

    // The duplicates differ in kind: one SKU is already in the store, while DUP90001 is new but
    // stands twice in one cart, so the check must also compare the cart's lines with each other.
    const struct
    {
        const char *name;
        const char *command;
        Json body;
        const char *message;
    } cases[] = {
        {"empty cart", "custom/savePurchase", body({}, "Vendor", "9812345678"),
         "ValidationError: finalCart is Required"},
        {"live SKU", "custom/savePurchase", body({"356938035643801"}, "Vendor", "9812345678"),
         "ValidationError: SKU 356938035643801 Already Exists"},
        {"twice",
         "custom/saveTempPurchase",
         {{"finalCart", Json::array({line("DUP90001"), line("DUP90001")})}},
         "ValidationError: SKU DUP90001 Already Exists"},
        {"no contact", "custom/savePurchase", body({"PQR900009"}, "Vendor", ""),
         "ValidationError: memberContact is Required"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        answer = shop.post(c.command, c.body, token);
        EXPECT_EQ(answer.status, 400);
        EXPECT_EQ(answer.body["message"], c.message);
    }
    // This SKU was in the cart refused for its missing contact, so the units may not be written
    // before the party is checked.
    EXPECT_TRUE(all("PurchaseStock", {{"sku", "PQR900009"}}).empty());
    // Sends the cart that was already saved. The answer is 401 and not the 400 for an existing
    // SKU, so the sign-in is checked before the body.
    EXPECT_EQ(shop.post("custom/saveTempPurchase", temp, "").status, 401);
}

} // namespace

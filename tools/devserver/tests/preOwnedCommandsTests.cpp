// The pre-owned trade's commands: what a purchase, its correction and a sale leave in the
// store (read back with the app's unit reader), and the customer keys a unit search may name.

#include "testShop.h"

#include "app/dataModels/secondStock.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;

namespace {

// Ids of seeded records, so they must match the demo shop's data. The last three are units in
// different states, and the sale test depends on each being held, sold or in stock.
const std::string phoneType = "6ad499cc00000000a11ce007";
const std::string novaBrand = "6ad5f83000000000a11ce00c";
const std::string heldUnit = "6b1d2c0000000000a11ce8a5";
const std::string soldUnit = "6b1d2c0000000000a11ce8a4";
const std::string stockUnit = "6b1d2c0000000000a11ce8a2";

// Gives each test its own shop and user, the two request bodies of the trade and the queries to
// read units and customers back.
struct PreOwnedShop : ::testing::Test
{
    TestShop shop;
    std::string token = shop.signInDemo();

    // Lists units and also passes them through the app's own reader, so each test that looks at a
    // unit checks its stored form as well. EXPECT is used because GoogleTest's ASSERT macros
    // cannot stand in a function that returns a value.
    Json units(const Json &where)
    {
        const auto answer =
            shop.post("common/getAll", {{"useModel", "SecondStock"}, {"useWhere", where}}, token);
        EXPECT_EQ(answer.status, 200) << answer.body.dump();
        const Json docs = answer.body["data"]["docs"];
        const auto read = kovanta::records::secondStockFromJson(docs.dump());
        // The error is asked for only when reading failed; a successful result has none to
        // describe.
        EXPECT_TRUE(read) << (read ? "" : read.error().describe());
        return docs;
    }
    // Uses at(), which throws on an empty list, so a unit that was not stored fails the test at
    // once.
    Json unit(const std::string &id) { return units({{"_id", id}}).at(0); }
    // Returns the members of a contact; the tests count them to see that a known customer is not
    // made twice.
    Json customers(const std::string &contact)
    {
        const auto answer = shop.post(
            "common/getAll",
            {{"useModel", "MemberInfo"}, {"useWhere", {{"memberContact", contact}}}}, token);
        return answer.body["data"]["docs"];
    }

    static Json purchaseBody(const std::string &contact)
    {
        // The contact, name and city are sent twice, under their own key and under one ending in
        // Help, with equal values. The cost is a text, as typed, and must come back as the number
        // 7000.0.
        return {{"skipMiddleWare", true},
                {"profileImage", ""},
                {"proofMedia", {"proof1.jpg"}},
                {"purchaseDate", "2026-12-15"},
                {"productType", phoneType},
                {"brand", novaBrand},
                {"productModelHelp", "Nova 10"},
                {"sku", "356199900000001"},
                {"costPrice", "7000"},
                {"validWarranty", true},
                {"warrantyDate", "2027-01-15"},
                {"purchaseRemarks", "Good"},
                {"memberContactHelp", contact},
                {"memberNameHelp", "Ravi Kumar"},
                {"memberAddress", "Ravi address"},
                {"memberCityHelp", "Kochi"},
                {"memberState", "Kerala"},
                {"modelName", "Nova 10"},
                {"memberContact", contact},
                {"memberName", "Ravi Kumar"},
                {"memberCity", "Kochi"}};
    }
    static Json saleBody(const std::string &unitId, const char *state, bool editing)
    {
        // The state decides between a sale and a hold, and isEditing marks the correction of an
        // earlier sale. The unit is named by selectedModel, not by stockId as in a purchase
        // correction.
        return {{"skipMiddleWare", true},         {"selectedModel", unitId},
                {"currentStatus", state},         {"isEditing", editing},
                {"sellingPrice", "9900"},         {"saleRemarks", "Cash"},
                {"saleDate", "2026-12-15"},       {"memberContactHelp", "9847012345"},
                {"memberNameHelp", "Meera Nair"}, {"memberAddress", "Meera Nair address line"},
                {"memberCityHelp", "Kochi"},      {"memberState", "Kerala"},
                {"memberContact", "9847012345"},  {"memberName", "Meera Nair"},
                {"memberCity", "Kochi"}};
    }
};

// Follows one purchase into three records, the unit, its customer and its ledger entry, and then
// buys from the same contact again.
TEST_F(PreOwnedShop, APurchaseMakesTheCustomerAndAnUnsoldUnitInStockWithItsLedgerEntry)
{
    const auto saved = shop.post("custom/saveSecondPurchase", purchaseBody("9000012345"), token);
    ASSERT_EQ(saved.status, 200) << saved.body.dump();
    EXPECT_EQ(saved.body["message"], "Purchase Info Saved Successfully");
    // Read again by id, because the list brings the member and the ledger entry as records.
    const Json made = unit(saved.body["data"]["_id"].get<std::string>());
    EXPECT_EQ(made["invNumber"], 8); // after the seven seeded units
    EXPECT_EQ(made["invNumberDisplay"], "P-8");
    EXPECT_EQ(made["currentStatus"], "inStock");
    EXPECT_EQ(made["costPrice"], 7000.0);
    // The sale fields are filled before there is a sale: the price is 0.0 and the sale date equals
    // the purchase date, so a reader must look at currentStatus to tell whether the unit was sold.
    EXPECT_EQ(made["sellingPrice"], 0.0);
    EXPECT_EQ(made["saleDate"], made["purchaseDate"]);
    EXPECT_EQ(made["isPaymentReceived"], false);
    EXPECT_EQ(made["proofMedia"], Json({"proof1.jpg"}));
    EXPECT_EQ(made["purchaseMember"]["memberName"], "Ravi Kumar");
    EXPECT_EQ(made["purchaseTransaction"]["transAmount"], 7000.0);
    // Ties the ledger entry to the same member as the unit; two separately created members would
    // fail here.
    EXPECT_EQ(made["purchaseTransaction"]["memberId"], made["purchaseMember"]["_id"]);
    EXPECT_EQ(customers("9000012345").size(), 1u);

    // A known contact is the same customer, not a second one.
    Json again = purchaseBody("9000012345");
    // A different SKU makes this a second unit, so both units must be found under the one
    // customer.
    again["sku"] = "356199900000002";
    ASSERT_EQ(shop.post("custom/saveSecondPurchase", again, token).status, 200);
    EXPECT_EQ(customers("9000012345").size(), 1u);
    EXPECT_EQ(units({{"purchaseContact", "9000012345"}}).size(), 2u);
}

// Saves a purchase, sends it again with a lower cost and another name, and expects the existing
// records to change: the number stays P-8, and the unit and its ledger entry both go from 7000 to
// 6500.
TEST_F(PreOwnedShop, ACorrectionUpdatesTheUnitItsCustomerAndItsLedgerEntry)
{
    const auto saved = shop.post("custom/saveSecondPurchase", purchaseBody("9000012345"), token);
    ASSERT_EQ(saved.status, 200) << saved.body.dump();
    const Json made = saved.body["data"];
    Json body = purchaseBody("9000012345");
    body["costPrice"] = "6500";
    body["memberName"] = "Ravi K";
    // The correction needs both ids from the saved purchase, stockId for the unit and transId for
    // the ledger entry whose amount has to follow the cost.
    body["stockId"] = made["_id"];
    body["transId"] = made["purchaseTransaction"];
    const auto updated = shop.post("custom/updateSecondPurchase", body, token);
    ASSERT_EQ(updated.status, 200) << updated.body.dump();
    const Json now = unit(made["_id"].get<std::string>());
    EXPECT_EQ(now["costPrice"], 6500.0);
    EXPECT_EQ(now["invNumberDisplay"], "P-8");
    EXPECT_EQ(now["purchaseMember"]["memberName"], "Ravi K");
    EXPECT_EQ(now["purchaseTransaction"]["transAmount"], 6500.0);

    // The rest of the body is still valid, so the 404 comes from the unknown unit alone.
    body["stockId"] = "6b1d2c0000000000a11ce8ff";
    EXPECT_EQ(shop.post("custom/updateSecondPurchase", body, token).status, 404);
}

// A unit in stock can be held or sold. A sold or held one is refused, except that a sold unit is
// accepted when isEditing says its sale is being corrected.
TEST_F(PreOwnedShop, ASaleOrHoldTakesOnlyAUnitInStockUnlessASaleIsCorrected)
{
    struct Case
    {
        std::string unitId;
        const char *state;
        bool editing;
        int status;
    };
    // The two rows with soldUnit differ just in the editing flag, and it turns 400 into 200. The
    // last row uses a unit in stock, so the unknown state "lost" is what gets refused.
    const Case cases[] = {
        {stockUnit, "onHold", false, 200}, {soldUnit, "soldOut", false, 400},
        {heldUnit, "soldOut", false, 400}, {soldUnit, "soldOut", true, 200},
        {stockUnit, "lost", false, 400},
    };
    for (const Case &c : cases) {
        // A new shop for each row, because a successful row changes its unit. In a shared shop the
        // first row would leave stockUnit on hold, and the last would then be refused for that and
        // not for its state.
        TestShop fresh;
        const std::string freshToken = fresh.signInDemo();
        const auto answer =
            fresh.post("custom/saveSecondSale", saleBody(c.unitId, c.state, c.editing), freshToken);
        EXPECT_EQ(answer.status, c.status) << c.unitId << " " << answer.body.dump();
        // A refusal carries no unit, so the checks on the data below are skipped.
        if (c.status != 200)
            continue;
        const Json &data = answer.body["data"];
        EXPECT_EQ(data["currentStatus"], c.state);
        EXPECT_EQ(data["sellingPrice"], 9900.0);
        EXPECT_EQ(data["saleRemarks"], "Cash");
        EXPECT_EQ(data["saleDate"], "2026-12-15T00:00:00.000Z");
        EXPECT_EQ(data["saleMember"]["memberContact"], "9847012345");
        // The app reads the unit straight from this answer, so it has to be complete enough for
        // the app's reader.
        EXPECT_TRUE(kovanta::records::SecondStock::fromJson(data));
    }
}

// The keys are names for the search, not fields of a unit: they stand for the contact and name of
// the member who sold the unit to the shop or bought it, so the query has to look into the linked
// member.
TEST_F(PreOwnedShop, SearchKeysOfTheCustomersMatchTheUnitsMembers)
{
    struct Case
    {
        const char *key;
        const char *pattern;
        std::size_t found;
    };
    // Meera sold P-1, P-3, P-6 and P-7 to the shop and bought P-4 and P-5; Arun the other
    // way round.
    const Case cases[] = {
        {"purchaseContact", "98470", 4}, {"purchaseName", "meera", 4},  {"saleContact", "98470", 2},
        {"saleName", "ARUN", 1},         {"purchaseName", "nobody", 0},
    };
    for (const Case &c : cases) {
        // The pattern may match any part of the value in either case: "98470" is the start of
        // 9847012345, and "ARUN" finds Arun. By the list above, purchaseContact gives P-1, P-3,
        // P-6 and P-7, and saleContact gives P-4 and P-5.
        const Json where = {{"$and",
                             {{{"$or", {{{c.key, {{"$regex", c.pattern}, {"$options", "i"}}}}}}},
                              {{"status", 1}}}}};
        EXPECT_EQ(units(where).size(), c.found) << c.key << " " << c.pattern;
    }
}

} // namespace

// "common/insertOne" and "common/updateOne" on the records that the bill, stock and exchange
// commands keep: what the app writes that way goes through; anything else is refused with the
// command to use, and the store stays as it was.

#include "commandBodies.h"
#include "testShop.h"

#include <gtest/gtest.h>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;
namespace s = kovanta::devserver::testing::seeded;

namespace {

// These ids have to match records the test shop starts with, in the state each note beside them
// gives, because the expected answers depend on that state. For soldUnit an isUploaded mark is
// accepted, while a new currentStatus or status is refused.
const char *const soldUnit = "6b06d05400000000a11ce020"; // on KDM4
// The direction of the change matters for this unit: status 0 is expected to pass in appWrites,
// and status 1 is expected to be refused in refusedWrites.
const char *const tempUnit = "6b1d617000000000a11ce01d"; // in stock
const char *const paidPreOwned = "6b1d2c0000000000a11ce8a3";
// Setting status to 0 is accepted here and refused for paidPreOwned, so the pair shows that
// payment decides whether a pre-owned record can be deleted by a generic write.
const char *const soldPreOwned = "6b1d2c0000000000a11ce8a4"; // not paid yet
// Setting currentStatus to "inStock" is accepted for this held unit and refused for soldPreOwned,
// although both updates carry the same data.
const char *const heldPreOwned = "6b1d2c0000000000a11ce8a5";
const char *const otherSaleBill = "6b0aa01500000000a11ce0b1";

// Builds the request body of "common/insertOne". The data is taken by value and moved in, so
// callers can pass a temporary or keep their own copy.
Json insertOf(const char *model, Json data)
{
    return {{"useModel", model}, {"useData", std::move(data)}};
}

// Builds the request body of "common/updateOne". The record is chosen by its plain id in
// useUpdateWhere, not by a filter object, and the data holds just the fields to change.
Json updateOf(const char *model, const char *id, Json data)
{
    return {{"useModel", model},
            {"useData", std::move(data)},
            {"useUpdateWhere", id},
            {"skipMiddleWare", true}};
}

// One row of the tables below. The strings are pointers to literals, so copying a row is cheap and
// nothing has to be freed.
struct GenericWrite
{
    // Becomes the last part of the test's name, so it must be unique within its table and keep to
    // letters, digits and underscores, as GoogleTest requires.
    const char *name;
    const char *command;
    Json body;
    // The text without the "ValidationError: " prefix, which the refusal test adds. A row in
    // refusedWrites must not leave it null, since the test appends it to a std::string.
    const char *message; // null: accepted
};

// Picks the HTTP method from the command: "common/updateOne" goes out as PUT and everything else
// as POST. A new row with another PUT command would need a case here.
ApiResponse send(TestShop &shop, const GenericWrite &write, const std::string &token)
{
    // Copied into a std::string so that the comparison below is by text and not by pointer.
    const std::string command = write.command;
    return command == "common/updateOne" ? shop.put(command, write.body, token)
                                         : shop.post(command, write.body, token);
}

// The table is built when GoogleTest registers the tests, before a TestShop exists, so it can use
// only constant ids and not values read from a store.
std::vector<GenericWrite> refusedWrites()
{
    // This bill carries amounts, a number and a unit, while several other inserts send an empty
    // object. Both kinds expect the same form of refusal, so the model has to be checked before
    // missing fields are.
    const Json secondBill = {{"memberId", s::meera},       {"finalQty", 1},
                             {"finalSubTotal", 1180.0},    {"finalNetAmount", 1180.0},
                             {"invDate", "2026-12-15"},    {"invNumber", 1},
                             {"invNumberDisplay", "KDM1"}, {"stock", {s::freeUnit}}};
    const Json unit = {{"product", s::nova12}, {"pcolor", s::black}, {"sku", "NV12GEN0001"}};
    // The command named in a refusal depends on the field as well as the model: for PurchaseStock,
    // sellingPrice leads to custom/saveSale but costPrice to custom/modifyPurchase. UnitPrice
    // sends sku together with sellingPrice and expects sellingPrice to be named, because sku alone
    // is a permitted edit. One refused field therefore refuses the whole update.
    return {
        {"InsertSaleBill", "common/insertOne", insertOf("SaleInvoice", secondBill),
         "SaleInvoice Cannot Be Inserted Here, Use custom/saveSale"},
        {"InsertPurchaseBill", "common/insertOne", insertOf("PurchaseInvoice", Json::object()),
         "PurchaseInvoice Cannot Be Inserted Here, Use custom/savePurchase"},
        {"InsertUnit", "common/insertOne", insertOf("PurchaseStock", unit),
         "PurchaseStock Cannot Be Inserted Here, Use custom/savePurchase"},
        {"InsertOtherSale", "common/insertOne", insertOf("OtherSale", Json::object()),
         "OtherSale Cannot Be Inserted Here, Use custom/saveOtherSale"},
        {"InsertPreOwned", "common/insertOne", insertOf("SecondStock", Json::object()),
         "SecondStock Cannot Be Inserted Here, Use custom/saveSecondPurchase"},
        {"InsertExchange", "common/insertOne", insertOf("Barter", Json::object()),
         "Barter Cannot Be Inserted Here, Use custom/saveSale"},
        {"InsertHold", "common/insertOne", insertOf("OnHold", Json::object()),
         "OnHold Cannot Be Inserted Here, Use custom/saveSale"},
        {"SoldUnitBackInStock", "common/updateOne",
         updateOf("PurchaseStock", soldUnit, {{"currentStatus", "inStock"}}),
         "PurchaseStock currentStatus Cannot Be Updated Here, Use custom/saveSale"},
        {"UnitPrice", "common/updateOne",
         updateOf("PurchaseStock", s::freeUnit,
                  {{"sku", "356938035649998"}, {"sellingPrice", 1.0}}),
         "PurchaseStock sellingPrice Cannot Be Updated Here, Use custom/saveSale"},
        {"UnitCost", "common/updateOne",
         updateOf("PurchaseStock", s::freeUnit, {{"costPrice", 1.0}}),
         "PurchaseStock costPrice Cannot Be Updated Here, Use custom/modifyPurchase"},
        {"SoldUnitDeleted", "common/updateOne",
         updateOf("PurchaseStock", soldUnit, {{"status", 0}}),
         "PurchaseStock status Cannot Be Updated Here, Use custom/modifyPurchase"},
        {"BoughtUnitDeleted", "common/updateOne",
         updateOf("PurchaseStock", s::freeUnit, {{"status", 0}}),
         "PurchaseStock status Cannot Be Updated Here, Use custom/modifyPurchase"},
        {"TempUnitRestored", "common/updateOne",
         updateOf("PurchaseStock", tempUnit, {{"status", 1}}),
         "PurchaseStock status Cannot Be Updated Here, Use custom/modifyPurchase"},
        {"SaleBillAmount", "common/updateOne",
         updateOf("SaleInvoice", s::financeBill, {{"finalNetAmount", 1.0}}),
         "SaleInvoice finalNetAmount Cannot Be Updated Here, Use custom/savePayment"},
        {"SaleBillUnits", "common/updateOne",
         updateOf("SaleInvoice", s::financeBill, {{"stock", {s::freeUnit}}}),
         "SaleInvoice stock Cannot Be Updated Here, Use custom/addSaleLater"},
        {"SaleBillDeleted", "common/updateOne",
         updateOf("SaleInvoice", s::financeBill, {{"status", 0}}),
         "SaleInvoice status Cannot Be Updated Here, Use custom/cancelInvoice"},
        {"PurchaseBillDiscount", "common/updateOne",
         updateOf("PurchaseInvoice", s::chargedBill, {{"invDiscount", 100.0}}),
         "PurchaseInvoice invDiscount Cannot Be Updated Here, Use custom/modifyPurchase"},
        {"PurchaseBillDeleted", "common/updateOne",
         updateOf("PurchaseInvoice", s::chargedBill, {{"status", 0}}),
         "PurchaseInvoice status Cannot Be Updated Here, Use custom/cancelPurchaseInvoice"},
        {"OtherSaleAmount", "common/updateOne",
         updateOf("OtherSale", otherSaleBill, {{"finalNetAmount", 1.0}}),
         "OtherSale finalNetAmount Cannot Be Updated Here, Use custom/saveOtherSale"},
        {"SoldPreOwnedBackInStock", "common/updateOne",
         updateOf("SecondStock", soldPreOwned, {{"currentStatus", "inStock"}}),
         "SecondStock currentStatus Cannot Be Updated Here, Use custom/saveSecondSale"},
        {"PreOwnedPrice", "common/updateOne",
         updateOf("SecondStock", soldPreOwned, {{"sellingPrice", 1.0}}),
         "SecondStock sellingPrice Cannot Be Updated Here, Use custom/saveSecondSale"},
        {"PreOwnedCost", "common/updateOne",
         updateOf("SecondStock", s::preOwnedUnit, {{"costPrice", 1.0}}),
         "SecondStock costPrice Cannot Be Updated Here, Use custom/updateSecondPurchase"},
        {"PaidPreOwnedDeleted", "common/updateOne",
         updateOf("SecondStock", paidPreOwned, {{"status", 0}}),
         "SecondStock status Cannot Be Updated Here, Use custom/updateSecondPurchase"},
        {"ExchangeDeleted", "common/updateOne", updateOf("Barter", s::exchangeIn, {{"status", 0}}),
         "Barter status Cannot Be Updated Here, Use custom/cancelExchange"},
        {"HoldDeleted", "common/updateOne", updateOf("OnHold", s::hold, {{"status", 0}}),
         "OnHold status Cannot Be Updated Here, Use custom/returnOnHold"},
    };
}

// Adds nothing to the base class, but has to be a type of its own: GoogleTest ties a table to a
// fixture, and the accepted writes run a different test body.
struct RefusedGenericWrites : ::testing::TestWithParam<GenericWrite>
{};

// Each row gets its own TestShop, so the rows can run in any order and a write that slipped
// through could not disturb the next one.
TEST_P(RefusedGenericWrites, NameTheCommandThatKeepsTheRulesAndWriteNothing)
{
    TestShop shop;
    const std::string token = shop.signInDemo();
    // Taken after signing in, so that anything the sign-in itself stores is not counted as a
    // change made by the refused write.
    const Json before = shop.backend.storeContents();
    const auto answer = send(shop, GetParam(), token);
    EXPECT_EQ(answer.status, 400);
    // Comparing the dumped text covers the whole body, so an additional key beside "message" would
    // fail too.
    EXPECT_EQ(answer.body.dump(),
              Json({{"message", std::string("ValidationError: ") + GetParam().message}}).dump());
    // The comparison stands inside EXPECT_TRUE because EXPECT_EQ would print both complete stores
    // on a failure.
    EXPECT_TRUE(shop.backend.storeContents() == before) << "writes were left behind";
}

INSTANTIATE_TEST_SUITE_P(KeptRecords, RefusedGenericWrites, ::testing::ValuesIn(refusedWrites()),
                         [](const ::testing::TestParamInfo<GenericWrite> &info) {
                             // Names the test after its row, as in
                             // KeptRecords/RefusedGenericWrites.NameTheCommandThatKeepsTheRulesAndWriteNothing/UnitCost,
                             // in place of a bare index.
                             return std::string(info.param.name);
                         });

// The generic writes the app sends to these records, as its pages send them.
std::vector<GenericWrite> appWrites()
{
    // Several rows are the permitted twin of a refused one. SaleBillEdit changes the date and
    // finance fields of the bill whose finalNetAmount, stock and status are refused, and
    // PreOwnedPurchaseDeleted removes the unit whose costPrice is refused. When a rule changes,
    // check both tables.
    return {
        {"CurrentStockUnitEdit", "common/updateOne",
         updateOf("PurchaseStock", s::freeUnit,
                  {{"pcolor", s::black}, {"sku", "356938035649998"}, {"isDemo", true}}),
         nullptr},
        {"SaleUploadMark", "common/updateOne",
         updateOf("PurchaseStock", soldUnit, {{"isUploaded", true}}), nullptr},
        {"TempUnitEdit", "common/updateOne",
         updateOf("PurchaseStock", tempUnit,
                  {{"product", s::nova12}, {"pcolor", s::black}, {"sku", "356938035649997"}}),
         nullptr},
        {"TempUnitDeleted", "common/updateOne",
         updateOf("PurchaseStock", tempUnit, {{"status", 0}}), nullptr},
        {"SaleBillEdit", "common/updateOne",
         updateOf("SaleInvoice", s::financeBill,
                  {{"invDate", "2026-12-14"}, {"financeCompany", ""}, {"isGstBilling", false}}),
         nullptr},
        {"OtherSaleDeleted", "common/updateOne",
         updateOf("OtherSale", otherSaleBill, {{"status", 0}}), nullptr},
        {"PreOwnedHoldReturned", "common/updateOne",
         updateOf("SecondStock", heldPreOwned, {{"currentStatus", "inStock"}}), nullptr},
        {"UnpaidPreOwnedSaleDeleted", "common/updateOne",
         updateOf("SecondStock", soldPreOwned, {{"status", 0}}), nullptr},
        {"PreOwnedPurchaseDeleted", "common/updateOne",
         updateOf("SecondStock", s::preOwnedUnit, {{"status", 0}}), nullptr},
    };
}

struct AppGenericWrites : ::testing::TestWithParam<GenericWrite>
{};

// Checks the status alone and never reads the row's message. The answer's body is printed on a
// failure, so that a refusal shows its reason.
TEST_P(AppGenericWrites, GoThrough)
{
    TestShop shop;
    const std::string token = shop.signInDemo();
    const auto answer = send(shop, GetParam(), token);
    EXPECT_EQ(answer.status, 200) << answer.body.dump();
}

INSTANTIATE_TEST_SUITE_P(KeptRecords, AppGenericWrites, ::testing::ValuesIn(appWrites()),
                         [](const ::testing::TestParamInfo<GenericWrite> &info) {
                             return std::string(info.param.name);
                         });

} // namespace

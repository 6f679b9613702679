// Corrections of saved purchase bills on the demo shop ("custom/modifyPurchase",
// "custom/cancelPurchaseInvoice"), the bill totals they share with billing, and the
// seeded bills they start from.

#include "commandBodies.h"
#include "testShop.h"

#include "app/dataModels/money/purchaseBillSums.h"
#include "core/moneyRounding.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace kovanta::devserver;
using namespace kovanta::devserver::testing;
namespace money = kovanta::money;

namespace {

// MMD-2291, today: two units in stock, charges 150.
const char *const chargedBill = "6b2294a000000000a11ce821";
// One of the two units on chargedBill, each costing 14750.0, so the bill starts at 29500 + 150 =
// 29650.
const char *const chargedUnit = "6b2294a000000000a11ce801";
const char *const chargedOtherUnit = "6b2294a000000000a11ce802";
const char *const chargedEntry = "6b2294a000000000a11ce811";
// MMD-2292, today: one unit, discount 200.
const char *const discountedBill = "6b22aa3000000000a11ce822";
const char *const discountedUnit = "6b22aa3000000000a11ce803";
// The exchange in "-", today: one unit, also in the exchange list.
const char *const barterBill = "6b22bf3000000000a11ce823";
const char *const barterUnit = "6b22bf3000000000a11ce804";
const char *const barterEntry = "6b22bf3000000000a11ce813";
const char *const barterExchange = "6b22bf3000000000a11ce824";
// MMD-2107, a month back: two units in stock, one sold, one on hold.
const char *const olderBill = "6af990b000000000a11ce824";
const char *const olderEntry = "6af990b000000000a11ce814";
// The order carries meaning, because tests pick units by index: 0 and 1 are in stock, 2 is sold
// and 3 is on hold. Reordering the list would break the refusal cases.
const std::vector<std::string> olderUnits = {"6af990b000000000a11ce018", "6af990ec00000000a11ce019",
                                             "6af9912800000000a11ce01e",
                                             "6af9916400000000a11ce021"};
// The model and colour that the added-unit test expects on the new unit, so they have to agree
// with what addPurchaseUnitBody sends.
const char *const nova12 = "6adf24a000000000a11ce014";
const char *const black = "6ad5ea2000000000a11ce009";

// GoogleTest builds a new fixture object for each test, so each one signs in to its own shop.
// Tests can therefore cancel bills and retire units without restoring them.
struct SavedPurchase : ::testing::Test
{
    TestShop shop;
    // Must stay declared after shop: members are initialised in declaration order and this
    // initialiser already calls shop.
    std::string token = shop.signInDemo();

    // Reads one record back through the public getOne command, so checks after a correction see
    // what a client would see and not what the correcting command answered. Retired records can be
    // read this way too, which is how tests see status 0.
    Json byId(const char *model, const std::string &id)
    {
        return shop.post("common/getOne", {{"useModel", model}, {"useWhere", {{"_id", id}}}}, token)
            .body["data"];
    }
    // The empty where object sets no condition, so a caller that wants live records has to check
    // status itself, as the seeded-bills test does.
    Json all(const char *model)
    {
        return shop
            .post("common/getAll", {{"useModel", model}, {"useWhere", Json::object()}}, token)
            .body["data"]["docs"];
    }
    // Adds the signed-in token to the call. Checks of unauthorised access bypass this helper and
    // call shop.post with an empty token.
    ApiResponse post(const char *command, const Json &body)
    {
        return shop.post(command, body, token);
    }
    // The bodies as the app sends them.
    static Json edit(const std::string &bill, const char *date, const char *number,
                     const char *discount, const char *charges)
    {
        // Discount and charges travel as text, not as numbers, and stockId is sent empty because
        // an edit concerns the whole bill. The server has to parse the amounts, which is why text
        // such as "12a" and "nan" appears among the refused bodies.
        return {{"actionType", "editInvoice"}, {"invId", bill},           {"stockId", ""},
                {"skipMiddleWare", true},      {"invDate", date},         {"invNumber", number},
                {"invDiscount", discount},     {"invAddCharges", charges}};
    }
    static Json takeOut(const std::string &bill, const std::string &unit)
    {
        // Goes to the same command as an edit. The actionType decides which correction runs, so
        // these bodies differ from edit() in what they carry and not in where they are posted.
        return {{"actionType", "deleteSingle"},
                {"skipMiddleWare", true},
                {"invId", bill},
                {"stockId", unit}};
    }
    static Json addUnit(const std::string &bill, const std::string &sku)
    {
        // The shared body describes a unit of 12500 basic plus 2250 GST, 14750 in cost. The sums
        // expected after an addition depend on those amounts.
        return addPurchaseUnitBody(bill, sku);
    }
    static Json cancel(const std::string &bill, const std::vector<std::string> &units,
                       const std::string &entry)
    {
        // The bill, its units and its ledger entry are all named by the caller, and the server
        // checks them against each other: a unit or an entry belonging to another bill gets the
        // cancel refused.
        return {{"skipMiddleWare", true},
                {"invId", bill},
                {"stockIds", units},
                {"transactionId", entry}};
    }
    // The exchange list's cancel of the barter bill's exchange in.
    ApiResponse cancelExchangeIn()
    {
        // The exchange is read first because the request has to carry its transaction, which is
        // sent back in the form getOne returned it.
        const Json exchange = byId("Barter", barterExchange);
        return post("custom/cancelExchange", {{"skipMiddleWare", true},
                                              {"invId", barterExchange},
                                              {"stockId", barterUnit},
                                              {"transaction", exchange["transaction"]},
                                              {"exchangeType", "In"}});
    }
    static std::vector<std::string> idsOf(const Json &lines)
    {
        // Keeps the order of the lines, so comparing the result with a vector checks the units,
        // their number and their sequence at once.
        std::vector<std::string> ids;
        for (const Json &line : lines)
            ids.push_back(line["_id"].get<std::string>());
        return ids;
    }
};

// ---- The totals, as the app computes them at billing ----

struct TotalsCase
{
    const char *name;
    std::vector<money::PurchaseLineAmounts> lines;
    double discount;
    double charges;
    // The expected net is the amount after rounding to a whole number, while the sub total keeps
    // its decimals. The net may be negative when the discount exceeds what the units cost.
    double basic, gst, subTotal, net;
    const char *roundOff;
    // One value per entry of lines, in the same order: the unit's cost after its share of the
    // discount and charges.
    std::vector<double> trueValues;
};

// Carries one bill per parameter; the expected figures sit in the case itself, so a new bill needs
// only a new table row.
class PurchaseTotalsTable : public ::testing::TestWithParam<TotalsCase>
{};

TEST_P(PurchaseTotalsTable, SumsNetRoundOffAndTrueValues)
{
    const TotalsCase &c = GetParam();
    const money::PurchaseBillSums totals =
        money::purchaseBillSumsOf(c.lines, c.discount, c.charges);
    // EXPECT_EQ compares doubles exactly, with no tolerance. The sums must therefore come back
    // already rounded to the value the literal stands for, since plain addition of cents can leave
    // a tiny remainder.
    EXPECT_EQ(totals.basicPrice, c.basic);
    EXPECT_EQ(totals.gstAmount, c.gst);
    EXPECT_EQ(totals.subTotal, c.subTotal);
    EXPECT_EQ(totals.netAmount, c.net);
    // total is the amount before rounding and netAmount the one after it, so the text is their
    // difference: 1100.0 against 1099.5 gives "+0.5".
    EXPECT_EQ(roundOffText(totals.netAmount, totals.total), c.roundOff);
    EXPECT_EQ(totals.trueValues, c.trueValues);
}

// Costs of 999 and 112 make 1111, which does not divide evenly, so sharing an amount between the
// two lines has to round. Shares of 11.5 are 10.34 and 1.16, leaving 988.66 and 110.84.
const std::vector<money::PurchaseLineAmounts> phoneAndCase = {{846.61, 152.39, 999.0},
                                                              {100.0, 12.0, 112.0}};

// With charges of 250, the shares by cost are 224.80 and 25.20, giving 1223.8 and 137.2. A
// round-off downwards shows just its own minus, while one upwards gets a plus. In the last case
// the costs add up to zero, so there is no proportion to share by: the true values stay 0 while
// the net still becomes 0 - 10 + 5 = -5.
INSTANTIATE_TEST_SUITE_P(Bills, PurchaseTotalsTable,
                         ::testing::Values(TotalsCase{"DiscountRoundsUpAnExactHalf",
                                                      phoneAndCase,
                                                      11.5,
                                                      0,
                                                      946.61,
                                                      164.39,
                                                      1111.0,
                                                      1100.0,
                                                      "+0.5",
                                                      {988.66, 110.84}},
                                           TotalsCase{"ChargesShareOutByCost",
                                                      phoneAndCase,
                                                      0,
                                                      250,
                                                      946.61,
                                                      164.39,
                                                      1111.0,
                                                      1361.0,
                                                      "0.0",
                                                      {1223.8, 137.2}},
                                           TotalsCase{"NegativeRoundOffHasNoSign",
                                                      {{931.69, 167.71, 1099.4}},
                                                      0,
                                                      0,
                                                      931.69,
                                                      167.71,
                                                      1099.4,
                                                      1099.0,
                                                      "-0.4",
                                                      {1099.4}},
                                           TotalsCase{"NothingCostKeepsTheCost",
                                                      {{0, 0, 0}, {0, 0, 0}},
                                                      10,
                                                      5,
                                                      0,
                                                      0,
                                                      0,
                                                      -5.0,
                                                      "0.0",
                                                      {0, 0}}),
                         [](const ::testing::TestParamInfo<TotalsCase> &info) {
                             // The case name becomes the suffix of the test name in place of an
                             // index. GoogleTest requires these names to be unique and made of
                             // letters, digits and underscores.
                             return info.param.name;
                         });

struct RoundCase
{
    const char *name;
    // The double nearest to the literal, which for most decimal fractions lies slightly above or
    // below it. Several cases turn on that difference.
    double value;
    int decimals;
    double expected;
};

// Takes one value with its number of decimals per parameter; the expected result is compared
// without tolerance.
class RoundToTable : public ::testing::TestWithParam<RoundCase>
{};

TEST_P(RoundToTable, NearestToTheStoredValueHalvesAwayFromZero)
{
    // The decision rests on the exact value the double holds. 2.675 is stored a little below the
    // half, so 2.67 is right. Multiplying by 100 first would give exactly 267.5 in floating point
    // and round up to 2.68, so a change to that simpler method fails here.
    EXPECT_EQ(roundTo(GetParam().value, GetParam().decimals), GetParam().expected);
}

// 0.125 and 29488.5 are held exactly and are true ties. They go away from zero, to 0.13 and 29489,
// where rounding halves to even would give 0.12 and 29488. The carry cases check that a run of
// nines moves into the whole part, as 9.999 to 10.0.
INSTANTIATE_TEST_SUITE_P(Table, RoundToTable,
                         ::testing::Values(RoundCase{"ExactTieUp", 0.0625, 3, 0.063},
                                           RoundCase{"ExactTieCents", 0.125, 2, 0.13},
                                           RoundCase{"StoredBelowHalf", 2.675, 2, 2.67},
                                           RoundCase{"StoredBelowHalfThousandths", 1.0005, 3, 1.0},
                                           RoundCase{"StoredBelowHalfSmall", 1.115, 2, 1.11},
                                           RoundCase{"WholeTie", 1098.5, 0, 1099.0},
                                           RoundCase{"WholeTieOnAnEvenNumber", 29488.5, 0, 29489.0},
                                           RoundCase{"NegativeTieAwayFromZero", -0.125, 2, -0.13},
                                           RoundCase{"StoredBelowHalfNearAWhole", 9.995, 2, 9.99},
                                           RoundCase{"CarryIntoTheWholePart", 9.999, 2, 10.0},
                                           RoundCase{"CarryOfAnExactTie", 99.5, 0, 100.0},
                                           RoundCase{"AlreadyRound", 1180.0, 2, 1180.0}),
                         [](const ::testing::TestParamInfo<RoundCase> &info) {
                             return info.param.name;
                         });

TEST(MoneyText, DecimalAndRoundOffTexts)
{
    // A whole amount keeps one decimal, so the text still reads as a real number.
    EXPECT_EQ(decimalText(1180.0), "1180.0");
    EXPECT_EQ(decimalText(0.1), "0.1");
    EXPECT_EQ(decimalText(-0.4), "-0.4");
    // Large amounts are written out in full; the default formatting of a stream would switch to an
    // exponent here.
    EXPECT_EQ(decimalText(1.5e7), "15000000.0");
    // Negative zero equals zero but normally prints with a minus, so it needs handling of its own.
    EXPECT_EQ(decimalText(-0.0), "0.0");
    EXPECT_EQ(roundOffText(1100.0, 1099.5), "+0.5");
    // The rounded amount comes first and the exact total second; swapping them turns the sign
    // round. In binary the difference is not exactly -0.4, so the text depends on rounding it as
    // well.
    EXPECT_EQ(roundOffText(1099.0, 1099.4), "-0.4");
    EXPECT_EQ(roundOffText(1361.0, 1361.0), "0.0");
    // The difference of -0.004 vanishes in rounding and would leave a negative zero.
    EXPECT_EQ(roundOffText(1361.0, 1361.004), "0.0") << "no \"-0.0\"";
}

// ---- The seeded bills ----

TEST_F(SavedPurchase, EachSeededUnitIsInOneBillWhoseFiguresFollowFromItsUnits)
{
    // Maps a unit's id to the number of the bill it was first seen on, across all live bills, so a
    // unit listed twice is found even when the bills are far apart.
    std::map<std::string, std::string> billOfUnit;
    for (const Json &bill : all("PurchaseInvoice")) {
        // Status 1 marks a live record and 0 a cancelled one. Bills that are not live are left out
        // of both the figures and the unit count.
        if (bill["status"] != 1)
            continue;
        const auto number = bill["invNumber"].get<std::string>();
        SCOPED_TRACE(number);
        std::vector<money::PurchaseLineAmounts> lines;
        for (const Json &unit : bill["stock"]) {
            // emplace does not overwrite an existing key. For a repeated unit, first is false and
            // at->second still names the earlier bill, which the failure message prints.
            const auto [at, first] = billOfUnit.emplace(unit["_id"].get<std::string>(), number);
            EXPECT_TRUE(first) << unit["sku"] << " also in " << at->second;
            // Compares just the first ten characters, the calendar day, because a unit's purchase
            // time may differ from the time stored on its bill.
            EXPECT_EQ(unit["purchaseDate"].get<std::string>().substr(0, 10),
                      bill["invDate"].get<std::string>().substr(0, 10))
                << "bought on its bill's day";
            lines.push_back({unit["basicPrice"].get<double>(), unit["gstAmount"].get<double>(),
                             unit["costPrice"].get<double>()});
        }
        // The expected figures are recomputed from the units with the same function billing uses,
        // so seeded amounts may change freely as long as each bill remains consistent with itself.
        const money::PurchaseBillSums totals = money::purchaseBillSumsOf(
            lines, bill["invDiscount"].get<double>(), bill["invAddCharges"].get<double>());
        EXPECT_EQ(bill["finalQty"], bill["stock"].size());
        EXPECT_EQ(bill["finalBasicPrice"], totals.basicPrice);
        EXPECT_EQ(bill["finalGstAmount"], totals.gstAmount);
        EXPECT_EQ(bill["finalSubTotal"], totals.subTotal);
        EXPECT_EQ(bill["finalNetAmount"], totals.netAmount);
        EXPECT_EQ(bill["finalRoundOff"], roundOffText(totals.netAmount, totals.total));
        // True values are matched by position, which works because lines was filled in the order
        // of the bill's stock list.
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(bill["stock"][i]["trueValue"], totals.trueValues[i]) << i;
        // The ledger entry carries the rounded net, not the exact total, and repeats the bill's
        // number and date. Any correction that changes one of these has to change the entry too.
        EXPECT_EQ(bill["transaction"]["transAmount"], totals.netAmount);
        EXPECT_EQ(bill["transaction"]["transDescription"], "Purchase Invoice # " + number);
        EXPECT_EQ(bill["transaction"]["transDate"], bill["invDate"]);
    }
    // Counts the units of five live bills. Seeding another bill or unit means updating this
    // number.
    EXPECT_EQ(billOfUnit.size(), 10u) << "2 + 1 + 1 + 4 + 2 units";
    // An exchange in through a bill stands in the exchange list too.
    EXPECT_EQ(byId("Barter", barterExchange)["stock"]["_id"], barterUnit);
}

// ---- Corrections ----

TEST_F(SavedPurchase, AnEditRestatesTheTotalsTheTrueValuesAndTheLedgerEntry)
{
    // Changes date, number, discount and charges in one request; the earlier charges of 150 are
    // replaced by 0 and not added to.
    const auto answer =
        post("custom/modifyPurchase", edit(chargedBill, "2026-12-14", "MMD-2291A", "11.5", "0.0"));
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    EXPECT_EQ(answer.body, Json({{"message", "Purchase Invoice Updated Successfully"}}));

    const Json bill = byId("PurchaseInvoice", chargedBill);
    // A bare date is stored as midnight UTC of that day.
    EXPECT_EQ(bill["invDate"], "2026-12-14T00:00:00.000Z");
    EXPECT_EQ(bill["invNumber"], "MMD-2291A");
    // The text of the JSON is compared because 0 and 0.0 are equal as numbers; only dump() shows
    // whether the value was stored as a real.
    EXPECT_EQ(bill["invDiscount"].dump(), "11.5");
    EXPECT_EQ(bill["invAddCharges"].dump(), "0.0") << "a real, as typed";
    EXPECT_EQ(bill["finalQty"], 2);
    EXPECT_EQ(bill["finalSubTotal"], 29500.0);
    // 29500 - 11.5 = 29488.5: an exact half, rounded away from zero.
    EXPECT_EQ(bill["finalNetAmount"], 29489.0);
    EXPECT_EQ(bill["finalRoundOff"], "+0.5");
    EXPECT_EQ(bill["invModified"], true);
    for (const Json &unit : bill["stock"]) {
        // Both units cost the same, so each bears 5.75 of the 11.5: 14750 - 5.75 = 14744.25.
        EXPECT_EQ(unit["trueValue"], 14744.25) << "14750 less half the discount";
        EXPECT_EQ(unit["purchaseDate"], "2026-12-14T00:00:00.000Z");
    }
    // The ledger entry is read as a record of its own, so this proves that the stored entry was
    // restated and not just a copy shown with the bill.
    const Json entry = byId("MemberTransaction", chargedEntry);
    EXPECT_EQ(entry["transAmount"], 29489.0);
    EXPECT_EQ(entry["transDate"], "2026-12-14T00:00:00.000Z");
    EXPECT_EQ(entry["transDescription"], "Purchase Invoice # MMD-2291A");

    // The same date again leaves the units' purchase times as they were.
    const Json olderBefore = byId("PurchaseStock", olderUnits[0]);
    // This bill also has a sold unit and one on hold. Editing its details is still accepted,
    // unlike taking those units out or cancelling the bill.
    ASSERT_EQ(
        post("custom/modifyPurchase", edit(olderBill, "2026-11-15", "MMD-2107", "0", "0")).status,
        200);
    EXPECT_EQ(byId("PurchaseStock", olderUnits[0])["purchaseDate"], olderBefore["purchaseDate"]);
}

TEST_F(SavedPurchase, AUnitTakenOutLeavesTheBillAndTheStock)
{
    // chargedBill has two units, so taking one out leaves a bill that can still stand.
    auto answer = post("custom/modifyPurchase", takeOut(chargedBill, chargedUnit));
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    EXPECT_EQ(answer.body["message"], "Purchase Item Deleted Successfully");
    const Json bill = byId("PurchaseInvoice", chargedBill);
    EXPECT_EQ(idsOf(bill["stock"]), std::vector<std::string>{chargedOtherUnit});
    EXPECT_EQ(bill["finalQty"], 1);
    EXPECT_EQ(bill["finalBasicPrice"], 12500.0);
    EXPECT_EQ(bill["finalGstAmount"], 2250.0);
    EXPECT_EQ(bill["finalSubTotal"], 14750.0);
    // The charges stay on the bill: 14750 + 150 = 14900, which is also the entry's new amount.
    EXPECT_EQ(bill["finalNetAmount"], 14900.0);
    EXPECT_EQ(bill["stock"][0]["trueValue"], 14900.0) << "all the charges on the one unit";
    EXPECT_EQ(byId("MemberTransaction", chargedEntry)["transAmount"], 14900.0);
    // The unit is retired with status 0 and not erased, so its record and SKU can still be read
    // below.
    EXPECT_EQ(byId("PurchaseStock", chargedUnit)["status"], 0);

    // Its SKU is free again: no live unit holds it.
    const auto sku = byId("PurchaseStock", chargedUnit)["sku"].get<std::string>();
    // This also brings the bill back to two units. The repeated removal below is therefore refused
    // because the unit is not on the bill, and not because only one unit is left.
    EXPECT_EQ(post("custom/modifyPurchase", addUnit(chargedBill, sku)).status, 200);

    // Not this bill's, no longer in stock, the bill's last unit: refused.
    struct Case
    {
        const char *what;
        const char *bill;
        std::string unit;
        const char *message;
    };
    // Each row breaks one rule and expects that rule's own message. The sold and held units really
    // are on olderBill, so their refusal comes from their state; the last row names the sole unit
    // of its bill.
    const std::vector<Case> cases = {
        {"another bill's unit", olderBill, chargedOtherUnit,
         "ValidationError: Stock Not In Invoice"},
        {"taken out before", chargedBill, chargedUnit, "ValidationError: Stock Not In Invoice"},
        {"sold", olderBill, olderUnits[2], "ValidationError: Stock Is No Longer In Stock"},
        {"on hold", olderBill, olderUnits[3], "ValidationError: Stock Is No Longer In Stock"},
        {"the last unit", discountedBill, discountedUnit,
         "ValidationError: Cancel The Invoice Instead"},
    };
    for (const Case &c : cases) {
        answer = post("custom/modifyPurchase", takeOut(c.bill, c.unit));
        EXPECT_EQ(answer.status, 400) << c.what;
        EXPECT_EQ(answer.body["message"], c.message) << c.what;
    }
    // Quantities are read again after the loop to show that the refused requests removed nothing.
    EXPECT_EQ(byId("PurchaseInvoice", olderBill)["finalQty"], 4);
    EXPECT_EQ(byId("PurchaseInvoice", discountedBill)["finalQty"], 1);
}

TEST_F(SavedPurchase, AnAddedUnitIsBoughtOnTheBillsDayAndSharesItsDiscount)
{
    // Counted before the addition, so the checks do not depend on how many units the shop is
    // seeded with.
    const size_t unitsBefore = all("PurchaseStock").size();
    const auto answer = post("custom/modifyPurchase", addUnit(discountedBill, "NV12ADD0001"));
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    EXPECT_EQ(answer.body, Json({{"message", "Purchase Item Saved Successfully"}}));
    EXPECT_EQ(all("PurchaseStock").size(), unitsBefore + 1);

    const Json bill = byId("PurchaseInvoice", discountedBill);
    ASSERT_EQ(bill["stock"].size(), 2u);
    // Refers into bill, which has to outlive it. A new unit is appended, so it stands after the
    // one already there.
    const Json &added = bill["stock"][1];
    EXPECT_EQ(added["sku"], "NV12ADD0001");
    EXPECT_EQ(added["product"]["_id"], nova12);
    EXPECT_EQ(added["pcolor"]["_id"], black);
    EXPECT_EQ(added["currentStatus"], "inStock");
    EXPECT_EQ(added["purchaseSource"], "Vendor");
    // The unit takes the bill's date and not the day of the correction, which keeps the rule that
    // units are bought on their bill's day.
    EXPECT_EQ(added["purchaseDate"], bill["invDate"]);
    EXPECT_EQ(added["gstPercent"], 18);
    EXPECT_EQ(bill["finalQty"], 2);
    // The first unit costs 21000 and the added one 14750: together 35750, less the discount of 200
    // makes 35550.
    EXPECT_EQ(bill["finalBasicPrice"], 30296.61);
    EXPECT_EQ(bill["finalGstAmount"], 5453.39);
    EXPECT_EQ(bill["finalSubTotal"], 35750.0);
    EXPECT_EQ(bill["finalNetAmount"], 35550.0);
    EXPECT_EQ(bill["finalRoundOff"], "0.0");
    // The 200 discount shared out by cost: 117.48 and 82.52.
    EXPECT_EQ(bill["stock"][0]["trueValue"], 20882.52);
    EXPECT_EQ(added["trueValue"], 14667.48);
    EXPECT_EQ(bill["transaction"]["transAmount"], 35550.0);

    // A SKU a live unit holds is refused, whichever bill holds it.
    for (const char *sku : {"NV12ADD0001", "356938035643811"}) {
        const auto again = post("custom/modifyPurchase", addUnit(discountedBill, sku));
        EXPECT_EQ(again.status, 400);
        EXPECT_EQ(again.body["message"],
                  std::string("ValidationError: SKU ") + sku + " Already Exists");
    }
    EXPECT_EQ(byId("PurchaseInvoice", discountedBill)["finalQty"], 2);
    EXPECT_EQ(all("PurchaseStock").size(), unitsBefore + 1);
}

TEST_F(SavedPurchase, ABillIsCancelledOnlyWhileAllItsUnitsAreInStock)
{
    // All four units are named correctly, so the refusal is due to the sold and held ones and not
    // to a mismatch in the request.
    auto answer = post("custom/cancelPurchaseInvoice", cancel(olderBill, olderUnits, olderEntry));
    EXPECT_EQ(answer.status, 400);
    EXPECT_EQ(answer.body["message"], "ValidationError: Stock Is No Longer In Stock");
    // Naming only the units in stock does not get the sold one retired with the bill.
    answer = post("custom/cancelPurchaseInvoice",
                  cancel(olderBill, {olderUnits[0], olderUnits[1]}, olderEntry));
    EXPECT_EQ(answer.body["message"], "ValidationError: Stock Is No Longer In Stock");
    // A refused cancel has to leave everything alone: bill, entry and even the units that could
    // have been retired are checked to be still live.
    EXPECT_EQ(byId("PurchaseInvoice", olderBill)["status"], 1);
    EXPECT_EQ(byId("MemberTransaction", olderEntry)["status"], 1);
    for (const auto &unit : olderUnits)
        EXPECT_EQ(byId("PurchaseStock", unit)["status"], 1);

    answer = post("custom/cancelPurchaseInvoice",
                  cancel(chargedBill, {chargedUnit, chargedOtherUnit}, chargedEntry));
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    EXPECT_EQ(answer.body, Json({{"message", "Purchase Invoice Cancelled Successfully"}}));
    // Bill, entry and both units are retired together. If one stayed live, stock, ledger and bills
    // would no longer agree.
    EXPECT_EQ(byId("PurchaseInvoice", chargedBill)["status"], 0);
    EXPECT_EQ(byId("MemberTransaction", chargedEntry)["status"], 0);
    EXPECT_EQ(byId("PurchaseStock", chargedUnit)["status"], 0);
    EXPECT_EQ(byId("PurchaseStock", chargedOtherUnit)["status"], 0);
    // A cancelled bill counts as not found for later commands, although getOne still returns its
    // record. Sending the same cancel twice therefore does no further work and is answered with an
    // error.
    answer = post("custom/cancelPurchaseInvoice",
                  cancel(chargedBill, {chargedUnit, chargedOtherUnit}, chargedEntry));
    EXPECT_EQ(answer.body["message"], "ValidationError: Purchase Invoice Not Found");
    EXPECT_EQ(post("custom/modifyPurchase", takeOut(chargedBill, chargedUnit)).body["message"],
              "ValidationError: Purchase Invoice Not Found");

    // A one-unit exchange in: its exchange record goes with it.
    answer = post("custom/cancelPurchaseInvoice", cancel(barterBill, {barterUnit}, barterEntry));
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    EXPECT_EQ(byId("Barter", barterExchange)["status"], 0);
    EXPECT_EQ(byId("PurchaseStock", barterUnit)["status"], 0);
}

TEST_F(SavedPurchase, CancellingTheExchangeInOfABilledUnitTakesItOutOfItsBill)
{
    // The bill's only unit: the bill goes with the entry it shares with the exchange.
    auto answer = cancelExchangeIn();
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    EXPECT_EQ(byId("PurchaseInvoice", barterBill)["status"], 0);
    EXPECT_EQ(byId("MemberTransaction", barterEntry)["status"], 0);
    EXPECT_EQ(byId("PurchaseStock", barterUnit)["status"], 0);
}

TEST_F(SavedPurchase, ABillKeepsItsOtherUnitsAndItsEntryWhenOneExchangeInIsCancelled)
{
    // A second unit goes in first, so that the bill still has something on it once the exchanged
    // unit leaves.
    ASSERT_EQ(post("custom/modifyPurchase", addUnit(barterBill, "NV12BART001")).status, 200);
    const auto answer = cancelExchangeIn();
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    const Json bill = byId("PurchaseInvoice", barterBill);
    EXPECT_EQ(bill["status"], 1);
    ASSERT_EQ(bill["stock"].size(), 1u);
    EXPECT_EQ(bill["stock"][0]["sku"], "NV12BART001");
    // Just the added unit is left, with no discount or charges changing its cost of 14750.
    EXPECT_EQ(bill["finalNetAmount"], 14750.0);
    // The exchange and the bill share this entry, so retiring it with the exchange would leave a
    // live bill without its ledger entry. It is restated to the remaining amount instead.
    const Json entry = byId("MemberTransaction", barterEntry);
    EXPECT_EQ(entry["status"], 1);
    EXPECT_EQ(entry["transAmount"], 14750.0);
    EXPECT_EQ(byId("PurchaseStock", barterUnit)["status"], 0);
}

TEST_F(SavedPurchase, BadBodiesAreRefusedAndChangeNothing)
{
    // Joins every record of the four kinds a correction can touch into one text, so a change in
    // any field of any of them shows up in a single comparison.
    const auto records = [&] {
        std::string text;
        for (const char *model :
             {"PurchaseInvoice", "PurchaseStock", "MemberTransaction", "Barter"})
            text += all(model).dump();
        return text;
    };
    const std::string before = records();

    // Takes the body by value, so the shared base bodies are never altered. A null value removes
    // the key instead of storing null, which is how the cases for missing fields are made.
    const auto with = [](Json body, const char *key, const Json &value) {
        if (value.is_null())
            body.erase(key);
        else
            body[key] = value;
        return body;
    };
    // The three base bodies are complete requests. Each case below changes or removes a single
    // field, so its message can be traced to that field.
    const Json good = edit(chargedBill, "2026-12-14", "MMD-2291", "0", "150");
    const Json added = addUnit(chargedBill, "NV12BAD0001");
    const Json cancelled = cancel(chargedBill, {chargedUnit, chargedOtherUnit}, chargedEntry);
    // A blank counts as missing: invNumber " " is answered with "invNumber is Required". Amounts
    // are checked for being present, for being numbers and for not being negative, each with its
    // own message. The messages are listed without the "ValidationError: " prefix, which the loop
    // adds.
    const struct
    {
        const char *name;
        const char *command;
        Json body;
        const char *message;
    } cases[] = {
        {"unknown bill", "custom/modifyPurchase", with(good, "invId", "6b2294a000000000a11cefff"),
         "Purchase Invoice Not Found"},
        {"no bill", "custom/modifyPurchase", with(good, "invId", nullptr),
         "Purchase Invoice Not Found"},
        {"unknown action", "custom/modifyPurchase", with(good, "actionType", "editBill"),
         "Invalid actionType"},
        {"no action", "custom/modifyPurchase", with(good, "actionType", nullptr),
         "Invalid actionType"},
        {"no date", "custom/modifyPurchase", with(good, "invDate", nullptr), "invDate is Required"},
        {"bad date", "custom/modifyPurchase", with(good, "invDate", "14-12-2026"), "Invalid Date"},
        {"no number", "custom/modifyPurchase", with(good, "invNumber", " "),
         "invNumber is Required"},
        {"no discount", "custom/modifyPurchase", with(good, "invDiscount", nullptr),
         "invDiscount is Required"},
        {"text discount", "custom/modifyPurchase", with(good, "invDiscount", "12a"),
         "invDiscount is Invalid"},
        {"nan charges", "custom/modifyPurchase", with(good, "invAddCharges", "nan"),
         "invAddCharges is Invalid"},
        {"negative charges", "custom/modifyPurchase", with(good, "invAddCharges", "-5"),
         "invAddCharges Cannot Be Negative"},
        {"no unit to take out", "custom/modifyPurchase",
         with(takeOut(chargedBill, chargedUnit), "stockId", nullptr), "Stock Not In Invoice"},
        {"text price", "custom/modifyPurchase", with(added, "basicPrice", "abc"),
         "basicPrice is Invalid"},
        {"negative cost", "custom/modifyPurchase", with(added, "costPrice", -1.0),
         "costPrice Cannot Be Negative"},
        {"no cost", "custom/modifyPurchase", with(added, "costPrice", nullptr),
         "costPrice is Required"},
        {"fractional GST", "custom/modifyPurchase", with(added, "gstPercent", "18.5"),
         "Invalid Number"},
        {"no model", "custom/modifyPurchase", with(added, "product", nullptr),
         "Invalid Stock Line"},
        {"no SKU", "custom/modifyPurchase", with(added, "sku", ""), "Invalid Stock Line"},
        {"unknown colour", "custom/modifyPurchase",
         with(added, "pcolor", "6ad5ea2000000000a11cefff"), "Invalid Reference pcolor"},
        {"units not a list", "custom/cancelPurchaseInvoice",
         with(cancelled, "stockIds", chargedUnit), "stockIds Must Be a List"},
        {"another bill's unit", "custom/cancelPurchaseInvoice",
         with(cancelled, "stockIds", Json::array({chargedUnit, discountedUnit})),
         "Stock Not In Invoice"},
        {"another entry", "custom/cancelPurchaseInvoice",
         with(cancelled, "transactionId", olderEntry), "Transaction Does Not Match"},
        {"unknown bill to cancel", "custom/cancelPurchaseInvoice",
         with(cancelled, "invId", "6b2294a000000000a11cefff"), "Purchase Invoice Not Found"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto answer = post(c.command, c.body);
        EXPECT_EQ(answer.status, 400);
        EXPECT_EQ(answer.body["message"], std::string("ValidationError: ") + c.message);
    }
    // These bodies are well formed and differ from an accepted request only in the empty token, so
    // the 401 comes from the missing sign-in.
    EXPECT_EQ(shop.post("custom/modifyPurchase", good, "").status, 401);
    EXPECT_EQ(shop.post("custom/cancelPurchaseInvoice", cancelled, "").status, 401);
    // Compared once at the end, after the unauthorised calls too. A difference therefore says that
    // some request wrote something, but not which one.
    EXPECT_EQ(records(), before);
}

} // namespace

#include "app/lockedFiles/stockLines/purchaseTotals.h"

#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

PurchaseCart line(const std::string &sku, double basic, double gst, double cost,
                  std::int64_t percent = 18)
{
    PurchaseCart made;
    made.product.id = "m-" + sku;
    made.pcolor = "c1";
    made.sku = sku;
    made.gstPercent = percent;
    made.basicPrice = basic;
    made.gstAmount = gst;
    made.costPrice = cost;
    return made;
}

// "IN" 999 at 18 % and "EX" 100 at 12 %, as the item form splits them.
const std::vector<PurchaseCart> twoUnits{line("A1", 846.61, 152.39, 999.0),
                                         line("B2", 100.0, 12.0, 112.0, 12)};

struct TotalsCase
{
    const char *name;
    std::vector<PurchaseCart> lines;
    double discount;
    double charges;
    double basic, gst, subTotal, net;
    const char *roundOff;
    std::vector<double> trueValues;
};

class PurchaseTotalsTable : public ::testing::TestWithParam<TotalsCase>
{};

TEST_P(PurchaseTotalsTable, SumsNetRoundOffAndTrueValues)
{
    const TotalsCase &c = GetParam();
    const PurchaseTotals totals = purchaseTotalsOf(c.lines, c.discount, c.charges);
    EXPECT_EQ(totals.quantity, std::int64_t(c.lines.size()));
    EXPECT_EQ(totals.basicPrice, c.basic);
    EXPECT_EQ(totals.gstAmount, c.gst);
    EXPECT_EQ(totals.subTotal, c.subTotal);
    EXPECT_EQ(totals.netAmount, c.net);
    EXPECT_EQ(totals.roundOff.toStdString(), c.roundOff);
    EXPECT_EQ(totals.trueValues, c.trueValues);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaseTotalsTable,
    ::testing::Values(
        // T = 1099.5: the half goes up, and the discount lowers each unit by its share.
        TotalsCase{"Discount",
                   twoUnits,
                   11.5,
                   0,
                   946.61,
                   164.39,
                   1111.0,
                   1100.0,
                   "+0.5",
                   {988.66, 110.84}},
        TotalsCase{
            "Charges", twoUnits, 0, 250, 946.61, 164.39, 1111.0, 1361.0, "0.0", {1223.8, 137.2}},
        TotalsCase{"BothAtOnce",
                   twoUnits,
                   11.5,
                   250,
                   946.61,
                   164.39,
                   1111.0,
                   1350.0,
                   "+0.5",
                   {1213.46, 136.04}},
        // No sign in front of a negative round-off.
        TotalsCase{"RoundsDown",
                   {line("C3", 931.695, 167.705, 1099.4)},
                   0,
                   0,
                   931.7,
                   167.71,
                   1099.4,
                   1099.0,
                   "-0.4",
                   {1099.4}},
        // N − T = −0.003 rounds to a negative zero, written without its sign.
        TotalsCase{"NegativeZero",
                   {line("D4", 1000, 0, 1000, 0)},
                   0,
                   0.003,
                   1000,
                   0,
                   1000,
                   1000,
                   "0.0",
                   {1000.0}},
        // The sums are taken from the 3-decimal amounts and only then rounded.
        TotalsCase{"SumsBeforeRounding",
                   {line("E5", 4.688, 0.563, 5.25, 12), line("F6", 4.688, 0.563, 5.25, 12)},
                   0,
                   0,
                   9.38,
                   1.13,
                   10.5,
                   11.0,
                   "+0.5",
                   {5.25, 5.25}},
        // Nothing to share the charges out over: each unit is worth its cost.
        TotalsCase{"ZeroSubTotal",
                   {line("G7", 0, 0, 0), line("H8", 0, 0, 0)},
                   5,
                   10,
                   0,
                   0,
                   0,
                   5,
                   "0.0",
                   {0.0, 0.0}},
        TotalsCase{"EmptyCart", {}, 0, 0, 0, 0, 0, 0, "0.0", {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PurchaseBillLine, KeysInOrderWithTwoDecimalAmounts)
{
    EXPECT_EQ(
        purchaseBillLine(line("E5", 4.688, 0.563, 5.25, 12), QStringLiteral("Barter"), 5.2).dump(),
        R"({"product":"m-E5","pcolor":"c1","sku":"E5","gstPercent":12,"basicPrice":4.69,)"
        R"("gstAmount":0.56,"costPrice":5.25,"purchaseSource":"Barter","trueValue":5.2})");
}

// A discount that takes the whole sub-total plus charges (in paise) leaves a bill of nothing:
// its net and every true value go out as 0.0, never as -0.0.
TEST(PurchaseTotals, ABillOfNothingSendsNoNegativeZero)
{
    const PurchaseTotals totals = purchaseTotalsOf(twoUnits, 1114.004, 3);
    EXPECT_EQ(totals.netAmount, 0.0);
    EXPECT_FALSE(std::signbit(totals.netAmount));
    EXPECT_EQ(totals.roundOff.toStdString(), "0.0");
    ASSERT_EQ(totals.trueValues.size(), 2u);
    for (const double value : totals.trueValues) {
        EXPECT_EQ(value, 0.0);
        EXPECT_FALSE(std::signbit(value));
    }
    const nlohmann::ordered_json net{{"finalNetAmount", totals.netAmount}};
    EXPECT_EQ(net.dump(), R"({"finalNetAmount":0.0})");
    EXPECT_EQ(purchaseBillLine(twoUnits[0], QStringLiteral("Vendor"), totals.trueValues[0])
                  .at("trueValue")
                  .dump(),
              "0.0");
}

} // namespace

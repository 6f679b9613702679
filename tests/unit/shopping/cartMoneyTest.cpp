/*
 * Checks the money path of a cart: a price is split into basic amount and GST, the split is stored
 * in a cart line, lines are summed into totals, and lines are written as JSON for a bill. Split
 * amounts keep three decimals, while totals and bill lines are rounded to two. The discount and
 * GST refusals are separate functions, which the line makers do not apply themselves. Expected
 * doubles are compared exactly, without a tolerance, so the rounding itself is under test.
 */
#include "app/lockedFiles/stockLines/billChecks.h"
#include "app/lockedFiles/stockLines/cartBillLines.h"
#include "app/lockedFiles/stockLines/cartLineSplit.h"
#include "app/lockedFiles/stockLines/cartTotals.h"
#include "shoppingRecords.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

struct SplitCase
{
    // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores;
    // hence 5_25 for 5.25.
    const char *name;
    double price;
    std::int64_t percent;
    bool gstIncluded;
    double basic;
    double gst;
    double total;
};

class CartSplit : public ::testing::TestWithParam<SplitCase>
{};

// Each amount is the 3-decimal rounding (ties away from zero) of the unrounded split.
TEST_P(CartSplit, SplitsAndRoundsToThreeDecimals)
{
    const SplitCase &c = GetParam();
    const GstSplit split =
        c.gstIncluded ? splitGstIncluded(c.price, c.percent) : splitGstExcluded(c.price, c.percent);
    EXPECT_EQ(split.basic, c.basic);
    EXPECT_EQ(split.gst, c.gst);
    EXPECT_EQ(split.total, c.total);
}

// An included price P holds GST of P * percent / (100 + percent): 5.25 * 12 / 112 = 0.5625,
// leaving 4.6875. Both round up, to 0.563 and 4.688, so the rounded parts add up to 5.251 while
// the total stays 5.25. An excluded price has the GST added on top: 99.99 * 0.28 = 27.9972, total
// 127.9872.
INSTANTIATE_TEST_SUITE_P(
    Cases, CartSplit,
    ::testing::Values(SplitCase{"Included1000At18", 1000, 18, true, 847.458, 152.542, 1000},
                      // G = 0.5625 exactly: the tie goes away from zero.
                      SplitCase{"Included5_25At12", 5.25, 12, true, 4.688, 0.563, 5.25},
                      SplitCase{"Included999At18", 999, 18, true, 846.61, 152.39, 999},
                      SplitCase{"Included1180At18", 1180, 18, true, 1000, 180, 1180},
                      SplitCase{"IncludedAtZero", 250, 0, true, 250, 0, 250},
                      SplitCase{"Excluded1000At18", 1000, 18, false, 1000, 180, 1180},
                      SplitCase{"Excluded99_99At28", 99.99, 28, false, 99.99, 27.997, 127.987}),
    [](const auto &info) { return std::string(info.param.name); });

// The checks a bill passes: a line's discount up to its price, a bill's up to sub-total plus
// charges (in paise), and a GST bill only with a GST number.
struct CheckCase
{
    const char *name;
    // Filled by calling the check while the case list is built, before the tests run; the test
    // body just compares. No value means the bill may go on.
    std::optional<QString> refusal;
    const char *expected; // "" when it passes
};

class BillCheck : public ::testing::TestWithParam<CheckCase>
{};

TEST_P(BillCheck, RefusesWithItsMessage)
{
    const CheckCase &c = GetParam();
    EXPECT_EQ(c.refusal.value_or(QString()).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BillCheck,
    ::testing::Values(
        CheckCase{"LineAbove", lineDiscountRefusal(1000, 1000.01, 3), "Discount Above Price"},
        CheckCase{"LineEqualIsAFreeUnit", lineDiscountRefusal(1000, 1000, 3), ""},
        CheckCase{"LineBelow", lineDiscountRefusal(1000, 999.5, 3), ""},
        // Taken as the line keeps it: 100.0004 is a discount of 100.0 in a cart...
        CheckCase{"LineRoundsTheDiscountFirst", lineDiscountRefusal(100, 100.0004, 3), ""},
        // ...but the price is not rounded up to meet it (99.9996 less 100.0 is below zero).
        CheckCase{"LinePriceAsTyped", lineDiscountRefusal(99.9996, 100, 3), "Discount Above Price"},
        CheckCase{"SavedLineTwoDecimals", lineDiscountRefusal(100, 100.004, 2), ""},
        CheckCase{"SavedLineAbove", lineDiscountRefusal(100, 100.006, 2), "Discount Above Price"},
        CheckCase{"BillAbove", billDiscountRefusal(10, 0, 50), "Discount Above Total"},
        CheckCase{"BillAboveWithCharges", billDiscountRefusal(1117, 3, 1120.01),
                  "Discount Above Total"},
        CheckCase{"BillEqual", billDiscountRefusal(1117, 3, 1120), ""},
        // 0.7 + 0.1 is 0.7999999999999999 as doubles: in paise they meet 0.8 exactly.
        CheckCase{"BillEqualInPaise", billDiscountRefusal(0.7, 0.1, 0.8), ""},
        CheckCase{"BillBelow", billDiscountRefusal(1117, 0, 11.5), ""},
        CheckCase{"GstWithoutNumber", gstBillingRefusal(true, QString()), "GST is Made Compulsory"},
        CheckCase{"GstWithNull", gstBillingRefusal(true, QStringLiteral("null")),
                  "GST is Made Compulsory"},
        CheckCase{"GstWithNumber", gstBillingRefusal(true, QStringLiteral("27ABCDE1234F1Z5")), ""},
        CheckCase{"NoGstBilling", gstBillingRefusal(false, QString()), ""}),
    [](const auto &info) { return std::string(info.param.name); });

// The GST is worked out on the full 1000, not on 950; the discount lowers the selling price alone.
// The 18 percent comes from the stock unit, as no percent is passed.
TEST(CartLineMaking, SaleLineSplitsTheUndiscountedPrice)
{
    const SaleCart line = makeSaleCart(stockUnit("u1", "356789"), 1000, 50, true);
    EXPECT_EQ(line.product.id, "u1");
    EXPECT_EQ(line.gstPercent, 18);
    EXPECT_EQ(line.saleBasicPrice, 847.458);
    EXPECT_EQ(line.saleGstAmount, 152.542);
    EXPECT_EQ(line.saleDiscount, 50);
    EXPECT_EQ(line.sellingPrice, 950);
    EXPECT_TRUE(line.hideSku);
}

// The order shows in the last digit: 0.0125 becomes 0.013 and 100 - 0.013 = 99.987, whereas
// subtracting first would give 99.9875, which rounds to 99.988.
TEST(CartLineMaking, DiscountIsRoundedBeforeItLowersTheSellingPrice)
{
    const SaleCart line = makeSaleCart(stockUnit("u1", "356789"), 100, 0.0125, false);
    EXPECT_EQ(line.saleDiscount, 0.013);
    EXPECT_EQ(line.sellingPrice, 99.987);
}

// makeSaleCart neither clamps nor refuses, so a caller that wants the limit must ask
// lineDiscountRefusal.
TEST(CartLineMaking, DiscountAbovePriceGivesANegativeSellingPrice)
{
    EXPECT_EQ(makeSaleCart(stockUnit("u1", "356789"), 100, 150, false).sellingPrice, -50);
}

TEST(CartLineMaking, OtherSaleLineUsesThePickedPercent)
{
    const OtherSaleCart line =
        makeOtherSaleCart({"Charger", "Fast charger", "8504", "CH-01"}, 12, 5.25, 0);
    EXPECT_EQ(line.otherProduct, "Charger");
    EXPECT_EQ(line.otherDescription, "Fast charger");
    EXPECT_EQ(line.otherHsnCode, "8504");
    EXPECT_EQ(line.otherSku, "CH-01");
    EXPECT_EQ(line.gstPercent, 12);
    EXPECT_EQ(line.saleGstAmount, 0.563);
    EXPECT_EQ(line.saleBasicPrice, 4.688);
    EXPECT_EQ(line.sellingPrice, 5.25);
}

// "EX" takes 1000 as the basic price and adds 180; "IN" takes 1000 as the final price and splits
// the GST out of it. costPrice is the amount with GST in both.
TEST(CartLineMaking, PurchaseLineByPriceFormat)
{
    const PurchaseCart excluded = makePurchaseCart(productModel(), "c9", "SKU1", 1000, "EX");
    EXPECT_EQ(excluded.product.id, "m7");
    EXPECT_EQ(excluded.pcolor, "c9");
    EXPECT_EQ(excluded.sku, "SKU1");
    EXPECT_EQ(excluded.gstPercent, 18);
    EXPECT_EQ(excluded.basicPrice, 1000);
    EXPECT_EQ(excluded.gstAmount, 180);
    EXPECT_EQ(excluded.costPrice, 1180);

    const PurchaseCart included = makePurchaseCart(productModel(), "c9", "SKU1", 1000, "IN");
    EXPECT_EQ(included.basicPrice, 847.458);
    EXPECT_EQ(included.gstAmount, 152.542);
    EXPECT_EQ(included.costPrice, 1000);
}

struct TotalsCase
{
    const char *name;
    std::vector<double> sellingPrices;
    double subTotal;
    double netAmount;
    const char *roundOff;
};

class SaleTotalsOf : public ::testing::TestWithParam<TotalsCase>
{};

TEST_P(SaleTotalsOf, NetAmountAndRoundOff)
{
    const TotalsCase &c = GetParam();
    std::vector<OtherSaleCart> lines;
    // Lines are filled field by field rather than through makeOtherSaleCart, so no split or
    // rounding touches the prices before they are summed. The index serves as a distinct SKU.
    for (double price : c.sellingPrices)
        lines.push_back({"P", "D", "H", std::to_string(lines.size()), 0, price, 0, 0, price});
    const SaleTotals totals = saleTotalsOf(lines);
    EXPECT_EQ(totals.quantity, std::int64_t(c.sellingPrices.size()));
    EXPECT_EQ(totals.subTotal, c.subTotal);
    EXPECT_EQ(totals.netAmount, c.netAmount);
    EXPECT_EQ(totals.roundOff.toStdString(), c.roundOff);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaleTotalsOf,
    ::testing::Values(TotalsCase{"UpByAFraction", {999.4, 500.3}, 1499.7, 1500, "+0.3"},
                      TotalsCase{"Down", {1499.4}, 1499.4, 1499, "-0.4"},
                      TotalsCase{"Whole", {1500}, 1500, 1500, "0.0"},
                      TotalsCase{"HalfGoesUp", {1499.5}, 1499.5, 1500, "+0.5"},
                      TotalsCase{"Empty", {}, 0, 0, "0.0"}),
    [](const auto &info) { return std::string(info.param.name); });

// The sub-total comes to 2000, matching the two rounded sums: 1694.92 + 305.08.
TEST(SaleTotals, SumsTheThreeDecimalAmountsThenRounds)
{
    const std::vector<SaleCart> lines{makeSaleCart(stockUnit("u1", "A1"), 1000, 0, false),
                                      makeSaleCart(stockUnit("u2", "A2"), 1000, 0, false)};
    const SaleTotals totals = saleTotalsOf(lines);
    EXPECT_EQ(totals.basicPrice, 1694.92); // 1694.916
    EXPECT_EQ(totals.gstAmount, 305.08);   // 305.084
    EXPECT_EQ(totals.discount, 0);
    EXPECT_EQ(totals.subTotal, 2000);
}

// Digits are grouped the Indian way, the last three and then in twos, so 123456 reads 1,23,456.
// Zero takes the singular "Item", like one.
TEST(SideBarTexts, TitleAndSaveLabel)
{
    EXPECT_EQ(sideBarTitleFor(1180).toStdString(), "Total : ₹1,180.00");
    EXPECT_EQ(sideBarTitleFor(123456).toStdString(), "Total : ₹1,23,456.00");
    EXPECT_EQ(sideBarSaveBtnFor(0).toStdString(), "Save 0 Item");
    EXPECT_EQ(sideBarSaveBtnFor(1).toStdString(), "Save 1 Item");
    EXPECT_EQ(sideBarSaveBtnFor(3).toStdString(), "Save 3 Items");
}

// Dumped text is compared so that key order and the number format count too: whole amounts keep
// their ".0", and 846.61 must come out without stray digits. The status is passed in by the caller
// and written as given.
TEST(BillLines, SaleLineRoundsToTwoDecimalsInKeyOrder)
{
    EXPECT_EQ(
        saleBillLine(makeSaleCart(stockUnit("u1", "A1"), 1180, 0, true), "soldOut").dump(),
        R"({"productId":"u1","saleBasicPrice":1000.0,"saleGstAmount":180.0,)"
        R"("saleDiscount":0.0,"sellingPrice":1180.0,"currentStatus":"soldOut","hideSku":true})");
    const auto odd = saleBillLine(makeSaleCart(stockUnit("u2", "A2"), 999, 0, false), "onHold");
    EXPECT_EQ(odd["saleBasicPrice"].dump(), "846.61");
    EXPECT_EQ(odd["saleGstAmount"].dump(), "152.39");
}

// Unlike the stock line above, this one has no productId and carries its own description, SKU and
// GST percent. The three-decimal 847.458 and 152.542 become 847.46 and 152.54, which still add up
// to 1000.
TEST(BillLines, OtherSaleLine)
{
    EXPECT_EQ(
        otherSaleBillLine(makeOtherSaleCart({"Charger", "Fast", "8504", "CH-01"}, 18, 1000, 0),
                          "soldOut")
            .dump(),
        R"({"otherProduct":"Charger","otherDescription":"Fast","otherHsnCode":"8504",)"
        R"("otherSku":"CH-01","gstPercent":18,"saleBasicPrice":847.46,"saleGstAmount":152.54,)"
        R"("saleDiscount":0.0,"sellingPrice":1000.0,"currentStatus":"soldOut"})");
}

} // namespace

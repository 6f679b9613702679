/*
 * Checks the texts a stock line shows in carts and lists: amounts, SKU, row titles, status and
 * brand totals. Most cart tests build a line with the make functions, which split the price into
 * basic and GST, and then turn it into display texts, so a wrong split shows up here as a wrong
 * text. The remaining tests feed the text functions directly.
 */
#include "app/lockedFiles/stockLines/stockLineDisplay.h"
#include "app/lockedFiles/stockLines/cartLineSplit.h"
#include "app/lockedFiles/stockLines/saleBrandWise.h"
#include "app/lockedFiles/stockLines/stockLineTexts.h"
#include "app/lockedFiles/stockLines/stockStatusLook.h"
#include "shoppingRecords.h"

#include <gtest/gtest.h>

namespace {

// Gives UTF-8, so results compare with plain literals, the rupee sign included, and print readably
// on failure.
std::string text(const QString &s)
{
    return s.toStdString();
}

// The price includes GST: 1000 / 1.18 = 847.4576, shown as 847.458, and 18 % of that is 152.542.
TEST(AmountsLine, SaleLineOf1000At18)
{
    const SaleCart line = makeSaleCart(stockUnit("u1", "356789"), 1000, 0, false);
    EXPECT_EQ(text(saleAmountsLine(line.saleBasicPrice, line.saleGstAmount, line.gstPercent,
                                   line.saleDiscount, line.sellingPrice)),
              "847.458 + 152.542[18%] - 0.0 = 1000.0");
}

// The amounts are passed in directly, and 847.4576 keeps its four decimals: rounding to three
// belongs to making the line, not to its text. Whole amounts still end in ".0", and 1.5e7 is
// written out without an exponent.
TEST(AmountsLine, ShortestTextOfEachAmount)
{
    EXPECT_EQ(text(saleAmountsLine(847.4576, 0.1, 5, 12.5, 1.5e7)),
              "847.4576 + 0.1[5%] - 12.5 = 15000000.0");
    EXPECT_EQ(text(saleAmountsLine(4.688, 0.563, 12, 0, 5.25)), "4.688 + 0.563[12%] - 0.0 = 5.25");
}

// With "EX" the GST goes on top of the price: 1000 + 180 = 1180.
TEST(AmountsLine, PurchaseLineExcludingGst)
{
    const PurchaseCart line = makePurchaseCart(productModel(), "c1", "SKU1", 1000, "EX");
    EXPECT_EQ(
        text(purchaseAmountsLine(line.basicPrice, line.gstAmount, line.gstPercent, line.costPrice)),
        "1000.0 + 180.0[18%] = 1180.0");
}

TEST(ShownSku, MaskedOnlyWhenHidden)
{
    EXPECT_EQ(text(shownSku("356789", true)), "***356789***");
    EXPECT_EQ(text(shownSku("356789", false)), "356789");
}

TEST(CartRows, SaleRowWithHiddenSkuCopiesThePlainOne)
{
    const StockLineDisplay row =
        saleStockDisplay(makeSaleCart(stockUnit("u1", "356789"), 1000, 0, true));
    EXPECT_EQ(text(row.title), "Galaxy S24");
    EXPECT_EQ(text(row.imageName), "");
    EXPECT_EQ(text(row.skuLine), "***356789***");
    EXPECT_EQ(text(row.thirdLine), "Samsung | Black");
    EXPECT_EQ(text(row.amountsLine), "847.458 + 152.542[18%] - 0.0 = 1000.0");
    // Copying uses this text, which stays unmasked while skuLine hides the SKU.
    EXPECT_EQ(text(row.plainSku), "356789");
}

TEST(CartRows, SaleRowOfAModelWithAPicture)
{
    auto unit = stockUnit("u1", "356789");
    unit.product.profileImage = "s24.jpg";
    EXPECT_EQ(text(saleStockDisplay(makeSaleCart(unit, 10, 0, false)).imageName), "s24.jpg");
}

TEST(CartRows, PurchaseRowNamesItsColourFromTheLoadedColours)
{
    const PurchaseCart line = makePurchaseCart(productModel(), "c2", "SKU1", 1000, "EX");
    const StockLineDisplay row =
        purchaseStockDisplay(line, {colour("c1", "Black"), colour("c2", "Blue")});
    EXPECT_EQ(text(row.title), "iPhone 15");
    EXPECT_EQ(text(row.skuLine), "SKU1");
    EXPECT_EQ(text(row.thirdLine), "Apple | Blue");
    EXPECT_EQ(text(row.amountsLine), "1000.0 + 180.0[18%] = 1180.0");
}

// A colour deleted (or not yet loaded) since the line was made: an empty name, no failure.
TEST(CartRows, PurchaseRowWithAColourNoLongerLoaded)
{
    const PurchaseCart line = makePurchaseCart(productModel(), "gone", "SKU1", 1000, "EX");
    EXPECT_EQ(text(purchaseStockDisplay(line, {colour("c1", "Black")}).thirdLine), "Apple | ");
    EXPECT_EQ(text(purchaseStockDisplay(line, {}).thirdLine), "Apple | ");
}

// 5.25 / 1.12 = 4.6875 and 12 % of it is 0.5625. Each is rounded on its own, to 4.688 and 0.563,
// so the shown parts add up to 5.251 and not 5.25.
TEST(CartRows, OtherSaleRowAlwaysATextAvatar)
{
    const StockLineDisplay row = otherSaleDisplay(
        makeOtherSaleCart({"Charger", "Fast charger", "8504", "CH-01"}, 12, 5.25, 0));
    EXPECT_EQ(text(row.title), "Charger");
    EXPECT_EQ(text(row.imageName), "");
    EXPECT_EQ(text(row.skuLine), "CH-01");
    EXPECT_EQ(text(row.thirdLine), "Fast charger");
    EXPECT_EQ(text(row.amountsLine), "4.688 + 0.563[12%] - 0.0 = 5.25");
}

struct StatusCase
{
    const char *word;
    const char *label;
    QRgb colour;
};

class StockStatus : public ::testing::TestWithParam<StatusCase>
{};

TEST_P(StockStatus, LabelAndColour)
{
    const StockStatusShown shown = stockStatusShown(QString::fromLatin1(GetParam().word));
    EXPECT_EQ(text(shown.label), GetParam().label);
    // rgb() returns an opaque colour, so each expected value needs the leading ff.
    EXPECT_EQ(shown.colour.rgb(), GetParam().colour);
}

// Words are matched with their case: "InStock" is not "inStock" and falls back to On-Hold, as the
// empty word does.
INSTANTIATE_TEST_SUITE_P(Words, StockStatus,
                         ::testing::Values(StatusCase{"inStock", "In-Stock", 0xff4caf50},
                                           StatusCase{"soldOut", "Sold Out", 0xff2196f3},
                                           StatusCase{"returned", "Returned", 0xffffc107},
                                           StatusCase{"exchangedOut", "Exchanged-Out", 0xff9c27b0},
                                           StatusCase{"onHold", "On-Hold", 0xff795548},
                                           StatusCase{"InStock", "On-Hold", 0xff795548},
                                           StatusCase{"", "On-Hold", 0xff795548}),
                         [](const auto &info) {
                             // GoogleTest does not accept an empty test name, so the empty word
                             // gets one.
                             const std::string word = info.param.word;
                             return word.empty() ? std::string("empty") : word;
                         });

TEST(StockStatusLook, FollowsItsWord)
{
    // Before a status is set, the look is that of the empty word.
    StockStatusLook look;
    EXPECT_EQ(text(look.label()), "On-Hold");
    look.setStatus(QStringLiteral("soldOut"));
    EXPECT_EQ(text(look.label()), "Sold Out");
    EXPECT_EQ(look.colour().rgb(), 0xff2196f3);
}

// Digits are grouped the Indian way, the last three and then pairs: 12,34,567. Paise are rounded
// half up, 0.125 to 0.13.
TEST(SaleBrandWise, QuantityAndRupeeTotal)
{
    EXPECT_EQ(text(saleBrandWiseLine({QStringLiteral("Samsung"), 3, 1234567.5})),
              "3 PC | ₹12,34,567.50");
    EXPECT_EQ(text(saleBrandWiseLine({QStringLiteral("Apple"), 1, 0.125})), "1 PC | ₹0.13");
}

} // namespace

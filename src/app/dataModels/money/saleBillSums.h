#pragma once

#include <cstdint>
#include <vector>

namespace kovanta::money {

// A sale line's amounts: basic price and GST split the price, which the discount lowers to
// the selling price.
struct SaleLineAmounts
{
    double saleBasicPrice = 0;
    double saleGstAmount = 0;
    double saleDiscount = 0;
    double sellingPrice = 0;
};

// A cart line at a price that includes GST less a discount, each amount to the cart's 3
// decimals; basic price and GST stay the split of the undiscounted price.
SaleLineAmounts saleCartLine(double price, std::int64_t percent, double discount);
// The line as a bill sends and keeps it: each amount to 2 decimals.
SaleLineAmounts saleBillLine(const SaleLineAmounts &cartLine);
// The cart line a kept bill line was made from: its price (selling price plus discount) split
// at the percent, when that split gives the kept line again, rounded as a cart's line or as a
// unit added to the saved bill (split to 2 decimals straight away). Otherwise the kept line
// itself, the closest the bill holds (a price typed to 3 decimals, a percent changed since).
SaleLineAmounts saleCartLineOf(const SaleLineAmounts &billLine, std::int64_t percent);

// A sale bill's figures: each sum adds the lines' unrounded amounts and is then rounded to 2
// decimals (never the lines' 2-decimal values, whose error would grow with the lines); the
// net amount is the sub-total (of the selling prices) to a whole number.
struct SaleBillSums
{
    std::int64_t quantity = 0;
    double basicPrice = 0;
    double gstAmount = 0;
    double discount = 0;
    double subTotal = 0;
    double netAmount = 0;
};

// The bill of `quantity` lines whose amounts add up to `sums` (unrounded).
SaleBillSums saleBillSumsOf(std::int64_t quantity, const SaleLineAmounts &sums);

// Lines with saleBasicPrice, saleGstAmount, saleDiscount and sellingPrice, in bill order.
template <class Line> SaleBillSums saleBillSums(const std::vector<Line> &lines)
{
    SaleLineAmounts sums;
    for (const Line &line : lines) {
        sums.saleBasicPrice += line.saleBasicPrice;
        sums.saleGstAmount += line.saleGstAmount;
        sums.saleDiscount += line.saleDiscount;
        sums.sellingPrice += line.sellingPrice;
    }
    return saleBillSumsOf(std::int64_t(lines.size()), sums);
}

} // namespace kovanta::money

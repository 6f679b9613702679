#pragma once

#include <cstdint>
#include <vector>

namespace kovanta::money {

// What one unit of a purchase bill cost: basic price and GST make its cost price.
struct PurchaseLineAmounts
{
    double basicPrice = 0;
    double gstAmount = 0;
    double costPrice = 0;
};

// A cart line at a price typed with GST included, or without it, to the cart's 3 decimals.
PurchaseLineAmounts purchaseCartLine(double price, std::int64_t percent, bool gstIncluded);
// The cart line a kept bill line (2 decimals) was made from: its cost price split with GST
// included, else its basic price with GST added, whichever gives the kept line again;
// otherwise the kept line itself.
PurchaseLineAmounts purchaseCartLineOf(const PurchaseLineAmounts &billLine, std::int64_t percent);

// A purchase bill's figures: 2-decimal sums of the lines' unrounded amounts; the net amount
// is sub-total + charges − discount (`total`) to a whole number; each unit's true value is
// its 2-decimal cost with its share of the charges added and of the discount taken off, in
// proportion to its cost (the cost itself when the sub-total is 0: nothing to share out).
struct PurchaseBillSums
{
    std::int64_t quantity = 0;
    double basicPrice = 0;
    double gstAmount = 0;
    double subTotal = 0; // of the cost prices
    double total = 0;
    double netAmount = 0;
    std::vector<double> trueValues; // per line, in line order
};

PurchaseBillSums purchaseBillSumsOf(const std::vector<PurchaseLineAmounts> &lines, double discount,
                                    double charges);

// Lines with basicPrice, gstAmount and costPrice, in bill order.
template <class Line>
PurchaseBillSums purchaseBillSums(const std::vector<Line> &lines, double discount, double charges)
{
    std::vector<PurchaseLineAmounts> amounts;
    amounts.reserve(lines.size());
    for (const Line &line : lines)
        amounts.push_back({line.basicPrice, line.gstAmount, line.costPrice});
    return purchaseBillSumsOf(amounts, discount, charges);
}

} // namespace kovanta::money

#pragma once

#include <string>
#include <vector>

namespace kovanta::devserver {

// What one unit of a purchase bill cost, as stored (two decimals).
struct PurchaseLineCost
{
    double basicPrice = 0;
    double gstAmount = 0;
    double costPrice = 0;
};

struct PurchaseTotals
{
    double basicPrice = 0;          // finalBasicPrice
    double gstAmount = 0;           // finalGstAmount
    double subTotal = 0;            // finalSubTotal
    double netAmount = 0;           // finalNetAmount, a whole number
    std::string roundOff;           // finalRoundOff
    std::vector<double> trueValues; // per line, in line order
};

// A purchase bill's totals as the app computes them at billing: two-decimal sums, the net
// amount sub-total + charges - discount rounded to a whole number, and each unit's true
// value (its cost with its share of the charges and the discount, in proportion to its
// cost). Bills whose units cost nothing keep each true value at the cost.
PurchaseTotals purchaseTotals(const std::vector<PurchaseLineCost> &lines, double discount,
                              double charges);

} // namespace kovanta::devserver

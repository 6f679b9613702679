/*
 * Turns typed prices into cart lines, finds the cart line behind a kept bill line, and adds lines
 * up into a bill. Splitting and rounding are left to the GST split functions and roundTo. The
 * totals come first, because each unit's true value depends on the sub-total.
 */
#include "purchaseBillSums.h"

#include "gstSplit.h"
#include "roundTo.h"

namespace kovanta::money {

namespace {

// An amount that comes to nothing is 0.0, never -0.0.
double unsignedZero(double amount)
{
    // -0.0 == 0 holds, so either zero comes out as 0.0.
    return amount == 0 ? 0.0 : amount;
}

// Compares whole paise, so 3-decimal cart amounts can match 2-decimal kept ones.
bool keptAs(const PurchaseLineAmounts &cartLine, const PurchaseLineAmounts &billLine)
{
    return paise(cartLine.basicPrice) == paise(billLine.basicPrice) &&
           paise(cartLine.gstAmount) == paise(billLine.gstAmount) &&
           paise(cartLine.costPrice) == paise(billLine.costPrice);
}

} // namespace

PurchaseLineAmounts purchaseCartLine(double price, std::int64_t percent, bool gstIncluded)
{
    const GstSplit split =
        gstIncluded ? splitGstIncluded(price, percent) : splitGstExcluded(price, percent);
    return {split.basic, split.gst, split.total};
}

PurchaseLineAmounts purchaseCartLineOf(const PurchaseLineAmounts &billLine, std::int64_t percent)
{
    // The GST-included split is tried first and wins if both fit: 1000, 180, 1180 at 18 percent
    // matches straight from 1180.
    for (const bool included : {true, false}) {
        const double price = included ? billLine.costPrice : billLine.basicPrice;
        const PurchaseLineAmounts cartLine = purchaseCartLine(price, percent, included);
        if (keptAs(cartLine, billLine))
            return cartLine;
    }
    return billLine;
}

PurchaseBillSums purchaseBillSumsOf(const std::vector<PurchaseLineAmounts> &lines, double discount,
                                    double charges)
{
    PurchaseBillSums bill;
    double basic = 0;
    double gst = 0;
    double cost = 0;
    for (const PurchaseLineAmounts &line : lines) {
        ++bill.quantity;
        basic += line.basicPrice;
        gst += line.gstAmount;
        cost += line.costPrice;
    }
    bill.basicPrice = roundTo(basic, 2);
    bill.gstAmount = roundTo(gst, 2);
    bill.subTotal = roundTo(cost, 2);
    // Left to right, as the bill adds it.
    bill.total = bill.subTotal + charges - discount;
    bill.netAmount = unsignedZero(roundTo(bill.total, 0));

    // Guards the divisions below: an empty bill has sub-total 0.
    const bool shared = bill.subTotal != 0;
    // The proportions once, then each product and quotient in this order.
    const double d = shared ? discount / bill.subTotal * 100 : 0;
    const double c = shared ? charges / bill.subTotal * 100 : 0;
    for (const PurchaseLineAmounts &line : lines) {
        const double k = roundTo(line.costPrice, 2);
        // Costs 100 and 300, charges 40, discount 20: c is 10 and d is 5, giving 105 and 315.
        bill.trueValues.push_back(shared ? unsignedZero(roundTo(k + k * c / 100 - k * d / 100, 2))
                                         : k);
    }
    return bill;
}

} // namespace kovanta::money

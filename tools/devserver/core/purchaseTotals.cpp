#include "purchaseTotals.h"

#include "moneyRounding.h"

namespace kovanta::devserver {

PurchaseTotals purchaseTotals(const std::vector<PurchaseLineCost> &lines, double discount,
                              double charges)
{
    double basic = 0, gst = 0, cost = 0;
    for (const PurchaseLineCost &line : lines) {
        basic += line.basicPrice;
        gst += line.gstAmount;
        cost += line.costPrice;
    }
    PurchaseTotals totals;
    totals.basicPrice = roundTo(basic, 2);
    totals.gstAmount = roundTo(gst, 2);
    totals.subTotal = roundTo(cost, 2);
    // Left to right, as the app sums it.
    const double total = totals.subTotal + charges - discount;
    totals.netAmount = roundTo(total, 0);
    totals.roundOff = roundOffText(totals.netAmount, total);
    if (totals.subTotal == 0) {
        // The proportions are undefined: nothing to share out.
        for (const PurchaseLineCost &line : lines)
            totals.trueValues.push_back(roundTo(line.costPrice, 2));
        return totals;
    }
    // The proportions once, then each product and quotient in the app's order.
    const double discountShare = discount / totals.subTotal * 100;
    const double chargesShare = charges / totals.subTotal * 100;
    for (const PurchaseLineCost &line : lines) {
        const double k = roundTo(line.costPrice, 2);
        totals.trueValues.push_back(
            roundTo(k + k * chargesShare / 100 - k * discountShare / 100, 2));
    }
    return totals;
}

} // namespace kovanta::devserver

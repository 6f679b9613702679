#include "purchaseTotals.h"

#include "app/lockedFiles/utils/roundTo.h"
#include "cartTotals.h"

#include <nlohmann/json.hpp>

namespace {
// An amount that comes to nothing is sent as 0.0, never -0.0.
double unsignedZero(double amount)
{
    return amount == 0 ? 0.0 : amount;
}
} // namespace

PurchaseTotals purchaseTotalsOf(const std::vector<PurchaseCart> &lines, double discount,
                                double charges)
{
    PurchaseTotals totals;
    double basic = 0;
    double gst = 0;
    double cost = 0;
    for (const PurchaseCart &line : lines) {
        ++totals.quantity;
        basic += line.basicPrice;
        gst += line.gstAmount;
        cost += line.costPrice;
    }
    totals.basicPrice = roundTo(basic, 2);
    totals.gstAmount = roundTo(gst, 2);
    totals.subTotal = roundTo(cost, 2);
    const double total = totals.subTotal + charges - discount;
    totals.netAmount = unsignedZero(roundTo(total, 0));
    totals.roundOff = roundOffText(totals.netAmount, total);

    const double subTotal = totals.subTotal;
    const bool shared = subTotal != 0;
    const double d = shared ? discount / subTotal * 100 : 0;
    const double c = shared ? charges / subTotal * 100 : 0;
    for (const PurchaseCart &line : lines) {
        const double k = roundTo(line.costPrice, 2);
        totals.trueValues.push_back(shared ? unsignedZero(roundTo(k + k * c / 100 - k * d / 100, 2))
                                           : k);
    }
    return totals;
}

nlohmann::ordered_json purchaseBillLine(const PurchaseCart &line, const QString &purchaseSource,
                                        double trueValue)
{
    return {{"product", line.product.id},
            {"pcolor", line.pcolor},
            {"sku", line.sku},
            {"gstPercent", line.gstPercent},
            {"basicPrice", roundTo(line.basicPrice, 2)},
            {"gstAmount", roundTo(line.gstAmount, 2)},
            {"costPrice", roundTo(line.costPrice, 2)},
            {"purchaseSource", purchaseSource.toStdString()},
            {"trueValue", trueValue}};
}

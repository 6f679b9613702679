/*
 * Adds the round-off text to the shared purchase sums and builds the JSON of one bill line. The
 * round-off compares the net with sums.total, the figure that already takes in charges and
 * discount.
 */
#include "purchaseTotals.h"

#include "app/lockedFiles/utils/roundTo.h"
#include "cartTotals.h"

#include <nlohmann/json.hpp>

PurchaseTotals purchaseTotalsOf(const std::vector<PurchaseCart> &lines, double discount,
                                double charges)
{
    const auto sums = kovanta::money::purchaseBillSums(lines, discount, charges);
    return {sums, roundOffText(sums.netAmount, sums.total)};
}

nlohmann::ordered_json purchaseBillLine(const PurchaseCart &line, const QString &purchaseSource,
                                        double trueValue)
{
    // The cart's 3-decimal amounts are cut to 2 only here; trueValue goes out as passed in.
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

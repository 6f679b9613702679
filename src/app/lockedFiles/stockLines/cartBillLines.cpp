/*
 * Turns cart lines into the JSON lines of a saved bill, bringing the amounts from the cart's 3
 * decimals down to 2 and adding the status given by the caller.
 */
#include "cartBillLines.h"

#include "app/lockedFiles/utils/roundTo.h"

#include <nlohmann/json.hpp>

namespace {
double billRound(double x)
{
    return roundTo(x, 2);
}
} // namespace

nlohmann::ordered_json saleBillLine(const SaleCart &line, const QString &currentStatus)
{
    // The JSON library reads a list of pairs that each start with a text as an object. The stock
    // unit is sent by its id alone, without its GST percent.
    return {{"productId", line.product.id},
            {"saleBasicPrice", billRound(line.saleBasicPrice)},
            {"saleGstAmount", billRound(line.saleGstAmount)},
            {"saleDiscount", billRound(line.saleDiscount)},
            {"sellingPrice", billRound(line.sellingPrice)},
            {"currentStatus", currentStatus.toStdString()},
            {"hideSku", line.hideSku}};
}

nlohmann::ordered_json otherSaleBillLine(const OtherSaleCart &line, const QString &currentStatus)
{
    // These goods have no stock record to refer to, so the typed texts and the GST percent travel
    // with the line.
    return {{"otherProduct", line.otherProduct},
            {"otherDescription", line.otherDescription},
            {"otherHsnCode", line.otherHsnCode},
            {"otherSku", line.otherSku},
            {"gstPercent", line.gstPercent},
            {"saleBasicPrice", billRound(line.saleBasicPrice)},
            {"saleGstAmount", billRound(line.saleGstAmount)},
            {"saleDiscount", billRound(line.saleDiscount)},
            {"sellingPrice", billRound(line.sellingPrice)},
            {"currentStatus", currentStatus.toStdString()}};
}

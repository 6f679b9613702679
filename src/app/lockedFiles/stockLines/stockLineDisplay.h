#pragma once

#include "cartLines.h"

#include <QString>
#include <vector>

// What one cart row shows: title, picture, the SKU line, a third line and the amounts line.
struct StockLineDisplay
{
    QString title;     // the model name (other sale: the product text)
    QString imageName; // the model's stored picture; empty: a text avatar of the title
    QString skuLine;   // as shown (masked when the line hides it)
    QString thirdLine;
    QString amountsLine;
    QString plainSku; // what a tap on the row copies, never masked
};

// Brand | unit colour; basic + GST[p%] - discount = selling price.
StockLineDisplay saleStockDisplay(const SaleCart &line);
// Brand | the name of the colour whose "_id" is the line's pcolor among `colours` (an empty
// name when that colour is no longer loaded); basic + GST[p%] = cost price.
StockLineDisplay purchaseStockDisplay(const PurchaseCart &line,
                                      const std::vector<kovanta::records::SingleValue> &colours);
// The description; basic + GST[p%] - discount = selling price. Always a text avatar.
StockLineDisplay otherSaleDisplay(const OtherSaleCart &line);

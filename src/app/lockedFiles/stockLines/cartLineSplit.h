#pragma once

#include "app/dataModels/money/gstSplit.h"
#include "cartLines.h"

#include <QString>
#include <cstdint>

// The money rules of a line entering a cart. p is the whole GST percent; every amount is
// rounded to 3 decimals (roundTo) when the line is made, from the unrounded split. The split
// is the one the bills are recounted with (a unit added to a saved bill takes 2 decimals).
using kovanta::money::GstSplit;
using kovanta::money::splitGstExcluded;
using kovanta::money::splitGstIncluded;

// A sale line of the unit at the typed price (GST included) less the typed discount.
SaleCart makeSaleCart(kovanta::records::StockProduct unit, double price, double discount,
                      bool hideSku);

// The texts typed for an other-sale line.
struct OtherSaleTexts
{
    std::string product;
    std::string description;
    std::string hsnCode;
    std::string sku;
};
OtherSaleCart makeOtherSaleCart(OtherSaleTexts texts, std::int64_t percent, double price,
                                double discount);

// A purchase line; priceFormat "EX" means the price was typed without GST, anything else
// with GST included.
PurchaseCart makePurchaseCart(kovanta::records::ProductModel model, std::string pcolor,
                              std::string sku, double price, const QString &priceFormat);

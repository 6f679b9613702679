#pragma once

#include "cartLines.h"

#include <QString>
#include <cstdint>

// The money rules of a line entering a cart. p is the whole GST percent; every amount is
// rounded to 3 decimals (roundTo) when the line is made, from the unrounded split.

struct GstSplit
{
    double basic = 0;
    double gst = 0;
    double total = 0; // what the line costs with GST
};

// A price that includes GST: GST = price × p ÷ (100 + p) (multiplied first),
// basic = price − GST, total = price; each rounded once to `decimals` (a unit added to a
// saved bill takes 2).
GstSplit splitGstIncluded(double price, std::int64_t percent, int decimals = 3);
// A price without GST: basic = price, GST = price × p ÷ 100, total = price + GST.
GstSplit splitGstExcluded(double price, std::int64_t percent);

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

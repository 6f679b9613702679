#pragma once

#include "cartLines.h"

#include <QString>
#include <nlohmann/json_fwd.hpp>

// What a cart line becomes in a saved bill; amounts rounded to 2 decimals.

// "productId", "saleBasicPrice", "saleGstAmount", "saleDiscount", "sellingPrice",
// "currentStatus" (the bill type: "soldOut", "onHold", "exchangedOut"), "hideSku".
nlohmann::ordered_json saleBillLine(const SaleCart &line, const QString &currentStatus);
// "otherProduct", "otherDescription", "otherHsnCode", "otherSku", "gstPercent",
// "saleBasicPrice", "saleGstAmount", "saleDiscount", "sellingPrice", "currentStatus".
nlohmann::ordered_json otherSaleBillLine(const OtherSaleCart &line, const QString &currentStatus);

#pragma once

#include "app/dataModels/money/purchaseBillSums.h"
#include "cartLines.h"

#include <QString>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

// The totals of a purchase cart as the billing side bar shows them and the bill sends them.
// Each sum adds the lines' 3-decimal amounts and is then rounded to 2 decimals; the net is
// sub-total + charges − discount rounded to a whole number, the round-off the difference.
// The shared bill sums (purchaseBillSums, with each unit's true value) and the round-off as
// text.
struct PurchaseTotals : kovanta::money::PurchaseBillSums
{
    QString roundOff; // "+0.5", "-0.4", "0.0"
};

// A temporary purchase passes 0 for both: its units carry no bill.
PurchaseTotals purchaseTotalsOf(const std::vector<PurchaseCart> &lines, double discount,
                                double charges);

// A bill line: "product", "pcolor", "sku", "gstPercent", "basicPrice", "gstAmount",
// "costPrice" (2 decimals), "purchaseSource" ("Vendor", "Barter" or "Temp") and "trueValue".
nlohmann::ordered_json purchaseBillLine(const PurchaseCart &line, const QString &purchaseSource,
                                        double trueValue);

#pragma once

#include "cartLines.h"

#include <QString>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

// The totals of a purchase cart as the billing side bar shows them and the bill sends them.
// Each sum adds the lines' 3-decimal amounts and is then rounded to 2 decimals; the net is
// sub-total + charges − discount rounded to a whole number, the round-off the difference.
struct PurchaseTotals
{
    std::int64_t quantity = 0;
    double basicPrice = 0;
    double gstAmount = 0;
    double subTotal = 0; // of the cost prices
    double netAmount = 0;
    QString roundOff; // "+0.5", "-0.4", "0.0"
    // Per line, in cart order: its 2-decimal cost with its share of the charges added and of
    // the discount taken off, in proportion to its cost; the cost itself when the sub-total
    // is 0 (nothing to share out).
    std::vector<double> trueValues;
};

// A temporary purchase passes 0 for both: its units carry no bill.
PurchaseTotals purchaseTotalsOf(const std::vector<PurchaseCart> &lines, double discount,
                                double charges);

// A bill line: "product", "pcolor", "sku", "gstPercent", "basicPrice", "gstAmount",
// "costPrice" (2 decimals), "purchaseSource" ("Vendor", "Barter" or "Temp") and "trueValue".
nlohmann::ordered_json purchaseBillLine(const PurchaseCart &line, const QString &purchaseSource,
                                        double trueValue);

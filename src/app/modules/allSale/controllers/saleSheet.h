#pragma once

#include "app/dataModels/paymentMethods.h"
#include "app/dataModels/saleInvoice.h"
#include "app/lockedFiles/export/sheetRows.h"

#include <QString>
#include <vector>

// The spreadsheet rows of the loaded sale bills ("saleBills"): the range "y-MM-dd" to
// "y-MM-dd" in the title row, dates shown as "dd-MMM-y", amounts as numbers.

// "All Sale": one row per bill with its tax split and payments (one column per payment
// method, in list order), then a blank row and the TOTAL row.
SheetRows allSaleSheet(const std::vector<kovanta::records::SaleInvoice> &bills,
                       const std::vector<kovanta::records::PaymentMethods> &methods,
                       const QString &startDate, const QString &endDate);
// "All Sale Details": one row per bill, then one row per line with its description and SKU.
SheetRows allSaleDetailsSheet(const std::vector<kovanta::records::SaleInvoice> &bills,
                              const QString &startDate, const QString &endDate);

// What a payment-log value adds: a number, or a text that reads as one; anything else 0.
double paymentLogAmount(const nlohmann::ordered_json &value);

#pragma once

#include "app/dataModels/purchaseInvoice.h"
#include "app/dataModels/stockProduct.h"
#include "app/lockedFiles/export/sheetRows.h"

#include <QString>
#include <vector>

// The spreadsheets of the purchase page, dates shown as "dd-MMM-y", amounts as numbers.

// "purchaseBills": the range in the title row, one row per bill with its GST split (SGST
// and CGST each half the GST, to 3 decimals), a blank row and the TOTAL row.
SheetRows purchaseSheetRows(const std::vector<kovanta::records::PurchaseInvoice> &bills,
                            const QString &fromDate, const QString &toDate);
// "temporaryStock": one row per unit: date, brand, model, colour, SKU.
SheetRows purchaseSheetRows(const std::vector<kovanta::records::StockProduct> &units);

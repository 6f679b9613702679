#pragma once

#include "app/lockedFiles/export/sheetRows.h"
// moc never reads this header; the records' C++20 headers are fine here.
#include "app/dataModels/stockProduct.h"

#include <QString>
#include <vector>

// The Profit/Loss spreadsheet: the tab title, the header, one row per sold unit (plain
// decimal texts), an empty row and TOTAL in the money format.
SheetRows profitLossSheet(const QString &title,
                          const std::vector<kovanta::records::StockProduct> &units);

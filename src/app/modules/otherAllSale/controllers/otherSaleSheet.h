#pragma once

#include "app/dataModels/otherSale.h"
#include "app/lockedFiles/export/sheetRows.h"

#include <QString>
#include <vector>

// The spreadsheet of the loaded other-sale bills ("otherSale"): the title row with the range
// ("dd-MMM-y to dd-MMM-y"), the header, one row per bill followed by one row per line (its
// product, description and percent, and its SKU), an empty row and the TOTAL row. Texts are
// strings; the quantity and net amount are numbers.
SheetRows otherSaleSheet(const std::vector<kovanta::records::OtherSale> &bills,
                         const QString &startDate, const QString &endDate);

#pragma once

#include "app/lockedFiles/export/sheetRows.h"
#include "app/lockedFiles/stockLines/saleBrandWise.h"
// moc never reads this header; the records' C++20 headers are fine here.
#include "app/dataModels/productModel.h"
#include "app/dataModels/singleValue.h"
#include "app/dataModels/stockProduct.h"

#include <QString>
#include <vector>

// The sums of the sale value report, built from every sold unit of the period.

// One row per brand with sold units, in the brands' order: only the brand brandId when it
// is set. Units of a brand not in the list count nowhere.
std::vector<SaleBrandWise> brandWiseRows(const std::vector<kovanta::records::StockProduct> &units,
                                         const std::vector<kovanta::records::SingleValue> &brands,
                                         const QString &brandId);
// One row per product model with sold units, in the models' order: only models of the brand
// brandId when it is set. Units of a model not in the list count in no row.
std::vector<SaleBrandWise> modelWiseRows(const std::vector<kovanta::records::StockProduct> &units,
                                         const std::vector<kovanta::records::ProductModel> &models,
                                         const QString &brandId);
// The spreadsheet of one tab's rows: title, header, the rows, an empty row and TOTAL.
SheetRows saleValueSheet(const std::vector<SaleBrandWise> &rows, bool modelWise);

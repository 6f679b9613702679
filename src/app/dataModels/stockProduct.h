#pragma once

#include "app/dataModels/layouts/productLayouts.h"
#include "app/dataModels/layouts/productTypeLayouts.h"
#include "app/dataModels/layouts/stockLayouts.h"

namespace kovanta::records::stockProduct {

using Pcolor = SingleValue;
using ProductType = layouts::ProductTypeWithoutFlag;
using Product = layouts::Product<ProductType, layouts::PcolorsAt::fourth>;
// A stock unit (server model "PurchaseStock"), keys in order A: "isUploaded" first.
using StockProduct = layouts::StockOrderA<Product>;

RecordResult<std::vector<StockProduct>> stockProductFromJson(std::string_view text);

} // namespace kovanta::records::stockProduct

namespace kovanta::records {
using stockProduct::StockProduct;
using stockProduct::stockProductFromJson;
} // namespace kovanta::records

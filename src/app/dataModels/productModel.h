/*
 * Builds ProductModel from shared layouts, choosing the product type without the flag and
 * PcolorsAt::fourth, and declares the reader that returns a list of them.
 */
#pragma once

#include "app/dataModels/layouts/productLayouts.h"
#include "app/dataModels/layouts/productTypeLayouts.h"

namespace kovanta::records::productModel {

using ProductType = layouts::ProductTypeWithoutFlag;
using Brand = SingleValue;
using ProductModel = layouts::Product<ProductType, layouts::PcolorsAt::fourth>;

RecordResult<std::vector<ProductModel>> productModelFromJson(std::string_view text);

} // namespace kovanta::records::productModel

namespace kovanta::records {
using productModel::ProductModel;
using productModel::productModelFromJson;
} // namespace kovanta::records

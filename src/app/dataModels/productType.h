#pragma once

#include "app/dataModels/layouts/productTypeLayouts.h"

namespace kovanta::records::productType {

// The catalogue's product type, "useInPreOwned" after "profileImage".
using ProductType = layouts::ProductTypeWithFlag<layouts::FlagAt::afterProfileImage>;

RecordResult<std::vector<ProductType>> productTypeFromJson(std::string_view text);

} // namespace kovanta::records::productType

namespace kovanta::records {
using productType::ProductType;
using productType::productTypeFromJson;
} // namespace kovanta::records

/*
 * Reads JSON text as a list of ProductType, passing on readRecordList's result as it is.
 */
#include "app/dataModels/productType.h"

#include "app/dataModels/core/recordCodec.h"

namespace kovanta::records::productType {

RecordResult<std::vector<ProductType>> productTypeFromJson(std::string_view text)
{
    return readRecordList<ProductType>(text);
}

} // namespace kovanta::records::productType
